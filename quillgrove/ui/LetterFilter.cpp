/*
 * Filters a line edit in two layers: key presses are judged one by one before the box sees them,
 * and a validator parented to the box catches text arriving any other way. Both use the letter
 * rule in LetterValidator::Apply.
 */
#include "ui/LetterFilter.h"

#include "ui/LetterValidator.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

LetterFilter::LetterFilter(std::function<void()> beep, QObject* parent)
    : QObject(parent), beep_(std::move(beep)) {}

void LetterFilter::Install(QLineEdit* box) {
    box->installEventFilter(this);
    box->setValidator(new LetterValidator(beep_, box));
}

void LetterFilter::ShowText(QLineEdit* box, const QString& text) {
    const QValidator* validator = box->validator();
    // setText runs the box's validator, which would rewrite a stored word holding anything but
    // capitals, so it is detached first and put back afterwards.
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(validator);
}

bool LetterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The box's own editing keys; what a paste brings in passes the box's validator.
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Paste, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo,
          QKeySequence::SelectAll})
        if (key->matches(editing))
            return false;
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false; // a key that types nothing
    // Enter may carry no text, so it counts as 13, which the rule discards with a beep.
    const int code = text.isEmpty() ? 13 : text.at(0).unicode();
    const int result = text.size() == 1 ? LetterValidator::Apply(code) : 0;
    if (result == 0) {
        if (beep_)
            beep_();
        return true;
    }
    // Typing a (97) gives 65, so A is inserted here and the original key is swallowed.
    if (result != code) {
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            edit->insert(QString(QChar(result)));
            return true;
        }
    }
    return false;
}
