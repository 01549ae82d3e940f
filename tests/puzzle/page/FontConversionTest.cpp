/*
 * Checks the way from a font confirmed in the chooser to a stored record, and back to the font the
 * chooser is offered next. Records hold heights as negative whole points, while the chooser may
 * give points or pixels, so the screen's dpi enters in both directions.
 */
#include "page/FontConversion.h"

#include <gtest/gtest.h>

TEST(FontConversion, ChosenHeightsBecomePointsAtTheScreenResolution) {
    struct Case {
        double pointSize; // 0: use pixels
        int pixels;
        int dpi;
        int32_t stored;
    };
    // At 96 dpi 16 pixels are 16 * 72 / 96 = 12 points, and 13 pixels are 9.75, stored as -10. The
    // height is an integer, so 8.5 points can't be kept and becomes -8.
    const Case cases[] = {
        {12, 0, 96, -12},  {0, 16, 96, -12},  {10, 0, 96, -10}, {0, 13, 96, -10},
        {12, 0, 120, -12}, {0, 50, 120, -30}, {8.5, 0, 96, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointSize << "pt " << c.pixels << "px at " << c.dpi);
        QFont f(QStringLiteral("Liberation Sans"));
        if (c.pointSize > 0)
            f.setPointSizeF(c.pointSize);
        else
            f.setPixelSize(c.pixels);
        const FontRecord r = RecordFromChosenFont(f, c.dpi, FontRecord::Default());
        EXPECT_EQ(r.height, c.stored);
        // Offered again, the chooser sees the same size it confirmed (to the nearest pixel).
        EXPECT_EQ(ChooserFontFromRecord(r, c.dpi).pixelSize(), -FontRecord::PointsToDevice(c.stored, c.dpi));
    }
}

TEST(FontConversion, KeepsWhatTheChooserDoesNotCarry) {
    FontRecord base = FontRecord::Default();
    base.escapement = 900;
    base.orientation = 900;
    base.charSet = 2;
    base.width = 7;
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(14);
    f.setUnderline(true);
    f.setStrikeOut(true);
    const FontRecord r = RecordFromChosenFont(f, 96, base);
    EXPECT_EQ(r.escapement, 900);
    EXPECT_EQ(r.orientation, 900);
    EXPECT_EQ(r.charSet, 2);
    // Unlike the fields above, the base's width of 7 is not kept but reset to 0.
    EXPECT_EQ(r.width, 0);
    EXPECT_EQ(r.weight, 400);
    EXPECT_EQ(r.underline, 1);
    EXPECT_EQ(r.strikeOut, 1);
    EXPECT_EQ(r.italic, 0);
    EXPECT_EQ(r.pitchAndFamily, 0x22); // same face: its family bits stay
    EXPECT_EQ(r.FaceName(), "Arial");
}

// A size beyond any surface becomes the largest height they realise, not a wrapped integer.
TEST(FontConversion, HugeChosenSizesAreHeldToWhatSurfacesRealise) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(1e12);
    const FontRecord r = RecordFromChosenFont(f, 96, FontRecord::Default());
    // The limit is in device units, so it is converted to points at the same 96 dpi before
    // comparing.
    EXPECT_EQ(r.height, FontRecord::DeviceToPoints(-FontRecord::kMaxDeviceSize, 96));
}
