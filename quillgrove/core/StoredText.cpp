#include "core/StoredText.h"

namespace {

struct Typographic {
    char32_t code;
    const char* plain;
};

// The characters that text pasted from a word processor or typed on a smart keyboard holds in
// place of the plain ones.
constexpr Typographic kTypographic[] = {
    {0x00A0, " "},   // no-break space
    {0x2002, " "},   // en space
    {0x2003, " "},   // em space
    {0x2009, " "},   // thin space
    {0x200A, " "},   // hair space
    {0x202F, " "},   // narrow no-break space
    {0x2010, "-"},   // hyphen
    {0x2011, "-"},   // non-breaking hyphen
    {0x2012, "-"},   // figure dash
    {0x2013, "-"},   // en dash
    {0x2014, "-"},   // em dash
    {0x2015, "-"},   // horizontal bar
    {0x2212, "-"},   // minus sign
    {0x2018, "'"},   // left single quotation mark
    {0x2019, "'"},   // right single quotation mark, apostrophe
    {0x201A, "'"},   // single low quotation mark
    {0x201B, "'"},   // single high-reversed quotation mark
    {0x2032, "'"},   // prime
    {0x201C, "\""},  // left double quotation mark
    {0x201D, "\""},  // right double quotation mark
    {0x201E, "\""},  // double low quotation mark
    {0x201F, "\""},  // double high-reversed quotation mark
    {0x2033, "\""},  // double prime
    {0x2026, "..."}, // horizontal ellipsis
};

} // namespace

bool StoredText::PlainForm(char32_t code, QString* plain) {
    for (const Typographic& t : kTypographic) {
        if (t.code == code) {
            *plain = QString::fromLatin1(t.plain);
            return true;
        }
    }
    if (code < 0x100) {
        *plain = QString(QChar(static_cast<char16_t>(code)));
        return true;
    }
    return false;
}

QString StoredText::Clean(const QString& text, QStringList* refused) {
    QString out;
    out.reserve(text.size());
    const QList<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        QString plain;
        if (PlainForm(code, &plain)) {
            out += plain;
            continue;
        }
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        if (refused != nullptr && !refused->contains(character))
            refused->append(character);
    }
    return out;
}

QString StoredText::RefusedMessage(const QStringList& refused) {
    QStringList named;
    for (const QString& c : refused)
        named << QStringLiteral("\"%1\" (U+%2)")
                     .arg(c, QString::number(c.toUcs4().value(0), 16)
                                 .toUpper()
                                 .rightJustified(4, QLatin1Char('0')));
    const bool one = refused.size() == 1;
    return QStringLiteral(
               "The character%1 %2 cannot be stored in a Quillgrove data file, which holds Western "
               "European (Latin-1) text only, and %3 left out.")
        .arg(one ? QString() : QStringLiteral("s"), named.join(QStringLiteral(", ")),
             one ? QStringLiteral("was") : QStringLiteral("were"));
}
