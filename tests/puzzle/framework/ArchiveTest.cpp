/*
 * Checks the byte layout of archived numbers and strings by writing values, comparing the bytes
 * with hexadecimal text, and reading them back. Numbers are fixed in width; a string has a length
 * prefix that grows with it. Reads advance through the data in the order of the writes, and
 * reading beyond the end throws ArchiveEndOfData.
 */
#include "framework/Archive.h"

#include <gtest/gtest.h>

namespace {
// Spaces in the text are skipped, so long values can be grouped.
QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }
} // namespace

TEST(Archive, NumbersAreLittleEndian) {
    ArchiveWriter w;
    w.WriteUInt16(0x1234);
    w.WriteInt32(-2);
    w.WriteByte(7);
    EXPECT_EQ(w.Data(), Hex("3412feffffff07"));
    ArchiveReader r(w.Data());
    EXPECT_EQ(r.ReadUInt16(), 0x1234);
    EXPECT_EQ(r.ReadInt32(), -2);
    EXPECT_EQ(r.ReadByte(), 7);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_THROW(r.ReadByte(), ArchiveEndOfData);
}

TEST(Archive, StringPrefixesByLength) {
    struct Case {
        int length;
        QByteArray prefix;
    };
    // Lengths to 254 take one byte. From 255 an ff leads to 16 bits, and from 65534 a further ffff
    // leads to 32, because fffe there marks 16-bit characters.
    const Case cases[] = {
        {0, Hex("00")},          {5, Hex("05")},           {254, Hex("fe")},
        {255, Hex("ffff00")},    {300, Hex("ff2c01")},     {65533, Hex("fffdff")},
        {65534, Hex("ffffff feff0000")}, {70000, Hex("ffffff70110100")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const QByteArray text(c.length, 'x');
        ArchiveWriter w;
        w.WriteString(text);
        EXPECT_EQ(w.Data().left(c.prefix.size()), c.prefix);
        EXPECT_EQ(w.Data().size(), c.prefix.size() + c.length);
        ArchiveReader r(w.Data());
        EXPECT_EQ(r.ReadString(), text);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Archive, ReadsSixteenBitCharacterStrings) {
    // Marker FF FE FF, then the length 3, then three 16-bit characters (one beyond 8 bits).
    ArchiveReader r(Hex("fffeff03" "4100" "e900" "3401"));
    // 0x00E9 fits in one byte and is kept; 0x0134 does not and becomes a question mark.
    EXPECT_EQ(r.ReadString(), QByteArray("A\xe9?"));
    EXPECT_TRUE(r.AtEnd());
}

TEST(Archive, StringLongerThanTheDataIsEndOfData) {
    ArchiveReader shortText(Hex("0541"));
    EXPECT_THROW(shortText.ReadString(), ArchiveEndOfData);
    // A huge 32-bit length must not allocate: it is refused as end of data.
    ArchiveReader huge(Hex("ffffffffffff7f41"));
    EXPECT_THROW(huge.ReadString(), ArchiveEndOfData);
}
