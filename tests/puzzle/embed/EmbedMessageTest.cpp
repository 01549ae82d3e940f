// The frames of the embedding protocol: what is written is read back whole, however the bytes
// arrive, and a broken frame ends the stream instead of being guessed at.
#include "embed/EmbedFrameReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
EmbedMessage Sample() {
    EmbedMessage m(QJsonObject{{"event", "changed"}, {"object", 7}});
    // The explicit length of 8 keeps the zero bytes; without it the array would end after the
    // fifth byte.
    m.AddPart("native", QByteArray("Puzz\x06\0\0\0", 8));
    m.AddPart("picture", QByteArray(100000, 'x'));
    m.AddPart("empty", QByteArray());
    return m;
}

// Builds a frame by hand, so tests can give it contents that do not fit together: 4 bytes of
// magic, the header and body lengths as little-endian 32-bit numbers, then header and body. With
// 12 bytes in front, a header of {} and no body make 14 bytes.
QByteArray Frame(const QByteArray& header, const QByteArray& body, const char* magic = "PZEM") {
    QByteArray frame(magic, 4);
    char sizes[8];
    qToLittleEndian<quint32>(quint32(header.size()), sizes);
    qToLittleEndian<quint32>(quint32(body.size()), sizes + 4);
    frame.append(sizes, 8);
    return frame + header + body;
}
} // namespace

TEST(EmbedMessageTest, AFrameReadsBackWholeWhenItArrivesInPieces) {
    const QByteArray frame = Sample().Encode() + EmbedMessage(QJsonObject{{"reply", "hello"}}).Encode();
    // A piece of 7 bytes ends inside the first frame's 12-byte prefix, and the last size delivers
    // both frames at once.
    for (int piece : {1, 7, 4096, int(frame.size())}) {
        SCOPED_TRACE(piece);
        EmbedFrameReader reader;
        std::vector<EmbedMessage> got;
        for (int at = 0; at < frame.size(); at += piece) {
            reader.Feed(frame.mid(at, piece));
            EmbedMessage m;
            EmbedFrameReader::Result r;
            // One Feed can complete several frames, so the reader is emptied before more bytes go
            // in. The loop must end in NeedMore, since a piece that stops mid-frame is not an
            // error.
            while ((r = reader.Next(m)) == EmbedFrameReader::Result::Message)
                got.push_back(m);
            ASSERT_EQ(r, EmbedFrameReader::Result::NeedMore);
        }
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].String("event"), "changed");
        EXPECT_EQ(got[0].Integer("object"), 7);
        EXPECT_FALSE(got[0].header.contains("parts")); // the list is the reader's business
        ASSERT_EQ(got[0].parts.size(), 3u);
        EXPECT_EQ(got[0].Part("native"), Sample().Part("native"));
        EXPECT_EQ(got[0].Part("picture").size(), 100000);
        // Size alone cannot tell an empty part from a missing one; the flag can.
        bool has = false;
        EXPECT_TRUE(got[0].Part("empty", &has).isEmpty());
        EXPECT_TRUE(has);
        got[0].Part("absent", &has);
        EXPECT_FALSE(has);
        EXPECT_EQ(got[1].String("reply"), "hello");
        EXPECT_EQ(reader.Pending(), 0);
    }
}

TEST(EmbedMessageTest, IntegersAreTakenOnlyWhenWholeAndInRange) {
    // Numbers far beyond any integer type are refused before they are converted (they would be
    // undefined behaviour otherwise).
    const EmbedMessage m(QJsonObject{{"a", 12},
                                     {"b", 1.5},
                                     {"c", "12"},
                                     {"d", 4294967295.0},
                                     {"huge", 1e308},
                                     {"tiny", -1e300},
                                     {"unexact", 9007199254740994.0}});
    EXPECT_EQ(m.Integer("a"), 12);
    EXPECT_EQ(m.Integer("b"), -1);
    EXPECT_EQ(m.Integer("c", 0), 0);
    EXPECT_EQ(m.Integer("d"), 4294967295LL);
    EXPECT_EQ(m.Integer("missing", 5), 5);
    EXPECT_EQ(m.Integer("huge", 5), 5);
    EXPECT_EQ(m.Integer("tiny", 5), 5);
    // This is 2^53 + 2. A double holds it, but beyond 2^53 doubles skip some whole numbers, so the
    // value read might not be the one that was written.
    EXPECT_EQ(m.Integer("unexact", 5), 5);
    qint64 out = 0;
    EXPECT_TRUE(EmbedMessage::WholeNumber(QJsonValue(-7), -7, 7, out));
    EXPECT_EQ(out, -7);
    EXPECT_FALSE(EmbedMessage::WholeNumber(QJsonValue(8), -7, 7, out));
}

