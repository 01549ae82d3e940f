#include "app/InstanceChannel.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

InstanceChannel::InstanceChannel(const QString& profilePath, QObject* parent) : QObject(parent) {
    const QFileInfo profile(profilePath);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable()) {
        const QByteArray hash =
            QCryptographicHash::hash(profile.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1)
                .toHex()
                .left(12);
        name_ = QDir(runtime).filePath(QStringLiteral("puzzle-%1.socket").arg(QString::fromLatin1(hash)));
    } else {
        name_ = QDir(profile.absolutePath()).filePath(profile.completeBaseName() + QStringLiteral(".socket"));
    }
}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::HandOver(const QString& path) const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(QFileInfo(path).absoluteFilePath().toUtf8() + '\n');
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
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::ReadConnection);
    if (server_->listen(name_))
        return true;
    // A socket left by a program that ended without cleaning up: nobody answers on it.
    QLocalSocket probe;
    probe.connectToServer(name_);
    if (!probe.waitForConnected(300)) {
        QLocalServer::removeServer(name_);
        if (server_->listen(name_))
            return true;
    }
    delete server_;
    server_ = nullptr;
    return false;
}

void InstanceChannel::ReadConnection() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One line, a path; anything longer than a path can be is refused.
            if (socket->bytesAvailable() > 65536) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            const QString path = QString::fromUtf8(socket->readLine()).trimmed();
            socket->write("ok\n");
            socket->flush();
            if (!path.isEmpty() && QFileInfo(path).isAbsolute())
                Q_EMIT OpenRequested(path);
        });
    }
}
