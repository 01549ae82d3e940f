#pragma once
// Every file the editor and its tools read is opened here: only a regular file (a link is
// followed), and only up to a size that no real file of its kind comes near. A FIFO, a device or a
// folder is refused without being read, so nothing waits for a writer that never comes or reads
// without end; the type is checked before the file is opened and again on the open file.
#include <QByteArray>
#include <QString>

class QFile;

class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,    // no such file (a link to nothing included)
        CannotOpen, // no permission and the like: the reason is in the error text
        NotRegular, // a folder, FIFO, device or socket
        TooLarge,   // more than the limit
    };

    // Opens path into file (read only, the file name kept) when it is a regular file of at most
    // maxBytes. On refusal file stays closed and *error holds a short reason.
    static Status Open(QFile& file, const QString& path, qint64 maxBytes, QString* error = nullptr);
    // The whole file, read the same way; a file that grows past maxBytes while it is read is
    // TooLarge as well.
    static Status Read(const QString& path, qint64 maxBytes, QByteArray* bytes, QString* error = nullptr);
};
