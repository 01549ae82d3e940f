#pragma once
// The tips text file: one tip per line; lines starting with a blank, a tab or ";" and empty lines
// are skipped. Lines are read in pieces of at most 999 characters, each piece counting as a line.
// At the end of the file reading starts again from the top.
#include <QFile>
#include <QString>

class TipFile {
public:
    enum class Result { Tip, Trouble, NoTip };

    // Thousands of tips take a few hundred KB; a larger file, or one that is no regular file
    // (a FIFO, a device), counts as missing.
    static constexpr qint64 MaxFileBytes = 16 << 20;

    explicit TipFile(const QString& path);

    bool IsOpen() const { return file_.isOpen(); }
    // The file's creation time (its modification time where the file system keeps no birth time)
    // in the C library's asctime form without the final newline: "Sun Dec 20 02:09:06 2026".
    QString CreationTime() const;
    bool Seek(qint64 position);
    qint64 Position() const { return file_.pos(); }
    // Reads the next tip. Trouble: going back to the top failed. NoTip: a whole pass over the file
    // found no tip line (the file holds only comments and blank lines), which would otherwise loop
    // for ever.
    Result Next(QString* tip);

    static QString AscTime(const QDateTime& time);

private:
    QFile file_;
};
