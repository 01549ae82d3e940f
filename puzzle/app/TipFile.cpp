/*
 * Reads tips on demand without keeping a list of them: the file position is the only state between
 * calls. Next moves it past the tip it returns, Position gives it out for storing, and Seek brings
 * it back later. When the file is not open, Seek and Next report failure.
 */
#include "app/TipFile.h"

#include "framework/RegularFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <ctime>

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
    const QFileInfo info(file_.fileName());
    const QDateTime born = info.birthTime();
    return AscTime(born.isValid() ? born : info.lastModified());
}

bool TipFile::Seek(qint64 position) {
    if (!IsOpen() || position < 0)
        return false;
    return file_.seek(position);
}

TipFile::Result TipFile::Next(QString* tip) {
    if (!IsOpen())
        return Result::Trouble;
    // The first pass covers the rest of the file and the second all of it, so a tip before the
    // starting place is still found.
    bool wrapped = false;
    char piece[1000];
    for (;;) {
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
