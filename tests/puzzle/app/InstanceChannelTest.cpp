// The hand-over socket between starts of the editor: a live instance keeps it, a dead one's is
// taken over, and a message that is too long or never ends is dropped.
#include "app/InstanceChannel.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
class InstanceChannelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The socket beside the settings file, in this test's own folder.
        runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        if (!runtime.isNull())
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    QString Profile() const { return dir.filePath("puzzle.INI"); }

    // Hands path over from another thread, as a later start does, while this one serves.
    bool HandOverFromElsewhere(const QString& path) {
        std::atomic<bool> finished{false};
        bool handed = false;
        std::thread later([&] {
            handed = InstanceChannel(Profile()).HandOver(path);
            finished = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return finished.load(); }, 10000));
        later.join();
        return handed;
    }

    // A client that connects, sends bytes and says no more; true when the channel then closed
    // the connection without an answer.
    bool DroppedAfterSending(const InstanceChannel& channel, const QByteArray& bytes, int waitMs) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(channel.Name());
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return false;
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
            if (n > 0)
                sent += n;
            else if (errno == EPIPE || errno == ECONNRESET)
                break;
            else
                QTest::qWait(5);
        }
        QByteArray answer;
        bool closed = false;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                char buffer[64];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0)
                    answer.append(buffer, qsizetype(n));
                closed = n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
                return closed;
            },
            waitMs));
        ::close(fd);
        return closed && answer.isEmpty();
    }

    QTemporaryDir dir;
    QByteArray runtime;
};
} // namespace

// A second start without a file must not take the socket from the running one, not even for a
// while: every later hand-over still reaches the first.
TEST_F(InstanceChannelTest, ALiveChannelIsNeverTakenOver) {
    InstanceChannel first(Profile());
    ASSERT_TRUE(first.Listen());
    QSignalSpy requested(&first, &InstanceChannel::OpenRequested);
    {
        InstanceChannel second(Profile());
        EXPECT_FALSE(second.Listen());
        EXPECT_TRUE(HandOverFromElsewhere(dir.filePath("one.pzl")));
    }
    EXPECT_TRUE(HandOverFromElsewhere(dir.filePath("two.pzl")));
    ASSERT_EQ(requested.size(), 2);
    EXPECT_EQ(requested[0][0].toString(), dir.filePath("one.pzl"));
    EXPECT_EQ(requested[1][0].toString(), dir.filePath("two.pzl"));
}

// What a program killed while it listened leaves behind (its socket, its lock file) is taken over
// by the next start. The owner here is another process, killed outright.
TEST_F(InstanceChannelTest, TheSocketOfAKilledOwnerIsTakenOver) {
    const QString name = InstanceChannel(Profile()).Name();
    const QByteArray socketName = QFile::encodeName(name);
    const QByteArray lockName = QFile::encodeName(name + QStringLiteral(".lock"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t owner = ::fork();
    ASSERT_GE(owner, 0);
    if (owner == 0) {
        // Only plain system calls in the child: lock, bind, listen, and wait to be killed.
        const int lock = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (lock < 0 || ::flock(lock, LOCK_EX) != 0)
            ::_exit(1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketName.constData(), size_t(socketName.size()));
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, 4) != 0)
            ::_exit(1);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    {
        InstanceChannel meanwhile(Profile());
        EXPECT_FALSE(meanwhile.Listen()) << "the owner is alive";
    }
    ::kill(owner, SIGKILL);
    ::waitpid(owner, nullptr, 0);
    ASSERT_TRUE(QFile::exists(name)) << "the killed owner left its socket";

    InstanceChannel next(Profile());
    ASSERT_TRUE(next.Listen());
    QSignalSpy requested(&next, &InstanceChannel::OpenRequested);
    EXPECT_TRUE(HandOverFromElsewhere(dir.filePath("cats.pzl")));
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].toString(), dir.filePath("cats.pzl"));
}

// A message must be one path and its end, soon: one without an end within the time allowed, or
// longer than any path, is dropped without an answer and opens nothing.
TEST_F(InstanceChannelTest, ALongOrEndlessMessageIsDropped) {
    InstanceChannel channel(Profile());
    channel.SetMessageTimeout(300);
    ASSERT_TRUE(channel.Listen());
    QSignalSpy requested(&channel, &InstanceChannel::OpenRequested);
    EXPECT_TRUE(DroppedAfterSending(channel, "/tmp/no end in sight", 3000));
    EXPECT_TRUE(DroppedAfterSending(channel, "/" + QByteArray(PATH_MAX, 'a'), 3000));
    EXPECT_TRUE(DroppedAfterSending(channel, "/" + QByteArray(PATH_MAX, 'a') + "\n", 3000));
    EXPECT_TRUE(requested.isEmpty());
    // The longest path there can be still goes through.
    const QString longest = QStringLiteral("/") + QString(PATH_MAX - 2, QLatin1Char('b'));
    EXPECT_TRUE(HandOverFromElsewhere(longest));
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].toString(), longest);
}
