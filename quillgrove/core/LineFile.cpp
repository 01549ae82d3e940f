/*
 * Reads and writes small text files a line at a time. Reading goes through one member file: Open
 * must succeed first, then ReadLine or ReadNumber take the next line, and a flag carried between
 * calls makes CR LF count as one line end. Writing needs no open file: WriteLines joins its lines
 * into one block of bytes and WriteBytes puts that block in a temporary file beside the target,
 * which it then renames over the target. A save that fails on the way therefore leaves the old
 * content in place.
 */
#include "core/LineFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Open asks this twice, once of the name and once of the descriptor, so both looks apply the same
// limit.
bool RegularWithin(const struct stat& st, qint64 maxBytes) {
    return S_ISREG(st.st_mode) && qint64(st.st_size) <= maxBytes;
}

const QString kTempInfix = QStringLiteral(".save-");
constexpr int kTempRandomLength = 6;
const char kTempLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The length is compared exactly: for the target "a.qg3" the prefix "a.qg3.save-" has 11
// characters, so only names of 17 can match. A user's own "a.qg3.save-old" has 14 and is left
// alone.
bool IsTemporaryOf(const QString& fileName, const QString& targetName) {
    const QString prefix = targetName + kTempInfix;
    if (fileName.size() != prefix.size() + kTempRandomLength || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const char16_t c = fileName.at(i).unicode();
        if (c >= 128 || !std::strchr(kTempLetters, char(c)))
            return false;
    }
    return true;
}

