#pragma once
// The generator's text files: lines ended by CR LF, numbers written as " 5 " (a blank in the place
// of the sign and one behind). Reading accepts CR LF, LF or a lone CR as the end of a line, and
// text in UTF-8 or, for older files written in the Windows code page, in Windows-1252.
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class LineFile {
public:
    // No line of the generator's files comes near this; a longer one is no such file.
    static constexpr qint64 MaxLineBytes = 1 << 20;
    // The data file has at most 64 lines (header, title, font, count, 30 words and their
    // descriptions) of at most MaxLineBytes; no file of the generator comes near this.
    static constexpr qint64 MaxFileBytes = 64 * (MaxLineBytes + 2);

    // Opens path for reading; false when it cannot be opened, or is not a regular file (a link is
    // followed) of at most MaxFileBytes. A FIFO or device is refused without being read.
    bool Open(const QString& path);
    // The next line without its end, or nothing at the end of the file, on a read error or for a
    // line longer than MaxLineBytes.
    std::optional<QString> ReadLine();
    // The next line as a 16-bit number (blanks around it ignored), or nothing.
    std::optional<int16_t> ReadNumber();
    void Close() { file_.close(); }

    // " 5 " for 5, "-5 " for -5.
    static QString NumberText(int value);
    // A number between blanks, or nothing when the text is no whole number that fits 16 bits.
    static std::optional<int16_t> ParseNumber(const QString& text);
    // Text that must stay on one line: every line break (CR LF, CR, LF, Unicode separators)
    // becomes a blank.
    static QString OneLine(const QString& text);
    // Writes the lines, each ended by CR LF, in UTF-8, through a temporary file beside path
    // ("NAME.save-XXXXXX") that is renamed over it once every write, the flush to the disk and the
    // close have succeeded, so that a failed write leaves the old file whole. False on any failure
    // (with the reason in *error), and when path is a folder or another non-regular file (a link
    // is followed, but not another user's in a sticky shared folder). A temporary file
    // that a killed save left is removed by the next save of the same path once it is StaleSeconds
    // old and no save holds its lock.
    static bool WriteLines(const QString& path, const QStringList& lines, QString* error = nullptr);
    // The same for bytes written as they are (a file copied whole).
    static bool WriteBytes(const QString& path, const QByteArray& data, QString* error = nullptr);
    static constexpr int StaleSeconds = 300;

private:
    QFile file_;
    bool pendingCr_ = false;
};
