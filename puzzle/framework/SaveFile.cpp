/*
 * Replaces a file in one step, with fd_, temp_ and failed_ as the state its methods share. Open
 * creates and locks the temporary file, Write appends to it, and Commit syncs, closes and renames
 * it. Once something has failed, Write and Commit refuse. Cancel clears whatever is left, and the
 * destructor relies on it. Streaming writers enter through open and writeData, which lead to the
 * same Open and Write.
 */
#include "framework/SaveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString kInfix = QStringLiteral(".save-");
constexpr int kRandomLength = 6;
const char kRandomLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a save of path replaces: a link is followed, so that the link stays a link.
QString FollowLinks(const QString& path) {
    QString current = QFileInfo(path).absoluteFilePath();
    // Links that lead round in a circle would never end, so the walk stops after 40 hops with the
    // path reached by then.
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            break;
        const QString next = info.symLinkTarget();
        if (next.isEmpty())
            break;
        current = next;
    }
    return current;
}

QString RandomSuffix() {
    QString suffix;
    // sizeof counts the closing NUL, so 63 - 1 = 62 and bounded gives 0 to 61, never the NUL.
    for (int i = 0; i < kRandomLength; ++i)
        suffix +=
            QLatin1Char(kRandomLetters[QRandomGenerator::global()->bounded(int(sizeof kRandomLetters) - 1)]);
    return suffix;
}
} // namespace

SaveFile::SaveFile(const QString& path, QObject* parent) : QIODevice(parent), path_(FollowLinks(path)) {}

SaveFile::~SaveFile() {
    Cancel();
}

// The first reason is kept, as later failures may only follow from it. error_ also outlives
// QIODevice::close, which resets the device's own error string.
void SaveFile::Fail(const QString& why) {
    if (!failed_) {
        error_ = why;
        setErrorString(why);
    }
    failed_ = true;
}

bool SaveFile::open(OpenMode mode) {
    if ((mode & ReadOnly) || !(mode & WriteOnly)) {
        Fail(QStringLiteral("Only for writing"));
        return false;
    }
    return Open() && QIODevice::open(mode | Unbuffered);
}

qint64 SaveFile::writeData(const char* data, qint64 size) {
    return Write(data, size) ? size : -1;
}

void SaveFile::FailWithErrno() {
    Fail(ErrnoText(errno));
}

bool SaveFile::IsTemporaryOf(const QString& fileName, const QString& targetName) {
    // For the target grid.txt the prefix is grid.txt.save-, 14 characters, so only names of 14 + 6
    // = 20 characters reach the letter check.
    const QString prefix = targetName + kInfix;
    if (targetName.isEmpty() || fileName.size() != prefix.size() + kRandomLength ||
        !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        // The range is checked before the cast to char, which would cut U+0141 down to 0x41 and
        // let it pass as A.
        if (c >= 128 || !std::strchr(kRandomLetters, char(c)))
            return false;
    }
    return true;
}

void SaveFile::RemoveStaleTemporaries() const {
    const QFileInfo target(path_);
    const QDir folder = target.dir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsTemporaryOf(name, target.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat seen {};
        // lstat looks at the entry itself, so a link with a matching name does not count as a
        // regular file and stays. A file written 299 seconds ago is kept; at 300 it goes on to the
        // lock test.
        if (::lstat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid() ||
            now - qint64(seen.st_mtime) < StaleSeconds)
            continue;
        // The name may have changed hands since lstat: O_NOFOLLOW refuses a link, O_NONBLOCK keeps
        // a FIFO from holding up the save, and device and inode are compared below.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        // The lock is free only when no save holds the file any more.
        if (::fstat(fd, &opened) == 0 && opened.st_dev == seen.st_dev && opened.st_ino == seen.st_ino &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool SaveFile::Open() {
    if (fd_ >= 0)
        return true;
    if (failed_)
        return false;
    const QByteArray target = QFile::encodeName(path_);
    struct stat existing {};
    bool exists = false;
    if (::stat(target.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            Fail(QStringLiteral("Is a folder"));
            return false;
        }
        if (!S_ISREG(existing.st_mode)) {
            Fail(QStringLiteral("Not a regular file"));
            return false;
        }
        exists = true;
    } else if (errno != ENOENT) {
        FailWithErrno();
        return false;
    }
    RemoveStaleTemporaries();
    // O_EXCL makes the call fail when the name is taken, and only that case draws another suffix;
    // any other error ends the save at once.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        const QString candidate = path_ + kInfix + RandomSuffix();
        // Private until it takes the old file's permissions; a new file gets the usual ones.
        fd_ = ::open(QFile::encodeName(candidate).constData(),
                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd_ >= 0) {
            temp_ = candidate;
        } else if (errno != EEXIST) {
            FailWithErrno();
            return false;
        }
    }
    if (fd_ < 0) {
        Fail(QStringLiteral("No temporary file could be made"));
        return false;
    }
    // Without the lock (a file system that has none) other saves merely cannot tell this one is live.
    ::flock(fd_, LOCK_EX | LOCK_NB);
    // Set on the descriptor, so the umask does not narrow it; 07777 drops the file type bits from
    // st_mode.
    if (exists)
        ::fchmod(fd_, existing.st_mode & 07777);
    return true;
}

bool SaveFile::Write(const char* data, qint64 size) {
    if (fd_ < 0 && !failed_)
        Fail(QStringLiteral("Not open"));
    if (failed_)
        return false;
    // write may take fewer bytes than asked, so the loop moves on by n. A call asks for at most 1
    // << 30 bytes (1 GiB), so 2.5 GiB needs at least three. A size of 0 succeeds without a call.
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FailWithErrno();
            return false;
        }
        if (n == 0) {
            Fail(QStringLiteral("Not written in full"));
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool SaveFile::Commit() {
    if (fd_ < 0 && !failed_)
        Fail(QStringLiteral("Not open"));
    if (failed_) {
        Cancel();
        return false;
    }
    // A file system may report a write it could not keep only here (a full disk on a network
    // folder, a quota); one that cannot sync at all says so with EINVAL.
    if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
        // errno is read before Cancel, whose close and unlink may overwrite it; the failures below
        // keep the same order.
        FailWithErrno();
        Cancel();
        return false;
    }
    if (isOpen())
        QIODevice::close();
    const int fd = fd_;
    // Given up before the close, whatever that returns, so that Cancel cannot close the number
    // again once it may belong to another file.
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        FailWithErrno();
        Cancel();
        return false;
    }
    // Both names are in the same folder, so the rename replaces the target in one step and a
    // reader finds either the old file or the new one.
    if (::rename(QFile::encodeName(temp_).constData(), QFile::encodeName(path_).constData()) != 0) {
        FailWithErrno();
        Cancel();
        return false;
    }
    temp_.clear();
    return true;
}

// May be called more than once, since each step is skipped when its part is already gone. It
// leaves failed_ as it was.
void SaveFile::Cancel() {
    if (isOpen())
        QIODevice::close();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.isEmpty()) {
        ::unlink(QFile::encodeName(temp_).constData());
        temp_.clear();
    }
}

bool SaveFile::WriteWhole(const QString& path, const QByteArray& bytes, QString* error) {
    SaveFile file(path);
    const bool ok = file.Open() && file.Write(bytes) && file.Commit();
    if (!ok && error)
        *error = file.ErrorString();
    return ok;
}
