/*
 * Runs each change of a text box through StoredText::Clean and accepts the result, writing text
 * and caret back through validate's reference parameters and handing what was left out to the
 * refusal callback.
 */
#include "ui/StoredTextValidator.h"

#include "core/GeneratorState.h"
#include "core/StoredText.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

StoredTextValidator::StoredTextValidator(Refusal refuse, QObject* parent)
    : QValidator(parent), refuse_(std::move(refuse)) {}

QValidator::State StoredTextValidator::validate(QString& input, int& pos) const {
    QStringList refused;
    const QString cleaned = StoredText::Clean(input, &refused);
    if (cleaned == input)
        return Acceptable;
    // The caret stays behind what was before it.
    pos = static_cast<int>(StoredText::Clean(input.left(pos)).size());
    // Replaced only now because the caret is measured on the text as it came in.
    input = cleaned;
    if (!refused.isEmpty() && refuse_)
        refuse_(refused);
    return Acceptable;
}

StoredTextValidator::Refusal StoredTextValidator::Reporter(QWidget* window, GeneratorState& state) {
    return [window = QPointer<QWidget>(window), &state](const QStringList& refused) {
        // The zero timer lets validate return first. With the window as its context, a window
        // destroyed meanwhile drops the message; state is a plain reference and must outlive it.
        QTimer::singleShot(0, window, [window, &state, refused] {
            state.Host().Beep();
            state.Host().MessageBox(StoredText::RefusedMessage(refused), window->windowTitle(),
                                    HostIcon::Exclamation);
        });
    };
}
