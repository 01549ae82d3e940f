/*
 * Writes requests as encoded frames to a non-blocking socket and sorts what comes back: replies by
 * request id, events in arrival order. Attach has to come first. Request, WaitForEvent and Run
 * then take turns between the application's event loop and Pump, which reads and sorts, because
 * the server runs on the same thread and a blocking call would stop both. An event that arrives
 * during a Request stays in events for a later WaitForEvent.
 */
#pragma once
// A scripted container in the test process: one end of a socket pair whose other end is the
// server's connection. Waiting for a reply or an event lets the server's event loop run.
#include "embed/EmbedFrameReader.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <map>
#include <optional>
#include <unistd.h>

class SocketContainer {
public:
    ~SocketContainer() { Close(); }

    void Attach(int fd) {
        fd_ = fd;
        // The flags already set are read first and kept. Without O_NONBLOCK the read in Pump would
        // hang as soon as the socket ran dry.
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) | O_NONBLOCK);
    }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        // With -1 here, the destructor closes nothing after an explicit Close, and Pump reads
        // nothing.
        fd_ = -1;
    }

    EmbedMessage Request(const QString& name, QJsonObject fields = {},
                         std::vector<std::pair<QString, QByteArray>> parts = {}, int msecs = 10000) {
        const qint64 id = nextId_++;
        fields.insert("request", name);
        fields.insert("id", id);
        EmbedMessage request(fields);
        request.parts = std::move(parts);
        const QByteArray frame = request.Encode();
        for (qsizetype done = 0; done < frame.size();) {
            const ssize_t n = ::write(fd_, frame.constData() + done, size_t(frame.size() - done));
            if (n > 0)
                done += n;
            else if (errno == EAGAIN)
                Run(10);
            else
                return {};
        }
        QDeadlineTimer deadline(msecs);
        while (!deadline.hasExpired()) {
            Pump();
            if (auto it = replies_.find(id); it != replies_.end()) {
                EmbedMessage reply = it->second;
                replies_.erase(it);
                return reply;
            }
            Run(10);
        }
        // Out of time: the caller gets an empty message. A reply that comes later stays in
        // replies_ under an id that no other request uses.
        return {};
    }

    // The next event of that name for that object (0: any), dropping others before it.
    std::optional<EmbedMessage> WaitForEvent(const QString& name, int object = 0, int msecs = 10000) {
        QDeadlineTimer deadline(msecs);
        for (;;) {
            Pump();
            while (!events.empty()) {
                EmbedMessage e = events.front();
                events.pop_front();
                if (e.String("event") == name && (object == 0 || e.Integer("object") == object))
                    return e;
            }
            if (deadline.hasExpired())
                return std::nullopt;
            Run(10);
        }
    }

    // Lets the server work for msecs, collecting what it sends.
    void Run(int msecs) {
        QDeadlineTimer deadline(msecs);
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            Pump();
        } while (!deadline.hasExpired());
    }

    std::deque<EmbedMessage> events;

private:
    void Pump() {
        char buffer[65536];
        for (;;) {
            const ssize_t n = fd_ < 0 ? -1 : ::read(fd_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            reader_.Feed(QByteArray(buffer, int(n)));
        }
        EmbedMessage m;
        while (reader_.Next(m) == EmbedFrameReader::Result::Message) {
            if (m.header.contains("reply"))
                replies_[m.Integer("id")] = m;
            else
                events.push_back(m);
        }
    }

    int fd_ = -1;
    qint64 nextId_ = 1;
    EmbedFrameReader reader_;
    std::map<qint64, EmbedMessage> replies_;
};
