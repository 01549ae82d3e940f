#include "QtPrinters.h"

#include "crossword/CXWordDoc.h"
#include "crossword/CXWordDrawer.h"
#include "page/PainterSurface.h"
#include "puzzle/RecordingSurface.h"

#include <gtest/gtest.h>

#include <QImage>

// RecordingSurface metrics: height 16, maximum width 14, every character 8 wide. So a square is
// 14 * 16 / 10 = 22, numbers sit 22 / 14 = 1 in, letters at (22 - 1 - 14, 22 - 1 - 16) = (7, 5), and
// the pen is 14 / 8 = 1 wide.

namespace {
struct Page {
    CXWordDoc doc;
    Page(int cols, int rows) {
        doc.OnNewDocument(false);
        doc.Grid().Reset(cols, rows);
        doc.Grid().Recompute();
    }
    Page& Box(int c, int r, int len, bool across, const char* answer = "", const char* clue = "") {
        doc.Grid().AppendItem(c, r, len, across);
        doc.Grid().Items[doc.Grid().NoClues - 1].Answer = answer;
        doc.Grid().Items[doc.Grid().NoClues - 1].Clue = clue;
        doc.Grid().Recompute();
        return *this;
    }
};
} // namespace

TEST(CXWordDrawerLayout, ArithmeticWithAndWithoutTitle) {
    Page p(10, 10);
    RecordingSurface s;
    CXWordDrawer& d = p.doc.XWordDrawer();
    d.Layout(s, p.doc.Grid(), p.doc.Page());
    EXPECT_EQ(d.CellSize, 22);
    EXPECT_EQ(d.NumberOffset, 1);
    EXPECT_EQ(d.LetterOffset, (PageSize{7, 5}));
    EXPECT_EQ(d.LineWidth, 1);
    EXPECT_EQ(d.TextGap, 22);
    EXPECT_EQ(d.TitleRect, (PageRect{1, 0, 1, 0}));
    EXPECT_EQ(d.GridGap, 1);
    EXPECT_EQ(d.GridRect, (PageRect{1, 1, 221, 221}));
    // "Across", the empty line (the height of the line before it), "Down".
    EXPECT_EQ(d.TextRect, (PageRect{1, 243, 221, 291}));
    EXPECT_EQ(d.PageExtent, (PageSize{222, 291}));
    // Fonts are realised at the surface's resolution; only the layout's fonts are selected.
    EXPECT_EQ(s.calls, (QStringList{"SelectFont Arial -13", "SelectFont Arial -13", "SelectFont Arial -13"}));

    p.doc.Page().Title = "Hi";
    p.doc.Page().ShowClues = 0;
    d.Layout(s, p.doc.Grid(), p.doc.Page());
    EXPECT_EQ(d.TitleRect, (PageRect{1, 0, 17, 16}));
    EXPECT_EQ(d.GridGap, 14);
    EXPECT_EQ(d.GridRect, (PageRect{1, 30, 221, 250}));
    EXPECT_EQ(d.PageExtent, (PageSize{222, 251})); // without clues: the grid and a margin

    RecordingSurface printer;
    printer.dpi = 600;
    d.Layout(printer, p.doc.Grid(), p.doc.Page());
    EXPECT_EQ(printer.calls.first(), "SelectFont Arial -83");
}

TEST(CXWordDrawerLayout, ClueTextWrapsToTheGridWidth) {
    // A 3-square grid is 66 wide: the text runs from x 1 to 67.
    Page p(3, 3);
    p.Box(0, 0, 3, true, "", "Sailor's   drink").Box(0, 0, 3, false, "", "Incrediblylongword");
    RecordingSurface s;
    CXWordDrawer& d = p.doc.XWordDrawer();
    d.Draw(s, p.doc.Grid(), p.doc.Page());
    const int top = d.TextRect.top;
    EXPECT_EQ(top, 67 + 22);
    EXPECT_EQ(s.CallsStartingWith("TextOut").mid(1),
              (QStringList{
                  QStringLiteral("TextOut 1 %1 Across ").arg(top),
                  QStringLiteral("TextOut 1 %1 1. ").arg(top + 16),
                  QStringLiteral("TextOut 1 %1 Sailor's ").arg(top + 32), // 25 + 72 > 67: wrapped
                  QStringLiteral("TextOut 1 %1 drink ").arg(top + 48),
                  QStringLiteral("TextOut 1 %1 (3) ").arg(top + 64),
                  QStringLiteral("TextOut 1 %1 Down ").arg(top + 96), // the empty line took 16
                  QStringLiteral("TextOut 1 %1 1. ").arg(top + 112),
                  // Wider than the whole text at the start of a line: drawn there, no wrap.
                  QStringLiteral("TextOut 1 %1 Incrediblylongword ").arg(top + 128),
                  QStringLiteral("TextOut 1 %1 (3) ").arg(top + 144),
              }));
    EXPECT_EQ(d.TextRect.bottom, top + 160);
    EXPECT_EQ(d.ClueText(s, p.doc.Grid(), false), 160);
}

