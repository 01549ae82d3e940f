#pragma once
// The server's end of a connection to its container: a pair of inherited file descriptors (the
// program's standard input and output when a container starts it), or one socket for both ways.
// Incoming bytes are cut into messages as they arrive; outgoing messages are queued and written as
// fast as the other side takes them, so the program never blocks on a slow container. A container
// that does not read what it is sent cannot make the queue grow without bound: while more than the
// queue limit waits to be written, no further request is read or served (the container's writes
// then block or fill its pipe); serving resumes once the queue has drained to half the limit. End
// of file, a read or write error or a broken frame marks the connection broken, once.
#include "embed/EmbedFrameReader.h"

#include <QObject>

class QSocketNotifier;

class EmbedChannel : public QObject {
    Q_OBJECT
public:
    // Takes ownership of both descriptors (the same one twice for a socket).
    EmbedChannel(int readFd, int writeFd, QObject* parent = nullptr);
    ~EmbedChannel() override;

    // Queues message; false when the connection is broken or the message is over the limits.
    bool Send(const EmbedMessage& message);
    // Waits up to msecs for the queue to drain; true when everything was written.
    bool Flush(int msecs);
    bool IsBroken() const { return broken_; }
    // Bytes waiting to be written, and the limit above which requests wait.
    qint64 Queued() const { return out_.size() - written_; }
    static constexpr qint64 kDefaultQueueLimit = 32 << 20;
    // Bytes read in one turn before what is complete is served.
    static constexpr qint64 kReadAhead = 1 << 20;
    void SetQueueLimit(qint64 bytes) { queueLimit_ = bytes; }
    const QString& BrokenReason() const { return reason_; }

Q_SIGNALS:
    void MessageReceived(const EmbedMessage& message);
    void Broken(const QString& reason);

private:
    void OnReadable();
    void OnWritable();
    bool WriteSome();
    // Serves the complete requests already read, as long as the queue allows.
    void ServeReceived();
    void UpdateNotifiers();
    // Serving goes on once the queue has drained to half its limit.
    void ResumeIfDrained();
    void Break(const QString& reason);

    int readFd_;
    int writeFd_;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    EmbedFrameReader reader_;
    QByteArray out_;
    qsizetype written_ = 0; // the front of out_ already written
    qint64 queueLimit_ = kDefaultQueueLimit;
    bool held_ = false;  // requests wait for the queue to drain
    bool ended_ = false; // the container closed its end; what was read is still served
    bool broken_ = false;
    QString reason_;
};
