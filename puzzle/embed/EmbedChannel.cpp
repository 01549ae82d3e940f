#include "embed/EmbedChannel.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QTimer>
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

void EmbedChannel::Break(const QString& reason) {
    if (broken_)
        return;
    broken_ = true;
    reason_ = reason;
    readNotifier_->setEnabled(false);
    writeNotifier_->setEnabled(false);
    out_.clear();
    written_ = 0;
    Q_EMIT Broken(reason);
}

void EmbedChannel::OnReadable() {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(readFd_, buffer, sizeof buffer);
        if (n > 0) {
            reader_.Feed(QByteArray(buffer, int(n)));
            // What is read is served before much more is taken (a large frame comes over several
            // turns), so that requests wait in the pipe, not here.
            if (n < ssize_t(sizeof buffer) || reader_.Pending() > kReadAhead)
                break;
            continue;
        }
        if (n == 0) {
            // Messages that arrived complete before the end are still served.
            ended_ = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        Break(QStringLiteral("reading failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return;
    }
    ServeReceived();
}

void EmbedChannel::ServeReceived() {
    EmbedMessage message;
    // A handler may break the connection (or delete nothing else): check after each message.
    while (!broken_) {
        if (Queued() > queueLimit_) {
            // The container is not reading: wait for it before serving more.
            held_ = true;
            UpdateNotifiers();
            return;
        }
        switch (reader_.Next(message)) {
        case EmbedFrameReader::Result::Message:
            Q_EMIT MessageReceived(message);
            continue;
        case EmbedFrameReader::Result::NeedMore:
            if (ended_)
                Break(QStringLiteral("the container closed the connection"));
            UpdateNotifiers();
            return;
        case EmbedFrameReader::Result::Error:
            Break(reader_.ErrorText());
            return;
        }
    }
}

void EmbedChannel::UpdateNotifiers() {
    if (broken_)
        return;
    readNotifier_->setEnabled(!held_ && !ended_);
    writeNotifier_->setEnabled(Queued() > 0);
}

bool EmbedChannel::WriteSome() {
    while (written_ < out_.size()) {
        const ssize_t n = ::write(writeFd_, out_.constData() + written_, size_t(out_.size() - written_));
        if (n > 0) {
            written_ += qsizetype(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        Break(QStringLiteral("writing failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
        return false;
    }
    // The written front goes in one move now and then, not on every short write.
    if (written_ == out_.size() || written_ > out_.size() / 2) {
        out_.remove(0, written_);
        written_ = 0;
    }
    return true;
}

void EmbedChannel::OnWritable() {
    if (WriteSome())
        ResumeIfDrained();
}

void EmbedChannel::ResumeIfDrained() {
    if (held_ && Queued() <= queueLimit_ / 2) {
        held_ = false;
        // Later, not from inside the notifier: serving may queue and write again.
        QTimer::singleShot(0, this, [this] {
            if (!held_)
                ServeReceived();
        });
    }
    UpdateNotifiers();
}

bool EmbedChannel::Send(const EmbedMessage& message) {
    if (broken_)
        return false;
    const QByteArray frame = message.Encode();
    if (frame.isEmpty())
        return false;
    out_.append(frame);
    if (!WriteSome())
        return false;
    ResumeIfDrained();
    return true;
}

bool EmbedChannel::Flush(int msecs) {
    QDeadlineTimer deadline(msecs);
    while (!broken_ && Queued() > 0) {
        pollfd p{writeFd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, int(std::max<qint64>(0, deadline.remainingTime())));
        if (ready <= 0 || deadline.hasExpired())
            break;
        if (!WriteSome())
            return false;
    }
    ResumeIfDrained();
    return !broken_ && Queued() == 0;
}