TEST(CXWordDrawerLayout, PageMayBeCutOnlyBetweenClueLines) {
    // Every clue wraps to two lines ("1. A " is 40 wide, "(3) " 32 more, beyond 66).
    Page p(3, 3);
    p.Box(0, 0, 3, true, "", "A").Box(0, 2, 3, true, "", "B").Box(0, 0, 3, false, "", "C");
    p.Box(2, 0, 3, false, "", "D");
    RecordingSurface s;
    CXWordDrawer& d = p.doc.XWordDrawer();
    d.Layout(s, p.doc.Grid(), p.doc.Page());
    // "Across" 89, "1. A (3)" 105 (kept with its heading), "3. B (3)" 137, the blank line 169 (the
    // next sheet goes on with "Down" at 185), "1. C (3)" 201 (kept with "Down"), "2. D (3)" 233.
    EXPECT_EQ(d.PageCuts, (std::vector<SheetLayout::Cut>{{89, 89}, {137, 137}, {169, 185}, {233, 233}}));

    // A sheet's band paints only its own lines.
    d.TextRows = {137, 185};
    d.Draw(s, p.doc.Grid(), p.doc.Page());
    EXPECT_EQ(s.CallsStartingWith("TextOut"),
              (QStringList{"TextOut 1 137 3. ", "TextOut 25 137 B ", "TextOut 1 153 (3) "}));
    d.TextRows = {};

    p.doc.Page().ShowClues = 0;
    d.Layout(s, p.doc.Grid(), p.doc.Page());
    EXPECT_TRUE(d.PageCuts.empty());
}

TEST(CXWordDrawerPaint, OrderWithFillBackgroundOn) {
    // A 2 by 2 grid: an Across box on row 0 with answer AB, a cut-out square at (0, 1), a block at (1, 1).
    Page p(2, 2);
    p.Box(0, 0, 2, true, "AB");
    p.doc.Grid().Shape[0][1] = 0;
    p.doc.Page().Title = "T";
    RecordingSurface s;
    p.doc.XWordDrawer().Draw(s, p.doc.Grid(), p.doc.Page());
    // Title 16 high, grid from (1, 30) to (45, 74); the clue list below it.
    const QStringList expected{
        // layout
        "SelectFont Arial -13", "SelectFont Arial -13", "SelectFont Arial -13",
        // paint
        "SelectFont Arial -13", "SelectPen 00000000 1", "SelectFont Arial -13", "SetTextColour 00000000",
        "TextOut 0 0 T", "SelectFont Arial -13", "SelectPen 00000000 1", "SetTextColour 000000ff",
        "SetTransparentBackground",
        // the fills, touching squares of one colour as one rectangle: the two answer squares, then
        // the block (the cut-out square beside it is not drawn)
        "FillRect 1 30 45 52 00c0ffff", "FillRect 23 52 45 74 00000000",
        // the outlines of the three squares, each side once, joined along the lines of the grid
        "MoveTo 1 30", "LineTo 45 30", "MoveTo 1 52", "LineTo 45 52", "MoveTo 23 74", "LineTo 45 74",
        "MoveTo 1 30", "LineTo 1 52", "MoveTo 23 30", "LineTo 23 74", "MoveTo 45 30", "LineTo 45 74",
        // the letters
        "TextOut 8 35 A", "TextOut 30 35 B",
        // numbers
        "SelectFont Arial -7", "TextOut 2 31 1",
        // grid lines over the squares
        "SelectPen 00c0c0c0 1", "MoveTo 1 30", "LineTo 1 74", "MoveTo 23 30", "LineTo 23 74", "MoveTo 45 30",
        "LineTo 45 74", "MoveTo 1 30", "LineTo 45 30", "MoveTo 1 52", "LineTo 45 52", "MoveTo 1 74",
        "LineTo 45 74",
        // clues
        "SetTextColour 00000000", "SelectFont Arial -13", "TextOut 1 96 Across ", "TextOut 1 128 Down "};
    EXPECT_EQ(s.calls, expected);
}

