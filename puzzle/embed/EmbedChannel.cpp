/*
 * Moves framed messages over non-blocking descriptors, driven by socket notifiers. Incoming bytes
 * go through reader_ and leave as MessageReceived; Send appends to out_ and writes at once,
 * leaving the rest to OnWritable. Failures on either side end in Break, which stops both
 * directions.
 */
#include "embed/EmbedChannel.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
void SetNonBlocking(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}
} // namespace

EmbedChannel::EmbedChannel(int readFd, int writeFd, QObject* parent)
    : QObject(parent), readFd_(readFd), writeFd_(writeFd) {
    // A container that goes away must end in a write error, not in the signal that kills the program.
    std::signal(SIGPIPE, SIG_IGN);
    // The read loop can run until nothing is left only because an empty descriptor returns EAGAIN
    // instead of waiting.
    SetNonBlocking(readFd_);
    SetNonBlocking(writeFd_);
    readNotifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(readNotifier_, &QSocketNotifier::activated, this, &EmbedChannel::OnReadable);
    writeNotifier_ = new QSocketNotifier(writeFd_, QSocketNotifier::Write, this);
    // A descriptor with room is ready nearly all the time, so this notifier runs only while out_
    // holds bytes.
    writeNotifier_->setEnabled(false);
    connect(writeNotifier_, &QSocketNotifier::activated, this, &EmbedChannel::OnWritable);
}

EmbedChannel::~EmbedChannel() {
    // The notifiers go first, so that they never watch a closed descriptor.
    delete readNotifier_;
    delete writeNotifier_;
    ::close(readFd_);
    if (writeFd_ != readFd_)
        ::close(writeFd_);
}

// The first reason wins. The state is complete before the signal, so a handler already sees
// IsBroken() and a Send from it fails.
void EmbedChannel::Break(const QString& reason) {
    if (broken_)
        return;
    broken_ = true;
    reason_ = reason;
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    out_.clear();
    Q_EMIT Broken(reason);
}

void EmbedChannel::OnReadable() {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
        if (n > 0) {
            reader_.Feed(QByteArray(buffer, int(n)));
            // A short read means the descriptor is empty for now; later bytes wake the notifier
            // again.
            if (n < ssize_t(sizeof buffer))
                break;
            continue;
        }
        if (n == 0) {
            // Messages that arrived complete before the end are still served.
            EmbedMessage message;
            while (!broken_ && reader_.Next(message) == EmbedFrameReader::Result::Message)
                Q_EMIT MessageReceived(message);
            Break(QStringLiteral("the container closed the connection"));
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        Break(QStringLiteral("reading failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return;
    }
    EmbedMessage message;
    // A handler may break the connection (or delete nothing else): check after each message.
    while (!broken_) {
        switch (reader_.Next(message)) {
        case EmbedFrameReader::Result::Message:
            Q_EMIT MessageReceived(message);
            continue;
        case EmbedFrameReader::Result::NeedMore:
            return;
        case EmbedFrameReader::Result::Error:
            Break(reader_.ErrorText());
            return;
        }
    }
}

// True means the channel still works, not that the queue is empty: a full pipe leaves its bytes in
// out_.
bool EmbedChannel::WriteSome() {
    while (!out_.isEmpty()) {
        const ssize_t n = ::write(writeFd_, out_.constData(), size_t(out_.size()));
        if (n > 0) {
            // A write may take only a part: of 10 bytes with 4 taken, the last 6 stay queued in
            // order.
            out_.remove(0, qsizetype(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        Break(QStringLiteral("writing failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    return true;
}

void EmbedChannel::OnWritable() {
    if (WriteSome())
        writeNotifier_->setEnabled(!out_.isEmpty());
}

// True means queued, perhaps not yet written. If the write fails, Broken is emitted before this
// returns false.
bool EmbedChannel::Send(const EmbedMessage& message) {
    if (broken_)
        return false;
    const QByteArray frame = message.Encode();
    if (frame.isEmpty())
        return false;
    out_.append(frame);
    if (!WriteSome())
        return false;
    writeNotifier_->setEnabled(!out_.isEmpty());
    return true;
}

// Waits with poll instead of the event loop, so no incoming messages are handled meanwhile.
bool EmbedChannel::Flush(int msecs) {
    QDeadlineTimer deadline(msecs);
    while (!broken_ && !out_.isEmpty()) {
        pollfd p{writeFd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready <= 0 || deadline.hasExpired())
            break;
        if (!WriteSome())
            return false;
    }
    // What the deadline left behind is still written later by OnWritable.
    writeNotifier_->setEnabled(!broken_ && !out_.isEmpty());
    return !broken_ && out_.isEmpty();
}