// Removes what killed saves of target left: files of exactly the temporary pattern, of this user,
// untouched for a while and not locked by a save still running.
void RemoveStaleTemporaries(const QFileInfo& target) {
    const QDir folder = target.dir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!IsTemporaryOf(name, target.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat seen {};
        // lstat judges the entry itself, so a link with a matching name is skipped rather than
        // followed.
        if (::lstat(path.constData(), &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_uid != ::geteuid() ||
            now - qint64(seen.st_mtime) < LineFile::StaleSeconds)
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        // The name may have come to mean another file between lstat and open, so inode and device
        // must agree before anything is removed. The lock is tried without waiting, because
        // WriteBytes holds it for as long as its save runs.
        if (::fstat(fd, &opened) == 0 && opened.st_ino == seen.st_ino && opened.st_dev == seen.st_dev &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// The file a save of path replaces: a link is followed, so that the link stays a link.
// A link is followed as the kernel follows one (fs.protected_symlinks): in a sticky folder anyone
// may write to (/tmp), only a link of this user or of the folder's owner; another user's link there
// is refused (*refused names it), or the save would replace whatever it points to.
QString FollowLinks(const QString& path, QString* refused) {
    QString current = QFileInfo(path).absoluteFilePath();
    // The hop limit ends a circle of links. The result is then still a link, and the stat in
    // WriteBytes reports the error. A link to a file that does not exist yet yields that file's
    // path, so the save creates it there.
    for (int hop = 0; hop < 40 && QFileInfo(current).isSymLink(); ++hop) {
        struct stat link {};
        struct stat folder {};
        if (::lstat(QFile::encodeName(current).constData(), &link) == 0 &&
            ::stat(QFile::encodeName(QFileInfo(current).absolutePath()).constData(), &folder) == 0 &&
            (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH) && link.st_uid != ::geteuid() &&
            link.st_uid != folder.st_uid) {
            *refused = QStringLiteral("%1 is another user's link in a folder anyone can write to; "
                                      "it is not followed")
                           .arg(current);
            return current;
        }
        const QString next = QFileInfo(current).symLinkTarget();
        if (next.isEmpty())
            break;
        current = next;
    }
    return current;
}

// write may take only part of the data, so the loop goes on from where it stopped. On false, errno
// holds the reason, which the caller must read before its next system call.
bool WriteAll(int fd, const QByteArray& data) {
    const char* at = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC; // nothing taken: the disk has no room
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

bool LineFile::Open(const QString& path) {
    file_.close();
    file_.setFileName(path);
    // A CR read at the end of the previous file must not swallow an LF that starts this one.
    pendingCr_ = false;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !RegularWithin(st, MaxFileBytes))
        return false;
    // Without waiting, in case the name was swapped for a FIFO since the look above.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::fstat(fd, &st) != 0 || !RegularWithin(st, MaxFileBytes)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // From here file_ owns the descriptor and closes it.
    return file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

// An empty line comes back as an empty text; nullopt means no open file, the end of the file or a
// line of more than MaxLineBytes. A last line without a line end still counts.
std::optional<QString> LineFile::ReadLine() {
    if (!file_.isOpen())
        return std::nullopt;
    QByteArray bytes;
    bool ended = false;
    char ch = 0;
    while (file_.getChar(&ch)) {
        // With "a", CR, LF, "b", the first call returns "a" at the CR without looking further; the
        // second drops the LF here and returns "b". After CR CR the second CR ends an empty line
        // of its own.
        if (pendingCr_) {
            pendingCr_ = false;
            if (ch == '\n')
                continue; // the LF of a CR LF that ended the previous line
        }
        if (ch == '\n') {
            ended = true;
            break;
        }
        if (ch == '\r') {
            pendingCr_ = true;
            ended = true;
            break;
        }
        if (bytes.size() >= MaxLineBytes)
            return std::nullopt;
        bytes.append(ch);
    }
    if (!ended && bytes.isEmpty())
        return std::nullopt; // end of file
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 are read as Windows-1252: a lone E9 becomes "é". Latin-1
    // steps in where Qt has no such decoder.
    if (utf8.hasError()) {
        QStringDecoder windows("windows-1252", QStringDecoder::Flag::Stateless);
        text = windows.isValid() ? windows.decode(bytes) : QString::fromLatin1(bytes);
    }
    return text;
}

std::optional<int16_t> LineFile::ReadNumber() {
    const std::optional<QString> line = ReadLine();
    if (!line)
        return std::nullopt;
    return ParseNumber(*line);
}

// A positive number gets a blank where the minus would stand, and both get one behind: 5 gives " 5
// ", -5 gives "-5 ". ParseNumber trims these blanks away.
QString LineFile::NumberText(int value) {
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           QString::number(value < 0 ? -value : value) + QLatin1Char(' ');
}

std::optional<int16_t> LineFile::ParseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A sign is accepted only in front, so "1-2" fails here. A lone "-" passes the loop and
        // fails in toShort, as does 40000, which is beyond 16 bits.
        if (!(c.isDigit() && c.unicode() < 128) && !(i == 0 && (c == '-' || c == '+')))
            return std::nullopt;
    }
    bool ok = false;
    const short value = trimmed.toShort(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<int16_t>(value);
}

QString LineFile::OneLine(const QString& text) {
    QString out = text;
    // The pair goes first, or a CR LF would turn into two blanks. Without these replacements a
    // text with a line break would be read back as two lines and shift all that follow.
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar c : {QChar('\r'), QChar('\n'), QChar(0x2028), QChar(0x2029), QChar(0x0085)})
        out.replace(c, QLatin1Char(' '));
    return out;
}

bool LineFile::WriteLines(const QString& path, const QStringList& lines, QString* error) {
    QByteArray data;
    for (const QString& line : lines) {
        data += OneLine(line).toUtf8();
        data += "\r\n";
    }
    return WriteBytes(path, data, error);
}

bool LineFile::WriteBytes(const QString& path, const QByteArray& data, QString* error) {
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const auto failWithErrno = [&fail] { return fail(QString::fromLocal8Bit(std::strerror(errno))); };
    QString refused;
    const QString target = FollowLinks(path, &refused);
    if (!refused.isEmpty())
        return fail(refused);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    // Only a missing file counts as new; any other stat error ends the save before anything is
    // written.
    if (!exists && errno != ENOENT)
        return failWithErrno();
    if (exists && S_ISDIR(existing.st_mode))
        return fail(QStringLiteral("Is a folder"));
    if (exists && !S_ISREG(existing.st_mode))
        return fail(QStringLiteral("Not a regular file"));
    RemoveStaleTemporaries(QFileInfo(target));
    QString temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + kTempInfix;
        // sizeof counts the closing zero of the 62 letters, hence the minus one: the index runs
        // from 0 to 61.
        for (int i = 0; i < kTempRandomLength; ++i)
            temp +=
                QLatin1Char(kTempLetters[QRandomGenerator::global()->bounded(int(sizeof kTempLetters) - 1)]);
        // O_EXCL makes the open fail on a name already present, and only that failure draws a new
        // name. When replacing a file, the copy starts out readable by its owner alone until
        // fchmod gives it the old file's mode; a new file gets the usual mode under the umask.
        fd = ::open(QFile::encodeName(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return failWithErrno();
    }
    if (fd < 0)
        return fail(QStringLiteral("No temporary file could be made"));
    // Held until the file is in place, so that no other save takes it for a leftover.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (exists)
        ::fchmod(fd, existing.st_mode & 07777);
    // Every step is checked: a full disk may show in the write, the sync or only the close.
    bool ok = WriteAll(fd, data);
    // Some file systems cannot sync and answer with one of these errors, which does not count as a
    // failed save.
    ok = ok && (::fsync(fd) == 0 || errno == EINVAL || errno == ENOSYS || errno == ENOTSUP);
    // The message is taken before close can change errno; the test of ok below then keeps a later
    // close error from replacing it.
    if (!ok)
        failWithErrno();
    if (::close(fd) != 0 && errno != EINTR && ok) {
        ok = false;
        failWithErrno();
    }
    // Both names lie in the same folder, so the rename swaps the file in one step: a reader finds
    // the old content or the new, not a part. It comes after the sync and the close so that their
    // errors can still stop it.
    if (ok && ::rename(QFile::encodeName(temp).constData(), targetName.constData()) != 0) {
        ok = false;
        failWithErrno();
    }
    if (!ok)
        ::unlink(QFile::encodeName(temp).constData());
    return ok;
}
