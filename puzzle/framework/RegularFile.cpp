/*
 * Opens and reads files only when they are regular and within a byte limit, giving a status and,
 * if asked, a reason. Open applies the same Check twice, first to the path and then to the opened
 * descriptor, so the verdict holds for the file that was really opened. Read goes through Open and
 * then counts the bytes itself.
 */
#include "framework/RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
RegularFile::Status Refuse(RegularFile::Status status, const QString& why, QString* error) {
    if (error)
        *error = why;
    return status;
}

RegularFile::Status Check(const struct stat& st, qint64 maxBytes, QString* error) {
    if (S_ISDIR(st.st_mode))
        return Refuse(RegularFile::Status::NotRegular, QStringLiteral("Is a folder"), error);
    if (!S_ISREG(st.st_mode))
        return Refuse(RegularFile::Status::NotRegular, QStringLiteral("Not a regular file"), error);
    // A file of exactly maxBytes passes.
    if (qint64(st.st_size) > maxBytes)
        return Refuse(RegularFile::Status::TooLarge, QStringLiteral("Too large"), error);
    return RegularFile::Status::Ok;
}

// Reads errno, so it has to come straight after the failing call, before another call can change
// it.
RegularFile::Status ErrnoRefusal(QString* error) {
    return Refuse(errno == ENOENT ? RegularFile::Status::Missing : RegularFile::Status::CannotOpen,
                  QString::fromLocal8Bit(std::strerror(errno)), error);
}
} // namespace

RegularFile::Status RegularFile::Open(QFile& file, const QString& path, qint64 maxBytes, QString* error) {
    file.close();
    file.setFileName(path);
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    // Looking first means that a folder, device or pipe is normally refused without being opened.
    // stat follows symbolic links, so a link to a regular file passes.
    if (::stat(name.constData(), &st) != 0)
        return ErrnoRefusal(error);
    if (const Status s = Check(st, maxBytes, error); s != Status::Ok)
        return s;
    // Without waiting, in case the name was swapped for a FIFO since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return ErrnoRefusal(error);
    Status status = Status::Ok;
    // fstat asks about the open descriptor, whatever the name leads to by now.
    if (::fstat(fd, &st) != 0)
        status = ErrnoRefusal(error);
    else
        status = Check(st, maxBytes, error);
    // The QFile does not own the descriptor yet, so a refusal here has to close it by hand.
    if (status != Status::Ok) {
        ::close(fd);
        return status;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The file owns the descriptor from here on, also when it fails to take it.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return Refuse(Status::CannotOpen, file.errorString(), error);
    return Status::Ok;
}

RegularFile::Status RegularFile::Read(const QString& path, qint64 maxBytes, QByteArray* bytes,
                                      QString* error) {
    QFile file;
    if (const Status s = Open(file, path, maxBytes, error); s != Status::Ok)
        return s;
    QByteArray data;
    data.reserve(qsizetype(file.size()));
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0)
            return Refuse(Status::CannotOpen, file.errorString(), error);
        if (n == 0)
            break;
        // The file can grow after Open measured it, so the limit is checked before each append.
        // The caller's bytes are assigned only after a complete read and stay untouched on
        // failure.
        if (data.size() + n > maxBytes)
            return Refuse(Status::TooLarge, QStringLiteral("Too large"), error);
        data.append(chunk, qsizetype(n));
    }
    *bytes = std::move(data);
    return Status::Ok;
}
