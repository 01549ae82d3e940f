#pragma once
// The documents keep their texts (titles, words, clues, answers) as 8-bit Latin-1 characters.
// Text from elsewhere (typed or pasted into a dialog, another program's file, the command line)
// comes in through here, by one table: the typographic forms that word processors and other
// programs put in (curly quotes, dashes and the minus sign, the ellipsis, the narrow no-break
// space and spaces of other widths) become their plain forms, and any other character beyond Latin-1 is
// refused and named, never stored as something else.
#include <QByteArray>
#include <QString>

class DocumentText {
public:
    // text in the documents' characters. False when a character has neither a Latin-1 nor a plain
    // form; refused (when given) is then its code point, out holds the text before it.
    static bool ToLatin1(const QString& text, QByteArray& out, char32_t* refused = nullptr);
    // The same as text, for an edit field: the plain forms in place of the typographic ones.
    static bool Plain(const QString& text, QString& out, char32_t* refused = nullptr);
    // "Ч (U+0427)": the character and its code point, for messages.
    static QString Named(char32_t character);
    // The message that refuses a typed or pasted character.
    static QString Refusal(char32_t character);
};
