#pragma once
// Reading the values of the tool's options, with the refusals the editor's dialogs would give.
#include <QByteArray>
#include <QString>

class ArgParser;

namespace Options {
struct Size {
    int width = 10;
    int height = 10;
};
// "WxH", each 1 to 30 as the size page of the properties sheet allows.
Size ParseSize(const QString& value);
// none, some, many (also 0, 1, 2) -> 0, 1, 2.
int ParseLevel(const QString& option, const QString& value);
// A whole number within [low, high]; option names the option in the message.
int ParseInt(const QString& option, const QString& value, int low, int high);
// Text for the editor's 8-bit files, with the typographic forms in their plain forms as the
// editor's fields take them: refused when a character has no 8-bit form or is a control character
// that its one-line fields cannot hold.
QByteArray ToLatin1(const QString& what, const QString& text);
// The page title of --title as the page layout page takes it: at most 32 characters.
QByteArray PageTitle(const QString& value);
// The output path of -o / --output; refused when missing.
QString RequireOutput(const ArgParser& args, const QString& command);
// The lower-case extension of path, without the dot.
QString Extension(const QString& path);
} // namespace Options
