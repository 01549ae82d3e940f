#pragma once
// The letter filter on a box's text, whichever way the text came (paste, drop, input method): the
// box's new text keeps only its letters, as capitals, and the caret keeps its place among them. A
// change that had to drop characters beeps once.
#include <QValidator>

#include <functional>

class LetterValidator : public QValidator {
    Q_OBJECT
public:
    LetterValidator(std::function<void()> beep, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    std::function<void()> beep_;
};
