#include "embed/EmbedServer.h"

#include "embed/EmbedChannel.h"
#include "embed/EmbedSession.h"

#include <fcntl.h>
#include <unistd.h>

EmbedServer::EmbedServer(QObject* parent) : QObject(parent) {}

EmbedServer::~EmbedServer() {
    session_.reset();
    channel_.reset();
}

bool EmbedServer::ListenOnStandardStreams() {
    // A person typing at a terminal is no container.
    if (isatty(STDIN_FILENO) || isatty(STDOUT_FILENO))
        return false;
    const int readFd = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int writeFd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (readFd < 0 || writeFd < 0) {
        if (readFd >= 0)
            ::close(readFd);
        if (writeFd >= 0)
            ::close(writeFd);
        return false;
    }
    // From now on standard output is the error stream and standard input reads nothing, so that
    // only the session writes to the container and programs started later do not hold the pipes.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null >= 0) {
        dup2(null, STDIN_FILENO);
        ::close(null);
    }
    Listen(readFd, writeFd);
    return true;
}

void EmbedServer::Listen(int readFd, int writeFd) {
    session_.reset();
    channel_ = std::make_unique<EmbedChannel>(readFd, writeFd);
    session_ = std::make_unique<EmbedSession>(*channel_);
}
