/*
 * Runs a child process and turns its output stream into reply callbacks and Event signals. Send
 * queues a Pending entry and writes a frame; Pump, run by readyRead or by the wait loop in
 * Request, decodes what came back and settles the front of the queue. Failures of the process, the
 * stream or a deadline meet in Lose, which sets lost_ and so keeps IsRunning false until the next
 * Start. Callbacks run from inside Pump and Lose and may change the queue or process_, so both are
 * looked at afresh after one.
 */
#include "EmbedClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTimer>
#include <memory>
#include <optional>

EmbedClient::EmbedClient(QObject* parent) : QObject(parent), watchdog_(new QTimer(this)) {
    // A missed deadline is noticed up to about 100 ms late when only the timer watches. Send
    // starts the timer, and CheckDeadline stops it once nothing is pending.
    watchdog_->setInterval(100);
    connect(watchdog_, &QTimer::timeout, this, &EmbedClient::CheckDeadline);
}

EmbedClient::~EmbedClient() {
    Stop(2000);
}

// A path from the environment is taken as it is, unchecked. When nothing is found the bare name is
// returned, so the failure shows up in Start, not here.
QString EmbedClient::DefaultProgram() {
    const QString given = qEnvironmentVariable("PUZZLE_PROGRAM");
    if (!given.isEmpty())
        return given;
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {here.filePath(QStringLiteral("puzzle")), here.filePath(QStringLiteral("../../puzzle/puzzle"))}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("puzzle"));
    return onPath.isEmpty() ? QStringLiteral("puzzle") : onPath;
}

qint64 EmbedClient::ServerProcessId() const {
    return process_ ? process_->processId() : 0;
}

bool EmbedClient::Start(const QString& program, const QProcessEnvironment& environment) {
    Stop(2000);
    // Must follow Stop, which leaves lost_ set. nextId_ is not reset: ids go on counting across
    // restarts.
    lost_ = false;
    error_.clear();
    reader_ = EmbedFrameReader();
    pending_.clear();
    process_ = new QProcess(this);
    process_->setProcessEnvironment(environment);
    // The server's own complaints (and Qt's) go where ours go.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &EmbedClient::Pump);
    connect(process_, &QProcess::finished, this, [this] { Lose(QStringLiteral("the puzzle editor ended")); });
    // Other process errors are left alone here; a crash arrives through finished.
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            Lose(QStringLiteral("the puzzle editor could not be started"));
    });
    process_->start(program, {QStringLiteral("-Embedding")});
    if (!process_->waitForStarted(10000)) {
        // Covers the timeout; if errorOccurred has already reported the failure, this call does
        // nothing and the first text stays.
        Lose(QStringLiteral("the puzzle editor could not be started (%1)").arg(program));
        return false;
    }
    const EmbedMessage hello = Request(QStringLiteral("hello"), {{QStringLiteral("protocol"), 1}});
    if (!Ok(hello)) {
        error_ = Message(hello);
        return false;
    }
    hello_ = hello.header;
    return true;
}

// Has the shape of a refused reply from the server, so handlers need only one test, Ok.
EmbedMessage EmbedClient::Failure(const QString& name, const QString& why) {
    return EmbedMessage(QJsonObject{{QStringLiteral("reply"), name},
                                    {QStringLiteral("ok"), false},
                                    {QStringLiteral("error"), QStringLiteral("connection")},
                                    {QStringLiteral("message"), why}});
}

void EmbedClient::Lose(const QString& why) {
    if (lost_)
        return;
    // Set before any signal or handler runs, so a Send made from one of them is refused and adds
    // nothing to the queue FailPending is emptying. It also makes the finished signal that follows
    // a kill a no-op.
    lost_ = true;
    if (error_.isEmpty())
        error_ = why;
    watchdog_->stop();
    Q_EMIT Lost(why);
    FailPending();
}

void EmbedClient::FailPending() {
    // Every request under way gets its failure, in order; handlers see the client lost.
    while (!pending_.empty()) {
        // Taken off the queue before its handler runs, since the handler may change the queue.
        Pending failed = std::move(pending_.front());
        pending_.pop_front();
        if (failed.onReply)
            failed.onReply(Failure(failed.name, error_));
    }
}

void EmbedClient::CheckDeadline() {
    if (pending_.empty()) {
        watchdog_->stop();
        return;
    }
    // Replies come in order: only the oldest request can be overdue first.
    if (pending_.front().deadline.hasExpired()) {
        Lose(QStringLiteral("the puzzle editor did not answer"));
        // Lose has run handlers by now, and one of them may have called Stop, which clears
        // process_.
        if (process_)
            process_->kill();
    }
}

