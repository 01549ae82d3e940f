#pragma once
// The server's end of a connection to its container: a pair of inherited file descriptors (the
// program's standard input and output when a container starts it), or one socket for both ways.
// Incoming bytes are cut into messages as they arrive; outgoing messages are queued and written as
// fast as the other side takes them, so the program never blocks on a slow container. End of file,
// a read or write error or a broken frame marks the connection broken, once.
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
    const QString& BrokenReason() const { return reason_; }

Q_SIGNALS:
    void MessageReceived(const EmbedMessage& message);
    void Broken(const QString& reason);

private:
    void OnReadable();
    void OnWritable();
    bool WriteSome();
    void Break(const QString& reason);

    int readFd_;
    int writeFd_;
    QSocketNotifier* readNotifier_ = nullptr;
    QSocketNotifier* writeNotifier_ = nullptr;
    EmbedFrameReader reader_;
    QByteArray out_;
    bool broken_ = false;
    QString reason_;
};
