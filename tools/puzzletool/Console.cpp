#include "Console.h"

#include <cstdio>

namespace Console {

void Out(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void Out(const QString& text) {
    Out(text.toUtf8());
}

void Error(const QString& line) {
    const QByteArray bytes = (QStringLiteral("puzzletool: ") + line + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace Console
