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
#include <functional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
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

// The runtime folder is used only when it is this user's alone; any other (one others may write
// to, another user's, a link) gives the socket beside the settings file.
TEST_F(InstanceChannelTest, TheRuntimeFolderIsUsedOnlyWhenItIsTheUsersAlone) {
    const QString runtimeDir = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtimeDir));
    ASSERT_TRUE(QFile::link(runtimeDir, dir.filePath("runtime-link")));
    const QByteArray folder = QFile::encodeName(runtimeDir);
    struct Case {
        const char* what;
        const char* variable;
        mode_t mode;
        uid_t owner; // 0: this user
        bool used;
    } cases[] = {
        {"private", "runtime", 0700, 0, true},
        {"readable by others", "runtime", 0755, 0, false},
        {"sticky and shared", "runtime", 01777, 0, false},
        {"another user's", "runtime", 0700, 4321, false},
        {"a link to a private folder", "runtime-link", 0700, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner != 0 && ::geteuid() != 0)
            continue; // giving the folder away needs root
        ASSERT_EQ(::chmod(folder.constData(), c.mode), 0);
        ASSERT_EQ(::chown(folder.constData(), c.owner ? c.owner : ::geteuid(), gid_t(-1)), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.filePath(QLatin1String(c.variable))));
        const QString name = InstanceChannel(Profile()).Name();
        EXPECT_EQ(name.startsWith(runtimeDir + QLatin1Char('/')), c.used) << name.toStdString();
        if (!c.used) {
            EXPECT_EQ(name, dir.filePath("puzzle.socket"));
        }
    }
    qunsetenv("XDG_RUNTIME_DIR");
}

namespace {
// A child process running as another user (a bare number: the tests run as root) that reports on
// a pipe; it only makes system calls. The event loop goes on while the report is awaited, so that
// a channel under test can serve the child.
class OtherUser {
public:
    explicit OtherUser(const std::function<void(int report)>& body) {
        int ends[2];
        if (::pipe(ends) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            ::alarm(20);
            if (::setgid(4321) == 0 && ::setuid(4321) == 0)
                body(ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        fd_ = ends[0];
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
    }
    ~OtherUser() {
        if (fd_ >= 0)
            ::close(fd_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // What was reported once it holds text, or once the child ended.
    QByteArray WaitFor(const QByteArray& text) {
        static_cast<void>(QTest::qWaitFor(
            [&] {
                char buffer[64];
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0)
                    got_.append(buffer, qsizetype(n));
                return n == 0 || got_.contains(text);
            },
            15000));
        return got_;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    QByteArray got_;
};

sockaddr_un AddressOf(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), size_t(std::min<qsizetype>(name.size(), 100)));
    return address;
}

void Report(int fd, const char* text) {
    static_cast<void>(::write(fd, text, std::strlen(text)));
}
} // namespace

// Another user's socket where the channel looks gets no path (the start then opens the file
// itself), and another user's connection to a running instance is dropped unheard.
TEST_F(InstanceChannelTest, OnlyTheSameUserIsHeardOnEitherSide) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user's process needs root";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString name = InstanceChannel(Profile()).Name();
    {
        // Another user's listener there, which says whether it was sent anything.
        OtherUser listener([&](int report) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = AddressOf(name);
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
                ::chmod(address.sun_path, 0777) != 0 || ::listen(fd, 1) != 0)
                return;
            Report(report, "listening ");
            const int client = ::accept(fd, nullptr, nullptr);
            char byte;
            Report(report, ::read(client, &byte, 1) > 0 ? "sent something" : "sent nothing");
        });
        ASSERT_TRUE(listener.WaitFor("listening").contains("listening"));
        EXPECT_FALSE(HandOverFromElsewhere(dir.filePath("cats.pzl")));
        EXPECT_TRUE(listener.WaitFor("sent").endsWith("sent nothing"));
    }
    QFile::remove(name);

    InstanceChannel channel(Profile());
    ASSERT_TRUE(channel.Listen());
    ASSERT_EQ(::chmod(QFile::encodeName(channel.Name()).constData(), 0777), 0); // let the other user in
    QSignalSpy opened(&channel, &InstanceChannel::OpenRequested);
    OtherUser client([&](int report) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = AddressOf(channel.Name());
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            Report(report, "no connection");
            return;
        }
        const char message[] = "/tmp/planted.pzl\n";
        static_cast<void>(::send(fd, message, sizeof message - 1, MSG_NOSIGNAL));
        char answer[8];
        Report(report, ::read(fd, answer, sizeof answer) > 0 ? "answered" : "dropped");
    });
    EXPECT_EQ(client.WaitFor("d"), "dropped");
    EXPECT_EQ(opened.count(), 0);
}
