/*
 * Cleans a box's text in place with LetterFilter::FilterText and accepts the result, so a change
 * is corrected rather than refused.
 */
#include "ui/LetterValidator.h"

#include "ui/LetterFilter.h"

LetterValidator::LetterValidator(std::function<void()> beep, QObject* parent)
    : QValidator(parent), beep_(std::move(beep)) {}

QValidator::State LetterValidator::validate(QString& input, int& pos) const {
    bool dropped = false;
    const QString kept = LetterFilter::FilterText(input, &dropped);
    if (!dropped && kept == input)
        return Acceptable;
    // The caret stays behind the letters that were before it.
    pos = static_cast<int>(LetterFilter::FilterText(input.left(pos)).size());
    // Overwritten only after pos was taken from the old text: "a-b" with pos 2 gives 1.
    input = kept;
    if (dropped && beep_)
        beep_();
    return Acceptable;
}
