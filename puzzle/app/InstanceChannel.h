#pragma once
// Lets a second start of the program hand its document to the one already running, over a local
// socket only this user can reach. The socket lives in the user's runtime folder (only when it is
// this user's with mode 0700), or beside the settings file, and is named after the settings file,
// so each settings store has its own running instance. Both ends check that the other is of the
// same user (SO_PEERCRED): a start finding another user's socket opens its file itself, and a
// running instance drops connections of other users.
//
// The instance that listens holds a lock on a file beside the socket for as long as it lives, and
// only the holder of that lock ever replaces the socket: a live instance keeps its socket whatever
// later starts do, and the socket of one that was killed is taken over by the next start (the
// lock dies with its process).
#include <QObject>
#include <QString>

#include <climits>

class QLocalServer;
class QLocalSocket;

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // A hand-over message is one path and a line end; anything longer is no path.
    static constexpr int MaxMessageBytes = PATH_MAX;

    explicit InstanceChannel(const QString& profilePath, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket's path.
    const QString& Name() const { return name_; }
    // Gives path to a running instance; false when none answers.
    bool HandOver(const QString& path) const;
    // Starts answering later starts; false when another instance is answering them, or it is
    // not possible (then each start runs alone).
    bool Listen();
    // How long a started message may take to arrive whole before it is dropped.
    void SetMessageTimeout(int milliseconds) { messageTimeoutMs_ = milliseconds; }

    // Whether the other end of a connected local socket runs as this user.
    static bool SameUser(qintptr socket);

Q_SIGNALS:
    void OpenRequested(const QString& path);

private:
    void ReadConnection();
    void ReadMessage(QLocalSocket* socket);

    QString name_;
    QLocalServer* server_ = nullptr;
    int lockFd_ = -1;
    int messageTimeoutMs_ = 3000;
};
