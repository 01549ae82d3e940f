#pragma once
// The letter filter on a box's text, whichever way the text came (paste, drop, input method): the
// box's new text keeps only its letters, as capitals, and the caret keeps its place among them. A
// change that had to drop characters beeps once.
#include <QString>
#include <QValidator>

#include <functional>

class LetterValidator : public QValidator {
    Q_OBJECT
public:
    LetterValidator(std::function<void()> beep, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // The character code a typed code becomes: itself for A..Z and Backspace, the capital for a..z,
    // 0 when it is discarded.
    static int Apply(int code);
    // The letters of text as capitals, in order; dropped tells whether anything else was there.
    static QString FilterText(const QString& text, bool* dropped = nullptr);

private:
    std::function<void()> beep_;
};
