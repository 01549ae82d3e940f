#pragma once
// The check of a one-line text box whose text goes into the data file (the title): typographic
// characters become their plain forms as they come in, typed, pasted, dropped or from an input
// method, and the characters the file cannot hold are left out and named in a message.
#include <QStringList>
#include <QValidator>

#include <functional>

class GeneratorState;
class QWidget;

class StoredTextValidator : public QValidator {
    Q_OBJECT
public:
    // Told the characters left out by one change.
    using Refusal = std::function<void(const QStringList& refused)>;

    StoredTextValidator(Refusal refuse, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // A refusal that beeps and names the characters in a message box titled as window, once the
    // box's own handling of the change is over.
    static Refusal Reporter(QWidget* window, GeneratorState& state);

private:
    Refusal refuse_;
};