TEST(CXWordDrawerPaint, FillBackgroundOffPutsGridLinesUnderAndSkipsEmptySquares) {
    Page p(2, 2);
    p.Box(0, 0, 2, false, "XY").Box(0, 0, 2, true, "ZQ"); // the crossing square disagrees
    p.doc.Page().FillBackGround = 0;
    p.doc.Page().ShowClues = 0;
    RecordingSurface s;
    p.doc.XWordDrawer().Draw(s, p.doc.Grid(), p.doc.Page());
    const QStringList& c = s.calls;
    const int firstLine = int(c.indexOf("SelectPen 00c0c0c0 1"));
    const int firstFill = int(c.indexOf(s.CallsStartingWith("FillRect").value(0)));
    ASSERT_GE(firstLine, 0);
    EXPECT_LT(firstLine, firstFill);
    // Conflict red with no letter, two answer squares, and nothing for the empty square (1, 1).
    EXPECT_EQ(s.CallsStartingWith("FillRect"),
              (QStringList{"FillRect 1 1 23 23 000000ff", "FillRect 23 1 45 23 00c0ffff",
                           "FillRect 1 23 23 45 00c0ffff"}));
    EXPECT_EQ(s.CallsStartingWith("TextOut"),
              (QStringList{"TextOut 8 28 Y", "TextOut 30 6 Q", "TextOut 2 2 1"}));
    EXPECT_EQ(s.CallsStartingWith("MoveTo 23 23").size(), 0);

    p.doc.Page().ShowAnswers = 0;
    p.doc.Page().ShowGrid = 0;
    RecordingSurface bare;
    p.doc.XWordDrawer().Draw(bare, p.doc.Grid(), p.doc.Page());
    EXPECT_EQ(bare.CallsStartingWith("TextOut"), QStringList{"TextOut 2 2 1"});
    EXPECT_FALSE(bare.calls.contains("SelectPen 00c0c0c0 1"));
}

TEST(CXWordDrawerPaint, NumbersGoOnTheDownBoxOrElseTheAcrossBox) {
    Page p(6, 6);
    p.Box(2, 0, 3, false).Box(0, 3, 4, true).Box(0, 3, 3, false);
    p.doc.Grid().AppendItem(5, 5, 2, true); // numbered later, then the grid shrinks past it
    p.doc.Grid().Recompute();
    p.doc.Grid().XSize = 5;
    p.doc.Grid().YSize = 5;
    p.doc.Grid().Recompute();
    RecordingSurface s;
    p.doc.XWordDrawer().Draw(s, p.doc.Grid(), p.doc.Page());
    const QStringList calls = s.calls;
    const int at = int(calls.indexOf("SelectFont Arial -7"));
    ASSERT_GE(at, 0);
    // 1 at (2, 0), 2 shared at (0, 3); number 3's box starts outside the smaller grid.
    EXPECT_EQ(calls.mid(at + 1, 3),
              (QStringList{"TextOut 46 2 1", "TextOut 2 68 2", "SelectPen 00c0c0c0 1"}));
}

TEST(CXWordDrawerPaint, RendersOnAnImage) {
    Page p(5, 5);
    p.Box(0, 0, 5, true, "QUILT", "Bed cover").Box(0, 0, 3, false, "QED", "End of proof");
    p.doc.Page().Title = "Image";
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    PainterSurface surface(painter, &image, 96);
    p.doc.DrawPage(surface);
    painter.end();
    const CXWordDrawer& d = p.doc.XWordDrawer();
    EXPECT_GT(d.CellSize, 10);
    // The middle of square (4, 0) is the pale yellow answer fill; a block square is black.
    const QPoint answer(d.GridRect.left + 4 * d.CellSize + d.CellSize / 3, d.GridRect.top + d.CellSize / 3);
    EXPECT_EQ(image.pixelColor(answer), QColor(0xFF, 0xFF, 0xC0));
    const QPoint block(d.GridRect.left + 3 * d.CellSize + d.CellSize / 2,
                       d.GridRect.top + 3 * d.CellSize + 5);
    EXPECT_EQ(image.pixelColor(block), QColor(Qt::black));
}