TEST(EmbedMessageTest, AMessageOverTheLimitsIsNotWritten) {
    EmbedMessage m(QJsonObject{{"event", "changed"}});
    // One byte over the limit gives an empty result rather than a cut frame, so a caller has to
    // check for that.
    m.AddPart("picture", QByteArray(EmbedMessage::kMaxBody + 1, '\0'));
    EXPECT_TRUE(m.Encode().isEmpty());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BrokenFrame {
    const char* name;
    QByteArray bytes;
};

class BrokenFrameTest : public ::testing::TestWithParam<BrokenFrame> {};

TEST_P(BrokenFrameTest, EndsTheStream) {
    EmbedFrameReader reader;
    reader.Feed(GetParam().bytes);
    EmbedMessage m;
    EXPECT_EQ(reader.Next(m), EmbedFrameReader::Result::Error);
    EXPECT_FALSE(reader.ErrorText().isEmpty());
    // Nothing after a broken frame is read, even a good one.
    reader.Feed(EmbedMessage(QJsonObject{{"reply", "hello"}}).Encode());
    EXPECT_EQ(reader.Next(m), EmbedFrameReader::Result::Error);
}

// Leaves the part entries to the caller, so the list can disagree with the body.
QByteArray PartsHeader(const QJsonArray& parts) {
    return QJsonDocument(QJsonObject{{"event", "changed"}, {"parts", parts}}).toJson(QJsonDocument::Compact);
}

// Gives the 12-byte prefix with nothing behind it. The reader must refuse the lengths themselves,
// because waiting for the data would return NeedMore and not Error.
QByteArray HugeLengths(quint32 header, quint32 body) {
    QByteArray frame("PZEM", 4);
    char sizes[8];
    qToLittleEndian<quint32>(header, sizes);
    qToLittleEndian<quint32>(body, sizes + 4);
    return frame + QByteArray(sizes, 8);
}

// The sizes in the parts list must add up to the body exactly: with the 3-byte body abc, a part of
// 5 reaches past the end and a part of 1 leaves 2 bytes unclaimed. The stray text has only 8
// bytes, so the magic must be checked before the 12-byte prefix is complete.
INSTANTIATE_TEST_SUITE_P(
    Frames, BrokenFrameTest,
    ::testing::Values(
        BrokenFrame{"WrongMagic", Frame("{}", "", "PZEX")},
        // Stray text where a frame should start fails at once, before any length is read.
        BrokenFrame{"Text", QByteArray("Qt: warn")},
        BrokenFrame{"HeaderOverLimit", HugeLengths((1u << 20) + 1, 0)},
        BrokenFrame{"BodyOverLimit", HugeLengths(2, 0xFFFFFFFFu)},
        BrokenFrame{"HeaderNotJson", Frame("{not json", "")}, BrokenFrame{"HeaderAList", Frame("[1,2]", "")},
        BrokenFrame{"PartsNotAList", Frame(R"({"parts":{"name":"a","size":1}})", "x")},
        BrokenFrame{"PartBeyondBody", Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", 5}}}), "abc")},
        BrokenFrame{"PartsShortOfBody", Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", 1}}}), "abc")},
        BrokenFrame{"NegativeSize", Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", -1}}}), "abc")},
        BrokenFrame{"FractionalSize", Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", 1.5}}}), "abc")},
        BrokenFrame{"NamelessPart", Frame(PartsHeader({QJsonObject{{"size", 3}}}), "abc")},
        BrokenFrame{"HugeSize", Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", 1e300}}}), "abc")},
        BrokenFrame{"HugeNegativeSize",
                    Frame(PartsHeader({QJsonObject{{"name", "a"}, {"size", -1e300}}}), "abc")}),
    [](const ::testing::TestParamInfo<BrokenFrame>& info) { return std::string(info.param.name); });
