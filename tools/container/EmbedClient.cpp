/*
 * Runs the puzzle editor as a child process and exchanges framed messages with it over its
 * standard input and output. Start launches the program and greets it; Request writes one frame
 * and loops until the reply with its id turns up. Pump takes in all output, whether the loop or a
 * Qt signal calls it: replies go into a map by id, everything else leaves as an Event. A lost
 * connection goes through Lose, which sets the flag that makes IsRunning false until the next
 * Start.
 */
#include "EmbedClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

EmbedClient::EmbedClient(QObject* parent) : QObject(parent) {}

EmbedClient::~EmbedClient() {
    Stop(2000);
}

// A value from the environment is returned unchecked, while the two nearby candidates must be
// executable files. The bare name is the last resort, so the result is never empty.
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
    // Stop leaves lost_ set, so it has to run before the flag and the other state are reset.
    // nextId_ is not reset, so ids go on rising from one server to the next.
    Stop(2000);
    lost_ = false;
    error_.clear();
    reader_ = EmbedFrameReader();
    replies_.clear();
    process_ = new QProcess(this);
    process_->setProcessEnvironment(environment);
    // The server's own complaints (and Qt's) go where ours go.
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &EmbedClient::Pump);
    connect(process_, &QProcess::finished, this, [this] { Lose(QStringLiteral("the puzzle editor ended")); });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart)
            Lose(QStringLiteral("the puzzle editor could not be started"));
    });
    process_->start(program, {QStringLiteral("-Embedding")});
    if (!process_->waitForStarted(10000)) {
        Lose(QStringLiteral("the puzzle editor could not be started (%1)").arg(program));
        return false;
    }
    const EmbedMessage hello = Request(QStringLiteral("hello"), {{QStringLiteral("protocol"), 1}});
    if (!Ok(hello)) {
        // A refusal by the server and a failure made by Failure both carry their text in
        // "message", so one line serves both.
        error_ = Message(hello);
        return false;
    }
    hello_ = hello.header;
    return true;
}

EmbedMessage EmbedClient::Failure(const QString& name, const QString& why) {
    return EmbedMessage(QJsonObject{{QStringLiteral("reply"), name},
                                    {QStringLiteral("ok"), false},
                                    {QStringLiteral("error"), QStringLiteral("connection")},
                                    {QStringLiteral("message"), why}});
}

void EmbedClient::Lose(const QString& why) {
    // Several paths can report the same end, such as a kill followed by the finished signal; only
    // the first gets through. The flag is set before the signal, so handlers already see IsRunning
    // as false.
    if (lost_)
        return;
    lost_ = true;
    if (error_.isEmpty())
        error_ = why;
    Q_EMIT Lost(why);
}

void EmbedClient::Pump() {
    if (!process_)
        return;
    reader_.Feed(process_->readAllStandardOutput());
    EmbedMessage message;
    for (;;) {
        switch (reader_.Next(message)) {
        case EmbedFrameReader::Result::Message:
            if (message.header.contains(QStringLiteral("reply")))
                replies_[message.Integer("id")] = message;
            else
                Q_EMIT Event(message);
            continue;
        case EmbedFrameReader::Result::NeedMore:
            return;
        case EmbedFrameReader::Result::Error:
            Lose(QStringLiteral("the puzzle editor sent something unreadable: %1").arg(reader_.ErrorText()));
            // Handlers of Lost run inside Lose and may have called Stop, which clears process_.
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
    // Request numbers its calls from 1, so a reply carrying id 0 never matches a waiting call.
    fields.insert(QStringLiteral("id"), 0);
    const QByteArray frame = EmbedMessage(fields).Encode();
    return !frame.isEmpty() && process_->write(frame) == frame.size();
}

EmbedMessage EmbedClient::Request(const QString& name, QJsonObject fields,
                                  std::vector<std::pair<QString, QByteArray>> parts, int timeoutMs) {
    if (!IsRunning())
        return Failure(name, error_.isEmpty() ? QStringLiteral("the puzzle editor is not running") : error_);
    const qint64 id = nextId_++;
    fields.insert(QStringLiteral("request"), name);
    fields.insert(QStringLiteral("id"), id);
    EmbedMessage request(fields);
    request.parts = std::move(parts);
    const QByteArray frame = request.Encode();
    if (frame.isEmpty())
        return Failure(name, QStringLiteral("the request is too large"));
    process_->write(frame);
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Pump();
        auto it = replies_.find(id);
        // The map is searched before lost_ is looked at, so a reply that came just before the
        // connection ended is still returned.
        if (it != replies_.end()) {
            EmbedMessage reply = it->second;
            replies_.erase(it);
            return reply;
        }
        if (lost_ || !process_)
            return Failure(name, error_);
        if (deadline.hasExpired()) {
            Lose(QStringLiteral("the puzzle editor did not answer"));
            process_->kill();
            return Failure(name, error_);
        }
        process_->waitForBytesWritten(0);
        // Waits in slices of 1 to 200 ms: with 20000 ms left it waits at most 200, with 50 left at
        // most 50. Each turn then checks the map, the connection and the deadline again.
        process_->waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 200)));
        if (process_->state() == QProcess::NotRunning) {
            // The server may have answered and then ended, so the rest of its output is read
            // before the request is given up.
            Pump();
            if (replies_.count(id) == 0)
                Lose(QStringLiteral("the puzzle editor ended"));
        }
    }
}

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
    // Delivers output still buffered at the end; process_ must still be set here, or Pump would
    // return at once.
    Pump();
    lost_ = true;
    process->disconnect(this);
    process_ = nullptr;
    delete process;
}