void EmbedClient::Pump() {
    if (!process_)
        return;
    reader_.Feed(process_->readAllStandardOutput());
    EmbedMessage message;
    for (;;) {
        switch (reader_.Next(message)) {
        case EmbedFrameReader::Result::Message:
            if (message.header.contains(QStringLiteral("reply"))) {
                // In order: the reply of the oldest request under way (one sent with Post has
                // id 0 and no entry).
                const qint64 id = message.Integer("id");
                // Sent ids start at 1, so a reply with id 0 never matches. After Send (1), Post
                // (0), Send (2), the replies 1, 0, 2 settle the first entry, skip one, then settle
                // the second.
                if (pending_.empty() || pending_.front().id != id)
                    continue;
                Pending done = std::move(pending_.front());
                pending_.pop_front();
                if (done.onReply)
                    done.onReply(message);
            } else {
                Q_EMIT Event(message);
            }
            continue;
        case EmbedFrameReader::Result::NeedMore:
            return;
        case EmbedFrameReader::Result::Error:
            Lose(QStringLiteral("the puzzle editor sent something unreadable: %1").arg(reader_.ErrorText()));
            if (process_)
                process_->kill();
            return;
        }
    }
}

bool EmbedClient::Post(const QString& name, QJsonObject fields) {
    if (!IsRunning())
        return false;
    fields.insert(QStringLiteral("request"), name);
    fields.insert(QStringLiteral("id"), 0);
    const QByteArray frame = EmbedMessage(fields).Encode();
    // True means the whole frame was accepted for writing, not that the server has read it.
    return !frame.isEmpty() && process_->write(frame) == frame.size();
}

bool EmbedClient::Send(const QString& name, QJsonObject fields, Parts parts, ReplyHandler onReply,
                       int timeoutMs) {
    auto fail = [this, name, onReply](const QString& why) {
        // Later, as a reply would come: the caller is not called back from inside its own call.
        if (onReply)
            QTimer::singleShot(0, this, [onReply, reply = Failure(name, why)] { onReply(reply); });
    };
    if (!IsRunning()) {
        fail(error_.isEmpty() ? QStringLiteral("the puzzle editor is not running") : error_);
        return false;
    }
    const qint64 id = nextId_++;
    fields.insert(QStringLiteral("request"), name);
    fields.insert(QStringLiteral("id"), id);
    EmbedMessage request(fields);
    request.parts = std::move(parts);
    const QByteArray frame = request.Encode();
    // An empty frame means encoding failed. Nothing was queued or written, and the unused id does
    // no harm because ids are only compared for equality.
    if (frame.isEmpty()) {
        fail(QStringLiteral("the request is too large"));
        return false;
    }
    // Queued in the same order as the frames are written, which is what lets Pump look at the
    // front entry only.
    pending_.push_back(Pending{id, name, std::move(onReply), QDeadlineTimer(timeoutMs)});
    process_->write(frame);
    // Starting a running timer would begin its interval again, so frequent requests could keep
    // putting off the check.
    if (!watchdog_->isActive())
        watchdog_->start();
    return true;
}

EmbedMessage EmbedClient::Request(const QString& name, QJsonObject fields, Parts parts, int timeoutMs) {
    if (!IsRunning())
        return Failure(name, error_.isEmpty() ? QStringLiteral("the puzzle editor is not running") : error_);
    // Shared with the handler, which can outlive this call: when Send fails, its delayed failure
    // still writes here after Request has returned.
    auto result = std::make_shared<std::optional<EmbedMessage>>();
    // A request that cannot be sent has its failure delivered by the event loop, which this wait
    // does not run: it is answered here instead.
    if (!Send(
            name, std::move(fields), std::move(parts), [result](const EmbedMessage& reply) { *result = reply; },
            timeoutMs))
        return Failure(name, QStringLiteral("the request could not be sent"));
    QDeadlineTimer deadline(timeoutMs);
    while (!result->has_value()) {
        Pump();
        if (result->has_value())
            break;
        CheckDeadline();
        if (lost_ || !process_) {
            FailPending();
            break;
        }
        process_->waitForBytesWritten(0);
        // Waits in slices so that CheckDeadline gets its turn: 20000 ms left gives 100, 40 left
        // gives 40, and an expired deadline gives 1.
        process_->waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
        if (process_ && process_->state() == QProcess::NotRunning) {
            Pump();
            if (!result->has_value())
                Lose(QStringLiteral("the puzzle editor ended"));
        }
    }
    return result->has_value() ? **result : Failure(name, error_);
}

// Asks first, then forces: quit, end of input, up to timeoutMs of waiting, then kill and up to
// 2000 ms more. Stop(2000) can thus block for about 4 seconds.
void EmbedClient::Stop(int timeoutMs) {
    if (!process_)
        return;
    QProcess* process = process_;
    if (process->state() != QProcess::NotRunning) {
        if (!lost_)
            Post(QStringLiteral("quit"));
        // The end asked for is no loss to report.
        lost_ = true;
        process->closeWriteChannel();
        if (!process->waitForFinished(timeoutMs)) {
            process->kill();
            process->waitForFinished(2000);
        }
    }
    // Replies and events that arrived before the end are still delivered; only requests left after
    // this are dropped.
    Pump();
    lost_ = true;
    // The end was asked for: the requests still under way are dropped, not failed.
    pending_.clear();
    watchdog_->stop();
    // Cut off before the delete, so that no signal from the dying process reaches this object.
    process->disconnect(this);
    process_ = nullptr;
    delete process;
}
