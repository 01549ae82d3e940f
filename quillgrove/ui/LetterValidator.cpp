/*
 * Reduces a box's whole text to capital letters in place, using the same per-character rule as
 * typed keys.
 */
#include "ui/LetterValidator.h"

LetterValidator::LetterValidator(std::function<void()> beep, QObject* parent)
    : QValidator(parent), beep_(std::move(beep)) {}

QValidator::State LetterValidator::validate(QString& input, int& pos) const {
    bool dropped = false;
    const QString kept = FilterText(input, &dropped);
    if (!dropped && kept == input)
        return Acceptable;
    // The caret stays behind the letters that were before it.
    pos = static_cast<int>(FilterText(input.left(pos)).size());
    // Replaced only after the caret is worked out from the old text: a1b with the caret at 2
    // becomes AB with it at 1.
    input = kept;
    if (dropped && beep_)
        beep_();
    return Acceptable;
}

QString LetterValidator::FilterText(const QString& text, bool* dropped) {
    QString kept;
    bool any = false;
    for (const QChar c : text) {
        const int code = c.unicode();
        // Apply passes Backspace for typed keys, but as a character inside a text code 8 is
        // dropped.
        const int result = code < 128 && code != 8 ? Apply(code) : 0;
        if (result == 0)
            any = true;
        else
            kept += QChar(result);
    }
    if (dropped != nullptr)
        *dropped = any;
    return kept;
}

int LetterValidator::Apply(int code) {
    if (code >= 'A' && code <= 'Z')
        return code;
    if (code >= 'a' && code <= 'z')
        return code - 32;
    if (code == 8)
        return code;
    return 0;
}
