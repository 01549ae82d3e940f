#include "app/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char* const kAnswered = "answered";

// The runtime folder is this user's only when it is a folder of this user's that nobody else may
// enter (as the session makes it); any other, another user could listen in it.
bool PrivateFolder(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid() && (st.st_mode & 0777) == 0700;
}

} // namespace

bool InstanceChannel::SameUser(qintptr socket) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return socket >= 0 && ::getsockopt(int(socket), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

InstanceChannel::InstanceChannel(const QString& profilePath, QObject* parent) : QObject(parent) {
    const QFileInfo profile(profilePath);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (PrivateFolder(runtime)) {
        const QByteArray hash =
            QCryptographicHash::hash(profile.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(12);
        name_ = QDir(runtime).filePath(QStringLiteral("puzzle-%1.socket").arg(QString::fromLatin1(hash)));
    } else {
        name_ = QDir(profile.absolutePath()).filePath(profile.completeBaseName() + QStringLiteral(".socket"));
    }
}

InstanceChannel::~InstanceChannel() {
    // The server removes its socket as it closes; only then may another instance take over.
    delete server_;
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

bool InstanceChannel::HandOver(const QString& path) const {
    const QByteArray message = QFileInfo(path).absoluteFilePath().toUtf8() + '\n';
    if (message.size() > MaxMessageBytes)
        return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(1000))
        return false;
    // Only an instance of this user gets the path; another user's socket is no instance at all.
    if (!SameUser(socket.socketDescriptor()))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(2000))
        return false;
    // The running instance answers once it has the whole line.
    socket.waitForReadyRead(2000);
    const bool answered = socket.readAll().startsWith("ok");
    socket.disconnectFromServer();
    return answered;
}

bool InstanceChannel::Listen() {
    if (server_)
        return true;
    // The lock file stays where it is: removing it would let two starts lock two different files.
    const int lock = ::open(QFile::encodeName(name_ + QStringLiteral(".lock")).constData(),
                            O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0)
        return false;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock); // another instance is alive and answering
        return false;
    }
    lockFd_ = lock;
    // With the lock held, a socket found there belongs to an instance that has gone.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::ReadConnection);
    if (server_->listen(name_))
        return true;
    delete server_;
    server_ = nullptr;
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
}

void InstanceChannel::ReadConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!SameUser(socket->socketDescriptor())) {
            socket->abort(); // only this user's later starts hand files over
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadMessage(socket); });
        // A message that does not arrive whole in time is dropped, so that a client that never
        // ends one cannot keep a connection open for ever.
        QTimer::singleShot(messageTimeoutMs_, socket, [socket] {
            if (!socket->property(kAnswered).toBool())
                socket->abort();
        });
    }
}

void InstanceChannel::ReadMessage(QLocalSocket* socket) {
    if (socket->property(kAnswered).toBool())
        return;
    // One line, a path; anything longer than a path can be is refused.
    const QByteArray head = socket->peek(MaxMessageBytes);
    const qsizetype end = head.indexOf('\n');
    if (end < 0) {
        if (head.size() >= MaxMessageBytes)
            socket->abort();
        return;
    }
    socket->read(end + 1);
    socket->setProperty(kAnswered, true);
    const QString path = QString::fromUtf8(head.left(end)).trimmed();
    socket->write("ok\n");
    socket->flush();
    if (!path.isEmpty() && QFileInfo(path).isAbsolute())
        Q_EMIT OpenRequested(path);
}
