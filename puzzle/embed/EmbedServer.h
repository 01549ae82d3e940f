#pragma once
// The connection a container opens when it starts "puzzle -Embedding": the program's standard input
// and output, taken over by the embedding session. Standard output is moved aside first, so that
// nothing else the program might print can get between two messages.
#include <QObject>
#include <memory>

class EmbedChannel;
class EmbedSession;

class EmbedServer : public QObject {
    Q_OBJECT
public:
    explicit EmbedServer(QObject* parent = nullptr);
    ~EmbedServer() override;

    // Takes standard input and output as the connection; false when they are none (a terminal).
    bool ListenOnStandardStreams();
    // Takes readFd and writeFd (owned from now on; one socket may be both).
    void Listen(int readFd, int writeFd);

    EmbedSession* Session() const { return session_.get(); }

private:
    std::unique_ptr<EmbedChannel> channel_;
    std::unique_ptr<EmbedSession> session_;
};
