#include "page/FontRecord.h"
#include "page/PageSettings.h"

#include <gtest/gtest.h>

TEST(FontRecord, DefaultLayoutIsSixtyBytes) {
    const QByteArray b = FontRecord::Default().ToBytes();
    ASSERT_EQ(b.size(), 60);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("f6ffffff"));
    EXPECT_EQ(b.mid(20, 8), QByteArray::fromHex("0000000004000222"));
    EXPECT_EQ(b.mid(28, 6), QByteArray("Arial\0", 6));
    EXPECT_EQ(FontRecord::FromBytes(b), FontRecord::Default());
}

TEST(FontRecord, EveryByteSurvivesARoundTrip) {
    QByteArray raw(60, '\0');
    for (int i = 0; i < 60; ++i)
        raw[i] = char(200 - i);
    EXPECT_EQ(FontRecord::FromBytes(raw).ToBytes(), raw);
}

TEST(FontRecord, PointAndDeviceHeights) {
    struct Case {
        int points, dpi, device;
    };
    const Case cases[] = {{-10, 96, -13}, {-10, 600, -83}, {-12, 96, -16},
                          {-5, 96, -7},   {12, 96, 16},    {-9, 72, -9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " at " << c.dpi);
        EXPECT_EQ(FontRecord::PointsToDevice(c.points, c.dpi), c.device);
    }
    // A 12-point choice comes back as 12 points.
    EXPECT_EQ(FontRecord::DeviceToPoints(-16, 96), -12);
    EXPECT_EQ(FontRecord::DeviceToPoints(-13, 96), -10);
}

TEST(PageSettings, NumberFontIsHalfThePuzzleFont) {
    struct Case {
        int cross, num;
    };
    for (const Case c : {Case{-10, -5}, Case{-11, -5}, Case{-9, -4}, Case{-15, -7}, Case{12, 6}}) {
        SCOPED_TRACE(c.cross);
        PageSettings p;
        p.crossfont.height = c.cross;
        p.crossfont.width = 9;
        p.DeriveNumFont();
        EXPECT_EQ(p.numfont.height, c.num);
        EXPECT_EQ(p.numfont.width, 0);
        EXPECT_EQ(p.numfont.FaceName(), QByteArray("Arial"));
    }
}

TEST(PageSettings, DefaultsOfBothKinds) {
    PageSettings ws;
    ws.ResetWordSearch();
    EXPECT_EQ(ws.GridColour, Colour::Black);
    EXPECT_EQ(ws.PuzzleTextColour, Colour::Red);
    EXPECT_EQ(ws.BackgroundColour, Colour::PaleYellow);
    EXPECT_EQ(ws.ShowBorder, 1);
    EXPECT_TRUE(ws.Title.isEmpty());
    PageSettings xw;
    xw.ResetCrossword();
    EXPECT_EQ(xw.GridColour, Colour::LightGrey);
    EXPECT_EQ(xw.FillBackGround, 1);
    EXPECT_EQ(xw.numfont.height, -5);
    EXPECT_EQ(xw.cluefont, FontRecord::Default());
}
