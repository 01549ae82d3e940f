#include "page/DocumentText.h"

namespace {
// The plain form of a character beyond Latin-1, or nullptr when it has none. The Latin-1
// no-break space is kept: the documents store it as it is.
const char* PlainForm(char32_t c) {
    switch (c) {
    case 0x2018: // single quotation marks, prime
    case 0x2019:
    case 0x201A:
    case 0x201B:
    case 0x2032:
        return "'";
    case 0x201C: // double quotation marks, double prime
    case 0x201D:
    case 0x201E:
    case 0x201F:
    case 0x2033:
        return "\"";
    case 0x2010: // hyphens, dashes, minus
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x2015:
    case 0x2212:
        return "-";
    case 0x2026:
        return "...";
    // spaces of other widths, the narrow no-break space
    case 0x2000:
    case 0x2001:
    case 0x2002:
    case 0x2003:
    case 0x2004:
    case 0x2005:
    case 0x2006:
    case 0x2007:
    case 0x2008:
    case 0x2009:
    case 0x200A:
    case 0x202F:
        return " ";
    default:
        return nullptr;
    }
}

// Calls add with the Latin-1 text of each character of text in turn; false at the first that has
// none.
template <typename Add> bool Convert(const QString& text, char32_t* refused, Add add) {
    for (const char32_t c : text.toUcs4()) {
        if (const char* plain = PlainForm(c)) {
            add(QLatin1String(plain));
        } else if (c < 0x100) {
            const char byte = char(c);
            add(QLatin1String(&byte, 1));
        } else {
            if (refused)
                *refused = c;
            return false;
        }
    }
    return true;
}
} // namespace

bool DocumentText::ToLatin1(const QString& text, QByteArray& out, char32_t* refused) {
    out.clear();
    out.reserve(text.size());
    return Convert(text, refused, [&out](QLatin1String s) { out.append(s.data(), s.size()); });
}

bool DocumentText::Plain(const QString& text, QString& out, char32_t* refused) {
    out.clear();
    out.reserve(text.size());
    return Convert(text, refused, [&out](QLatin1String s) { out.append(s); });
}

QString DocumentText::Named(char32_t character) {
    return QStringLiteral("%1 (U+%2)")
        .arg(QString::fromUcs4(&character, 1),
             QString::number(uint(character), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

QString DocumentText::Refusal(char32_t character) {
    return QStringLiteral("The character %1 cannot be stored in the puzzle, whose texts hold Western "
                          "European (Latin-1) characters only.")
        .arg(Named(character));
}
