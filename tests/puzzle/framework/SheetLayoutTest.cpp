// Where a page is cut onto sheets of paper, and how each sheet's part is placed.
#include "framework/SheetLayout.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {
using Cut = SheetLayout::Cut;

// One page and the layout expected for it. Each cut pairs the place where a sheet may end with the
// place where the next one starts: {90, 110} ends the first band at 90 and opens the second at
// 110, leaving out what lies between. The vectors bands and origins run in parallel, one entry for
// each sheet.
struct Case {
    const char* what;
    QSize extent;
    std::vector<Cut> cuts;
    bool centred;
    double scale;
    std::vector<std::pair<int, int>> bands;         // top, bottom
    std::vector<std::pair<double, double>> origins; // where each band puts the page's origin
};

// Sheets with a printable area of 100 by 100 dots.
const Case kCases[] = {
    {"a page that fits is one sheet at the top left", {80, 50}, {{20, 20}}, false, 1, {{0, 50}}, {{0, 0}}},
    {"centred as one block", {80, 51}, {{20, 20}}, true, 1, {{0, 51}}, {{10, 24}}},
    {"cut at the last place that fits",
     {80, 250},
     {{40, 40}, {70, 70}, {95, 95}, {130, 130}, {190, 190}, {230, 230}},
     false,
     1,
     {{0, 95}, {95, 190}, {190, 250}},
     {{0, 0}, {0, -95}, {0, -190}}},
    {"centred: the first sheet as a block, the next ones from the top",
     {80, 250},
     {{40, 40}, {70, 70}, {95, 95}, {130, 130}, {190, 190}, {230, 230}},
     true,
     1,
     {{0, 95}, {95, 190}, {190, 250}},
     {{10, 2}, {10, -95}, {10, -190}}},
    {"a blank line at a cut does not open the next sheet",
     {80, 200},
     {{60, 60}, {90, 110}, {150, 150}},
     false,
     1,
     {{0, 90}, {110, 200}},
     {{0, 0}, {0, -110}}},
    {"a head taller than a sheet scales the whole page",
     {80, 300},
     {{200, 200}, {250, 250}},
     false,
     0.5,
     {{0, 200}, {200, 300}},
     {{0, 0}, {0, -100}}},
    {"a page wider than a sheet is scaled to its width", {200, 50}, {}, true, 0.5, {{0, 50}}, {{0, 37}}},
    {"cuts outside the page or out of order are ignored",
     {80, 150},
     {{0, 0}, {90, 90}, {80, 80}, {150, 150}, {400, 400}},
     false,
     1,
     {{0, 90}, {90, 150}},
     {{0, 0}, {0, -90}}},
};

class SheetLayoutTest : public testing::TestWithParam<Case> {};
} // namespace

TEST_P(SheetLayoutTest, BandsAndPlaces) {
    const Case& c = GetParam();
    SheetLayout::Page page;
    page.extent = c.extent;
    page.width = c.extent.width();
    page.cuts = c.cuts;
    page.centred = c.centred;
    const SheetLayout sheets(page, QSize(100, 100));
    EXPECT_DOUBLE_EQ(sheets.Scale(), c.scale);
    // This has to be an ASSERT, because the loop below indexes c.bands by sheet and a larger count
    // would read past its end.
    ASSERT_EQ(sheets.SheetCount(), int(c.bands.size()));
    for (int i = 0; i < sheets.SheetCount(); ++i) {
        SCOPED_TRACE(i);
        const SheetLayout::Band& b = sheets.BandAt(i);
        EXPECT_EQ(std::pair(b.top, b.bottom), c.bands[size_t(i)]);
        EXPECT_EQ(b.first, i == 0);
        EXPECT_EQ(b.last, i == sheets.SheetCount() - 1);
        // The origin is in sheet dots, after scaling. A band starting at 95 needs the origin at
        // -95 to land at the top, and one starting at 200 at scale 0.5 needs -100. Centring halves
        // the free space and drops the fraction: a 51 high page gets (100 - 51) / 2 = 24.
        EXPECT_EQ(std::pair(b.x, b.y), c.origins[size_t(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SheetLayoutTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

TEST(SheetLayout, ATitleWiderThanThePageStaysOnTheSheet) {
    SheetLayout::Page page;
    page.extent = QSize(60, 50);
    page.width = 90; // the title reaches past the page
    page.centred = true;
    const SheetLayout sheets(page, QSize(100, 100));
    // Centring the 60 wide page alone gives x = (100 - 60) / 2 = 20, but the title would then end
    // at 20 + 90 = 110. Moving left by those 10 dots makes it end exactly at 100.
    EXPECT_EQ(sheets.BandAt(0).x, 10) << "moved left from 20 just enough";
}

TEST(SheetLayout, EachSheetIsClippedToItsBand) {
    SheetLayout::Page page;
    page.extent = QSize(80, 250);
    page.cuts = {{95, 95}, {190, 190}};
    const SheetLayout sheets(page, QSize(100, 100));
    QImage sheet(100, 100, QImage::Format_RGB32);
    QPainter painter(&sheet);
    painter.save();
    sheets.Place(painter, 1);
    // The painter reports its clip in page coordinates, so the expected numbers are the edges of
    // the band and not places on the sheet.
    EXPECT_EQ(painter.clipBoundingRect().top(), 95);
    EXPECT_EQ(painter.clipBoundingRect().bottom(), 190);
    // Drops the clip and placement of sheet 1, so that sheet 2 is placed from the painter's
    // initial state and not on top of them.
    painter.restore();
    sheets.Place(painter, 2);
    EXPECT_EQ(painter.clipBoundingRect().top(), 190);
    EXPECT_GT(painter.clipBoundingRect().bottom(), 1e6) << "the last band reaches down without limit";
}
