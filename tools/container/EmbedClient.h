#pragma once
// The container's end of the embedding protocol: starts "puzzle -Embedding", sends requests without
// waiting (each reply, matched in the order of the requests, goes to the handler given with its
// request when it comes) and reports the server's events (changed, saved, closed, deactivated,
// resize) in the order they arrive. A server that does not answer a request within its deadline, or
// goes away, is reported once; the requests under way and every later one then fail with error
// "connection".
#include "embed/EmbedFrameReader.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <deque>
#include <functional>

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

    using Parts = std::vector<std::pair<QString, QByteArray>>;
    using ReplyHandler = std::function<void(const EmbedMessage& reply)>;
    static constexpr int kTimeoutMs = 20000;
    // Sends the request and returns at once; onReply (if any) runs with the reply when it comes, or
    // with a failure ("ok" false, "error" "connection") when the server does not answer within
    // timeoutMs or goes away. Handlers may send further requests. False when the request could not
    // be sent at all (the failure then comes to onReply all the same, as a reply would).
    bool Send(const QString& name, QJsonObject fields = {}, Parts parts = {}, ReplyHandler onReply = {},
              int timeoutMs = kTimeoutMs);
    // Sends the request and waits for its reply (the replies of earlier requests are handled
    // first): for what must be finished before the caller goes on, such as saving a file.
    EmbedMessage Request(const QString& name, QJsonObject fields = {}, Parts parts = {},
                         int timeoutMs = kTimeoutMs);
    // Requests sent whose replies have not come yet.
    int Waiting() const { return int(pending_.size()); }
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
    void CheckDeadline();
    void FailPending();
    static EmbedMessage Failure(const QString& name, const QString& why);

    QProcess* process_ = nullptr;
    EmbedFrameReader reader_;
    struct Pending {
        qint64 id;
        QString name;
        ReplyHandler onReply;
        QDeadlineTimer deadline;
    };
    std::deque<Pending> pending_;
    class QTimer* watchdog_ = nullptr;
    qint64 nextId_ = 1;
    bool lost_ = false;
    QString error_;
    QJsonObject hello_;
};
