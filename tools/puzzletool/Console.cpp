/*
 * Writes results to standard output and single-line messages to standard error through C stdio,
 * flushing after each write. Text is converted to UTF-8 first, and messages also have their
 * control characters escaped.
 */
#include "Console.h"

#include <cstdio>

namespace Console {

void Out(const QByteArray& bytes) {
    // The length is passed explicitly, so zero bytes inside the data are written too.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Out(const QString& text) {
    Out(text.toUtf8());
}

void Error(const QString& line) {
    // Always one line: control characters in quoted input are shown escaped.
    QString text = QStringLiteral("puzzletool: ");
    // Escape (0x1B), for example, comes out as the four characters \x1b.
    for (const QChar c : line) {
        if (c == QLatin1Char('\n'))
            text += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            text += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            text += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace Console
