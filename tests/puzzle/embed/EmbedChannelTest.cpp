// The server's end of a connection: a container that stops reading cannot make the server queue
// without bound; serving waits for the queue to drain and then goes on where it stopped.
#include "embed/EmbedChannel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(EmbedChannelTest, RequestsWaitWhileTheQueueIsOverItsLimitAndResumeAsItDrains) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    // One socket is both input and output of the channel. The test plays the container on fds[1]
    // in the same thread, so it must process events for the channel to move data.
    EmbedChannel channel(fds[0], fds[0]);
    constexpr qint64 kLimit = 1 << 20;
    channel.SetQueueLimit(kLimit);
    const QByteArray picture(64 * 1024, 'p');
    int served = 0;
    qint64 mostQueued = 0;
    // The queue is measured right after Send. The limit holds back the next request, not a reply
    // in progress, so one reply may go past it: the bound is 1 MiB plus one 64 KiB picture plus
    // 4096 bytes for the rest of the frame.
    QObject::connect(&channel, &EmbedChannel::MessageReceived, [&](const EmbedMessage& request) {
        ++served;
        EmbedMessage reply(QJsonObject{{"reply", "draw"}, {"id", request.header.value("id")}});
        reply.AddPart("picture", picture);
        channel.Send(reply);
        mostQueued = std::max(mostQueued, channel.Queued());
    });

    // A container that sends many requests and reads nothing.
    constexpr int kRequests = 200;
    QByteArray requests;
    for (int i = 1; i <= kRequests; ++i)
        requests += EmbedMessage(QJsonObject{{"request", "draw"}, {"id", i}}).Encode();
    ASSERT_EQ(::write(fds[1], requests.constData(), size_t(requests.size())), requests.size());
    // No event announces that serving has stopped, so the test allows a fixed half second. The 1
    // MiB queue holds about 16 pictures, far below the 100 requests that the check allows.
    QDeadlineTimer settle(500);
    while (!settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_LT(served, kRequests / 2);
    EXPECT_LE(mostQueued, kLimit + picture.size() + 4096);

    // Reading now lets every request be served, each reply in its order.
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    // Kept outside the loop because a read can end inside a frame, and the reader holds that part
    // until the rest arrives.
    EmbedFrameReader reader;
    int next = 1;
    QDeadlineTimer deadline(20000);
    while (next <= kRequests && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fds[1], buffer, sizeof buffer)) > 0)
            reader.Feed(QByteArray(buffer, int(n)));
        EmbedMessage reply;
        while (reader.Next(reply) == EmbedFrameReader::Result::Message) {
            ASSERT_EQ(reply.Integer("id"), next);
            ++next;
        }
    }
    EXPECT_EQ(next, kRequests + 1);
    EXPECT_EQ(served, kRequests);
    EXPECT_LE(mostQueued, kLimit + picture.size() + 4096);
    EXPECT_FALSE(channel.IsBroken());
    ::close(fds[1]);
}

TEST(EmbedChannelTest, AFrameLargerThanOneReadArrivesWhole) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    EmbedChannel channel(fds[0], fds[0]);
    std::vector<EmbedMessage> got;
    QObject::connect(&channel, &EmbedChannel::MessageReceived,
                     [&](const EmbedMessage& m) { got.push_back(m); });
    EmbedMessage big(QJsonObject{{"request", "load"}, {"id", 1}});
    // Longer than five read-aheads, so the frame has to be put together from several reads. The
    // different first byte makes a shifted start show up in the comparison.
    QByteArray native(5 * EmbedChannel::kReadAhead + 17, 'n');
    native[0] = 'P';
    big.AddPart("native", native);
    const QByteArray frames =
        big.Encode() + EmbedMessage(QJsonObject{{"request", "hello"}, {"id", 2}}).Encode();
    fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK);
    qsizetype sent = 0;
    QDeadlineTimer deadline(20000);
    while (got.size() < 2 && !deadline.hasExpired()) {
        if (sent < frames.size()) {
            // A non-blocking write may take only some of the bytes or none, so sent moves on by
            // what was taken and the next round, after the channel has read, continues from there.
            const ssize_t n = ::write(fds[1], frames.constData() + sent, size_t(frames.size() - sent));
            if (n > 0)
                sent += n;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].Part("native"), native);
    EXPECT_EQ(got[1].String("request"), "hello");
    EXPECT_FALSE(channel.IsBroken());
    ::close(fds[1]);
}
