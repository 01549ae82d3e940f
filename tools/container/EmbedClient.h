#pragma once
// The container's end of the embedding protocol: starts "puzzle -Embedding", sends requests and
// waits for their replies, and reports the server's events (changed, saved, closed, deactivated,
// resize) in the order they arrive, also while a request waits. A server that stops answering or
// goes away is reported once; every request after that fails with error "connection".
#include "embed/EmbedFrameReader.h"

#include <QObject>
#include <QProcess>
#include <map>

class EmbedClient : public QObject {
    Q_OBJECT
public:
    explicit EmbedClient(QObject* parent = nullptr);
    ~EmbedClient() override;

    // The server program: $PUZZLE_PROGRAM, else "puzzle" beside this program or in the build tree
    // beside its folder, else "puzzle" on the path.
    static QString DefaultProgram();

    // Starts program -Embedding and greets it; false with ErrorText() when it does not answer.
    bool Start(const QString& program = DefaultProgram(),
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    bool IsRunning() const { return process_ && !lost_; }
    const QString& ErrorText() const { return error_; }
    // The server's greeting (types, formats, whether it has windows).
    const QJsonObject& Hello() const { return hello_; }
    qint64 ServerProcessId() const;

    // Sends the request and waits up to timeoutMs for its reply. A failure that did not come from
    // the server is a reply with "ok" false and "error" "connection".
    EmbedMessage Request(const QString& name, QJsonObject fields = {},
                         std::vector<std::pair<QString, QByteArray>> parts = {}, int timeoutMs = 20000);
    // Sends the request and does not wait; its reply is dropped when it comes.
    bool Post(const QString& name, QJsonObject fields = {});

    // Asks the server to end and waits for it; kills it when it does not.
    void Stop(int timeoutMs = 5000);

    static bool Ok(const EmbedMessage& reply) { return reply.header.value(QStringLiteral("ok")).toBool(); }
    static QString Message(const EmbedMessage& reply) { return reply.String("message"); }

Q_SIGNALS:
    // Handlers must not make requests themselves (they may queue them).
    void Event(const EmbedMessage& event);
    void Lost(const QString& why);

private:
    void Pump();
    void Lose(const QString& why);
    static EmbedMessage Failure(const QString& name, const QString& why);

    QProcess* process_ = nullptr;
    EmbedFrameReader reader_;
    std::map<qint64, EmbedMessage> replies_;
    qint64 nextId_ = 1;
    bool lost_ = false;
    QString error_;
    QJsonObject hello_;
};
