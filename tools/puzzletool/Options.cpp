/*
 * Turns the text of command line options into checked values and throws a ToolError when a value
 * won't do. Malformed or missing text gives a UsageError, while a well-formed value that is out of
 * range or can't be stored gives BadInput, so the two end with different exit statuses. The
 * functions keep no state between calls apart from RequireOutput, which can hold a consent to
 * replace a read-only file until the program ends.
 */
#include "Options.h"

#include "ArgParser.h"
#include "ToolError.h"

#include "framework/SaveFile.h"
#include "page/DocumentText.h"
#include "page/PageSettings.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

namespace Options {

// Digits too large for an int fail the conversion and are reported as not a whole number. With
// bounds 24 and 1200, "1200" returns 1200, "1201" is BadInput and "12.5" a UsageError.
int ParseInt(const QString& option, const QString& value, int low, int high) {
    bool ok = false;
    const int n = value.trimmed().toInt(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("%1: \"%2\" is not a whole number").arg(option, value));
    if (n < low || n > high)
        throw BadInput(QStringLiteral("%1 %2: Please enter an integer between %3 and %4.")
                           .arg(option, value, QString::number(low), QString::number(high)));
    return n;
}

Size ParseSize(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(-?\\d+)\\s*[xX]\\s*(-?\\d+)\\s*$"));
    const QRegularExpressionMatch m = pattern.match(value);
    if (!m.hasMatch())
        throw UsageError(QStringLiteral("--size: \"%1\" is not WIDTHxHEIGHT, for example 15x12").arg(value));
    // The pattern lets in a minus sign and long digit runs so that they get the range message:
    // "-3x5" fails as -3, and a number beyond int converts to 0, which is below 1 as well.
    Size s;
    s.width = m.captured(1).toInt();
    s.height = m.captured(2).toInt();
    // The size page checks the height before the width, each against 1 to 30.
    for (const int n : {s.height, s.width})
        if (n < 1 || n > 30)
            throw BadInput(QStringLiteral("--size %1: Please enter an integer between 1 and 30.").arg(value));
    return s;
}

int ParseLevel(const QString& option, const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == QLatin1String("none") || v == QLatin1String("0"))
        return 0;
    if (v == QLatin1String("some") || v == QLatin1String("1"))
        return 1;
    if (v == QLatin1String("many") || v == QLatin1String("2"))
        return 2;
    throw UsageError(QStringLiteral("%1: \"%2\" is not one of none, some, many").arg(option, value));
}

QByteArray ToLatin1(const QString& what, const QString& text) {
    for (const QChar c : text) {
        // The editor's one-line fields take no line breaks, tabs or other control characters.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0))
            throw BadInput(QStringLiteral("%1 \"%2\": holds a control character (U+%3)")
                               .arg(what, text)
                               .arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    // Typographic quotes, dashes and spaces in their plain forms, as the editor's fields take them.
    QByteArray bytes;
    char32_t refused = 0;
    if (!DocumentText::ToLatin1(text, bytes, &refused))
        throw BadInput(QStringLiteral("%1 \"%2\": the character %3 cannot be stored in the file")
                           .arg(what, text, DocumentText::Named(refused)));
    return bytes;
}

QByteArray PageTitle(const QString& value) {
    const QByteArray title = ToLatin1(QStringLiteral("title"), value);
    // The limit is compared with the converted bytes, not with the text as typed.
    if (title.size() > PageSettings::kTitleTypedLimit)
        throw BadInput(
            QStringLiteral("the title holds at most %1 characters").arg(PageSettings::kTitleTypedLimit));
    return title;
}

QString RequireOutput(const ArgParser& args, const QString& command) {
    const QString out = args.Value(QStringLiteral("output"));
    if (out.isEmpty())
        throw UsageError(QStringLiteral("%1 needs an output file: -o FILE").arg(command));
    // A read-only file is replaced only when the command says so, as the editor asks first.
    if (SaveFile::IsReadOnly(out)) {
        if (!args.IsSet(QStringLiteral("force")))
            throw BadInput(QStringLiteral("%1: the file is read-only (give --force to replace it)").arg(out));
        // Static so that the consent outlives this call and is still held when the command writes
        // the file later; a local would be gone on return.
        static std::optional<SaveFile::ReadOnlyConsent> forced;
        forced.emplace(out);
    }
    return out;
}

QString Extension(const QString& path) {
    // "a.b.PZL" gives "pzl", and a name without a dot gives an empty string.
    return QFileInfo(path).suffix().toLower();
}

} // namespace Options
