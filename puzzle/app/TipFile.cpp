/*
 * Hands out hint lines one at a time from a text file that stays open as long as the object, and
 * tells the file's age as text. The read position of the open file is the only state: Seek sets it
 * and Next moves it past the line it returns, so a caller can store the position and go on from
 * there in a later run. When the file could not be opened, Seek and Next report failure instead of
 * reading.
 */
#include "app/TipFile.h"

#include "framework/RegularFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

TipFile::TipFile(const QString& path) {
    RegularFile::Open(file_, path, MaxFileBytes);
}

QString TipFile::AscTime(const QDateTime& time) {
    const std::time_t t = std::time_t(time.toSecsSinceEpoch());
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[64] = {};
    asctime_r(&parts, text);
    return QString::fromLatin1(text).trimmed();
}

QString TipFile::CreationTime() const {
    // The open file itself, asked directly: some file systems give no birth time, others a zero one
    // that would read as 1970 and never change.
    struct statx times {};
    const int fd = IsOpen() ? file_.handle() : -1;
    if (fd >= 0 && ::statx(fd, "", AT_EMPTY_PATH, STATX_BTIME | STATX_MTIME, &times) == 0) {
        const bool born = (times.stx_mask & STATX_BTIME) && times.stx_btime.tv_sec > 0;
        return AscTime(QDateTime::fromSecsSinceEpoch(born ? times.stx_btime.tv_sec : times.stx_mtime.tv_sec));
    }
    // Reached when the file is not open or statx fails; the time is then looked up by name.
    return AscTime(QFileInfo(file_.fileName()).lastModified());
}

// A position past the end needs no check here: Next finds nothing to read there and goes back to
// the top.
bool TipFile::Seek(qint64 position) {
    if (!IsOpen() || position < 0)
        return false;
    return file_.seek(position);
}

TipFile::Result TipFile::Next(QString* tip) {
    if (!IsOpen())
        return Result::Trouble;
    // A search begun mid-file may meet the end twice. The first time sends it to the top; the
    // second proves that the whole file holds no tip.
    bool wrapped = false;
    char piece[1000];
    for (;;) {
        // A line of 1500 characters comes as pieces of 999 and 501, and the second is judged by
        // its own first character.
        const qint64 n = file_.readLine(piece, sizeof piece); // at most 999 characters, like fgets
        if (n <= 0) {
            if (wrapped)
                return Result::NoTip;
            if (!file_.seek(0))
                return Result::Trouble;
            wrapped = true;
            continue;
        }
        const char first = piece[0];
        if (first == ' ' || first == '\t' || first == '\n' || first == '\r' || first == ';')
            continue;
        QByteArray line(piece, n);
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        *tip = QString::fromUtf8(line);
        return Result::Tip;
    }
}
