#include "WordSearchTestSupport.h"
#include "puzzle/RecordingSurface.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

// The recording surface measures every font alike: height 16, average width 7, maximum width 14,
// 8 units a character. So CellSize = 12 * 16 / 10 = 19, LineWidth = 14 / 8 = 1, ListInset = (6, 1).
namespace {
struct DrawerFixture : testing::Test {
    CPuzzleDoc doc;
    RecordingSurface surface;
    CPuzzleDrawer drawer;

    void SetUp() override { doc.OnNewDocument(false); }
};
} // namespace

TEST_F(DrawerFixture, LayoutWithAndWithoutTitle) {
    struct Case {
        const char* title;
        QList<QByteArray> words;
        PageRect titleRect, gridRect, textRect;
        int gridGap, columnWidth, wordsPerRow, rowCount;
        PageSize extent;
    };
    const Case cases[] = {
        // No title: the grid starts LineWidth below an empty title box; no words: the page ends
        // LineWidth below the grid.
        {"", {}, {1, 0, 1, 0}, {1, 1, 191, 191}, {1, 210, 185, 210}, 1, 8, 23, 0, {192, 192}},
        // A title two thirds of a square above the grid; five-letter words, four to a row.
        {"Hello",
         {"CAT", "HORSE", "DOG", "EMU", "OX"},
         {1, 0, 41, 16},
         {1, 28, 191, 218},
         {1, 237, 189, 277},
         12,
         47,
         4,
         2,
         {192, 277}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        doc.Page().Title = c.title;
        doc.SetWords(c.words);
        drawer.Layout(surface, doc);
        EXPECT_EQ(drawer.CellSize, 19);
        EXPECT_EQ(drawer.LineWidth, 1);
        EXPECT_EQ(drawer.TextGap, 19);
        EXPECT_EQ(drawer.ListInset, (PageSize{6, 1}));
        EXPECT_EQ(drawer.RowHeight, 20);
        EXPECT_EQ(drawer.TitleRect, c.titleRect);
        EXPECT_EQ(drawer.GridGap, c.gridGap);
        EXPECT_EQ(drawer.GridRect, c.gridRect);
        EXPECT_EQ(drawer.ColumnWidth, c.columnWidth);
        EXPECT_EQ(drawer.WordsPerRow, c.wordsPerRow);
        EXPECT_EQ(drawer.RowCount, c.rowCount);
        EXPECT_EQ(drawer.TextRect, c.textRect);
        EXPECT_EQ(drawer.PageExtent, c.extent);
        EXPECT_TRUE(surface.calls.isEmpty() || surface.CallsStartingWith("TextOut").isEmpty())
            << "layout paints nothing";
    }
    // A printed page may be cut above each row of the list, where its words begin.
    EXPECT_EQ(drawer.PageCuts, (std::vector<SheetLayout::Cut>{{238, 238}, {258, 258}}));
    // Without the word list the page ends below the grid, and is never cut.
    doc.Page().ShowClues = 0;
    drawer.Layout(surface, doc);
    EXPECT_EQ(drawer.PageExtent, (PageSize{192, 219}));
    EXPECT_TRUE(drawer.PageCuts.empty());
}

TEST_F(DrawerFixture, WordWiderThanTheGridGetsARowOfItsOwn) {
    doc.Width = 3;
    doc.Height = 3;
    doc.SetWords({"ABCDEFGHIJ", "KL"});
    drawer.Layout(surface, doc);
    EXPECT_EQ(drawer.GridRect, (PageRect{1, 1, 58, 58}));
    EXPECT_EQ(drawer.ColumnWidth, 87);
    EXPECT_EQ(drawer.WordsPerRow, 1);
    EXPECT_EQ(drawer.RowCount, 2);
    EXPECT_EQ(drawer.TextRect, (PageRect{1, 77, 88, 117}));
    EXPECT_EQ(drawer.PageExtent, (PageSize{59, 117}));
}

TEST_F(DrawerFixture, FontsAreRealisedAtTheSurfaceResolution) {
    surface.dpi = 600;
    doc.Page().titlefont.height = -12;
    drawer.Layout(surface, doc);
    EXPECT_EQ(surface.calls,
              QStringList({"SelectFont Arial -83", "SelectFont Arial -100", "SelectFont Arial -83"}));
}

TEST_F(DrawerFixture, AnswerLinesRunAQuarterSquarePastBothEnds) {
    doc.SetWords({"CAT", "CAT", "DOGS", "EMU"});
    struct Placement {
        int x, y, dx, dy;
        QString move, line;
    };
    // Grid top-left (1, 1), squares of 19.
    const Placement placements[] = {
        {3, 2, 1, 0, "MoveTo 62 48", "LineTo 109 48"},     // left to right over columns 3..5
        {5, 2, -1, 0, "MoveTo 110 48", "LineTo 63 48"},    // right to left over the same squares
        {0, 9, 1, -1, "MoveTo 5 186", "LineTo 71 120"},    // up-right
        {7, 7, 0, -1, "MoveTo 143 148", "LineTo 143 101"}, // bottom to top
    };
    for (int k = 0; k < 4; ++k) {
        doc.WordX[size_t(k)] = placements[k].x;
        doc.WordY[size_t(k)] = placements[k].y;
        doc.WordDX[size_t(k)] = placements[k].dx;
        doc.WordDY[size_t(k)] = placements[k].dy;
    }
    doc.PlacedWords = 4;
    doc.Page().ShowGrid = 0;
    doc.Page().ShowBorder = 0;
    drawer.Draw(surface, doc);
    const QStringList moves = surface.CallsStartingWith("MoveTo");
    const QStringList lines = surface.CallsStartingWith("LineTo");
    ASSERT_EQ(moves.size(), 4);
    ASSERT_EQ(lines.size(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(moves[k], placements[k].move);
        EXPECT_EQ(lines[k], placements[k].line);
    }
}

TEST_F(DrawerFixture, PaintOrderAndWhatEachFlagDraws) {
    doc.Width = 3;
    doc.Height = 2;
    doc.ShapeMask[1][0] = 0; // cut out: neither filled nor lettered
    doc.SetWords({"AB"});
    doc.GridLetters[0][0] = 'A';
    doc.GridLetters[0][1] = 'B';
    doc.GridLetters[1][1] = 'C';
    doc.GridLetters[2][0] = 'D';
    doc.GridLetters[2][1] = 'E';
    doc.WordX[0] = 0;
    doc.WordY[0] = 0;
    doc.WordDX[0] = 0;
    doc.WordDY[0] = 1;
    doc.PlacedWords = 1;
    doc.Page().Title = "T";
    drawer.Draw(surface, doc);
    // GridRect (1, 28, 58, 66); TextRect starts at y 85.
    const QStringList expected = {
        // layout
        "SelectFont Arial -13",
        "SelectFont Arial -13",
        "SelectFont Arial -13",
        // paint
        "SelectPen 00000000 1",
        "SelectFont Arial -13",
        "SetTextColour 00000000",
        "TextOut 0 0 T",
        "SelectFont Arial -13",
        "SetTextColour 000000ff",
        "SetTransparentBackground",
        // the squares, touching ones as few rectangles (row by row, then down), then their letters
        "FillRect 1 28 20 47 00c0ffff",
        "FillRect 39 28 58 47 00c0ffff",
        "FillRect 1 47 58 66 00c0ffff",
        "TextOut 6 29 A",
        "TextOut 6 48 B",
        "TextOut 25 48 C",
        "TextOut 44 29 D",
        "TextOut 44 48 E",
        "SelectPen 00000000 1",
        "MoveTo 20 28",
        "LineTo 20 66",
        "MoveTo 39 28",
        "LineTo 39 66",
        "MoveTo 1 47",
        "LineTo 58 47",
        "SelectPen 00000000 1",
        "MoveTo 10 32",
        "LineTo 10 60",
        "SetTextColour 00000000",
        "TextOut 7 86 AB",
        "SelectPen 00000000 1",
        "FrameRect 1 28 58 66",
    };
    EXPECT_EQ(surface.calls, expected);

    // Every flag off: only the title and the squares remain.
    for (auto flag : {&PageSettings::ShowGrid, &PageSettings::ShowAnswers, &PageSettings::ShowClues,
                      &PageSettings::ShowBorder})
        doc.Page().*flag = 0;
    surface.calls.clear();
    drawer.Draw(surface, doc);
    EXPECT_TRUE(surface.CallsStartingWith("MoveTo").isEmpty());
    EXPECT_TRUE(surface.CallsStartingWith("FrameRect").isEmpty());
    EXPECT_FALSE(surface.calls.contains("TextOut 7 86 AB"));
    EXPECT_EQ(surface.CallsStartingWith("FillRect").size(), 3);
}

TEST_F(DrawerFixture, PaintLimitedToABandDrawsOnlyWhatReachesIt) {
    // 10 by 10 squares of 19 from (1, 1); the word list starts at y 210, 20 a row.
    doc.SetWords({"ANT", "BEE", "CAT", "DOG", "EMU", "FOX", "GNU", "HEN", "OWL", "YAK"});
    doc.PlaceWords();
    drawer.Draw(surface, doc);
    const QStringList everything = surface.calls;

    // A band across rows 4 and 5 of the grid (y 77 to 115).
    surface.calls.clear();
    surface.bounds = PageRect{0, 80, 400, 110};
    drawer.Draw(surface, doc);
    const QStringList band = surface.calls;
    // The squares of rows 4 and 5, as one rectangle.
    EXPECT_EQ(surface.CallsStartingWith("FillRect"), QStringList{"FillRect 1 77 191 115 00c0ffff"});
    // The letters of those squares; no title and no words.
    const QStringList letters = surface.CallsStartingWith("TextOut");
    EXPECT_EQ(letters.size(), 20);
    for (const QString& call : letters) {
        const int y = call.section(' ', 2, 2).toInt();
        EXPECT_TRUE(y == 78 || y == 97) << qPrintable(call);
    }
    // Every vertical grid line crosses the band; of the horizontal ones only the one inside it.
    for (int x = 20; x <= 172; x += 19)
        EXPECT_TRUE(band.contains(QStringLiteral("MoveTo %1 1").arg(x))) << x;
    EXPECT_TRUE(band.contains("MoveTo 1 96"));
    EXPECT_FALSE(band.contains("MoveTo 1 77"));
    EXPECT_FALSE(band.contains("MoveTo 1 115"));
    EXPECT_TRUE(band.contains("FrameRect 1 1 191 191"));
    // Everything else drawn in the band is drawn for the whole page too, with the same calls (the
    // whole page fills longer runs of squares).
    for (const QString& call : band) {
        if (!call.startsWith("FillRect")) {
            EXPECT_TRUE(everything.contains(call)) << qPrintable(call);
        }
    }

    // Below the page nothing but the state changes and the border.
    surface.calls.clear();
    surface.bounds = PageRect{0, 1000, 400, 1100};
    drawer.Draw(surface, doc);
    EXPECT_TRUE(surface.CallsStartingWith("FillRect").isEmpty());
    EXPECT_TRUE(surface.CallsStartingWith("TextOut").isEmpty());
    EXPECT_TRUE(surface.CallsStartingWith("LineTo").isEmpty());
}

TEST_F(DrawerFixture, AfterAFailedLayoutOnlyPlacedWordsGetLines) {
    ScriptedPrompter prompts;
    doc.Width = 5;
    doc.Height = 5;
    doc.SetWords({"ANT", "BEE", "WASP"});
    doc.PlaceWords();
    ASSERT_EQ(doc.PlacedWords, 3);
    // A longer word stops the next layout at the second word; the third keeps its old placement.
    doc.SetWord(1, "BUMBLEBEE");
    doc.PlaceWords();
    EXPECT_EQ(prompts.Messages().size(), 1);
    EXPECT_EQ(doc.PlacedWords, 1);
    drawer.Draw(surface, doc);
    EXPECT_EQ(surface.CallsStartingWith("MoveTo").size(), 4 + 4 + 1) << "grid lines and one answer line";
    // The word list still shows every word.
    EXPECT_EQ(
        surface.CallsStartingWith("TextOut").filter(QRegularExpression(" (ANT|BUMBLEBEE|WASP)$")).size(), 3);

    // A file's placements are shown as stored.
    CPuzzleDoc opened;
    ASSERT_TRUE(opened.ReadContents(doc.WriteContents()));
    EXPECT_EQ(opened.PlacedWords, 3);
}

TEST_F(DrawerFixture, HitTestUsesTheLastLayout) {
    doc.SetWords({"CAT"});
    drawer.Layout(surface, doc);
    EXPECT_EQ(drawer.HitTest(1, 1).region, PageRegion::Puzzle);
    const PageHit last = drawer.HitTest(190, 190);
    EXPECT_EQ(last.column, 9);
    EXPECT_EQ(last.row, 9);
    EXPECT_EQ(drawer.HitTest(191, 100).region, PageRegion::None);
    EXPECT_EQ(drawer.HitTest(5, 215).region, PageRegion::Clues);
    EXPECT_EQ(drawer.HitTest(5, 300).region, PageRegion::None);
}
