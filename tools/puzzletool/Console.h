#pragma once
// Standard output and standard error of the tool, written as UTF-8 and flushed at once so that
// messages and results never interleave out of order.
#include <QByteArray>
#include <QString>

namespace Console {
void Out(const QByteArray& bytes);
void Out(const QString& text);
// One line on standard error, prefixed with "puzzletool: ".
void Error(const QString& line);
} // namespace Console
