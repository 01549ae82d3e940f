#pragma once
// Files that are not regular files, for the readers to refuse: a FIFO (reading one waits for a
// writer), a link to /dev/zero (reads without end), and a sparse regular file far larger than any
// real one that takes no room on the disk.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace OddFiles {

inline bool MakeFifo(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool LinkToZero(const QString& path) {
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// A regular file that starts with head and is size bytes long, the rest a hole.
inline bool MakeSparse(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(size);
}

// Runs read, which must not wait on the FIFO at fifo: false when it still waits after a few
// seconds (the FIFO is then given a writer that ends at once, so that read returns).
inline bool ReturnsWithoutWaiting(const QString& fifo, const std::function<void()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY);
    if (writer >= 0)
        ::close(writer);
    done.get();
    return false;
}

} // namespace OddFiles
