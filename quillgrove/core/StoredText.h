#pragma once
// The characters the generator's data file holds: 8-bit Western European (Latin-1) text, as the
// files of its kind have always been read. What a word processor or a keyboard layout brings in
// beyond that is mended where it has a plain form (curly quotes, dashes, the ellipsis, other
// spaces) and refused otherwise, before it is stored, so that no text ever changes on its way to
// the file or to paper.
#include <QString>
#include <QStringList>

class StoredText {
public:
    // The text with every typographic character in its plain form and every other character
    // outside Latin-1 left out; refused receives those left out, each once, in order.
    static QString Clean(const QString& text, QStringList* refused = nullptr);
    // The plain form of one character (given as a code point), or nothing when it has none and
    // lies outside Latin-1. Latin-1 characters (line breaks included) are their own form, but the
    // non-breaking space, which reads as a blank, becomes one.
    static bool PlainForm(char32_t code, QString* plain);
    // The message naming the characters left out.
    static QString RefusedMessage(const QStringList& refused);
};
