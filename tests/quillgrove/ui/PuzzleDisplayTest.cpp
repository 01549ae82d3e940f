// Where DrawPuzzle puts the boxes and letters of a built crossword, in twips.
#include "ui/PuzzleDisplay.h"
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"

#include <gtest/gtest.h>

namespace {

GeneratorState Built(const QStringList& words) {
    GeneratorState s;
    s.ResetGrid();
    for (int i = 0; i < words.size(); ++i)
        s.Words[i + 1] = words[i];
    s.WordCount = static_cast<int16_t>(words.size());
    s.WordsEntered = 1;
    s.StatusDelaySteps = 0;
    CrosswordBuilder(s).BuildPuzzle();
    return s;
}

// A grid with letters placed by hand and the used area measured by the builder.
GeneratorState Drawn(const std::vector<std::pair<int, int>>& cells) {
    GeneratorState s;
    s.ResetGrid();
    for (auto [row, column] : cells) {
        s.LetterGrid.Occupied(row, column) = 1;
        s.LetterGrid.Letter(row, column) = QStringLiteral("A");
    }
    CrosswordBuilder(s).MeasureAndNumber();
    return s;
}

TEST(PuzzleDisplay, AThreeLetterWordFillsTheWidthWithBoxesOf2250) {
    const GeneratorState s = Built({QStringLiteral("CAT")});
    ASSERT_EQ(s.LargerSpan, 2);
    EXPECT_EQ(PuzzleDisplay::BoxSize(s), 2250);
    const auto boxes = PuzzleDisplay::Boxes(s);
    ASSERT_EQ(boxes.size(), 12u);
    EXPECT_EQ(boxes[0], (PuzzleDisplay::Line{1125, 1375, 3375, 1375})); // top side of the first box
    EXPECT_EQ(boxes[2], (PuzzleDisplay::Line{1125, 1375, 1125, 3625})); // its left side
    EXPECT_EQ(boxes[11].x1, 7875);                                      // the last box's right side
    const auto letters = PuzzleDisplay::Letters(s);
    ASSERT_EQ(letters.size(), 3u);
    // c = floor((4400 - 2 x 2250) / 2) = -50: about 50 left of and 100 above each box's centre.
    EXPECT_EQ(letters[0], (PuzzleDisplay::Letter{2200, 2400, QStringLiteral("C")}));
    EXPECT_EQ(letters[2], (PuzzleDisplay::Letter{6700, 2400, QStringLiteral("T")}));
}

TEST(PuzzleDisplay, AreaOfTenColumnsByFiveRowsGetsBoxesOf500From250To5250) {
    std::vector<std::pair<int, int>> cells;
    for (int c = 5; c <= 14; ++c)
        cells.push_back({10, c});
    for (int r = 10; r <= 14; ++r)
        cells.push_back({r, 5});
    const GeneratorState s = Drawn(cells);
    ASSERT_EQ(s.LargerSpan, 9);
    const auto boxes = PuzzleDisplay::Boxes(s);
    int left = 1 << 30, right = -(1 << 30), top = 1 << 30;
    for (const auto& l : boxes) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
    }
    EXPECT_EQ(left, 250);
    EXPECT_EQ(right, 5250);
    EXPECT_EQ(top, 500); // 250 + 500 - 250
    EXPECT_EQ(boxes.size(), 4u * 14u) << "one box for each of the 14 occupied cells, none for the empty ones";
    EXPECT_EQ(PuzzleDisplay::Letters(s).size(), 14u);
}

TEST(PuzzleDisplay, WideAndTallAreasOfTheSameSpanGetTheSameBoxes) {
    const GeneratorState wide = Drawn({{15, 10}, {15, 11}, {15, 12}, {15, 13}});
    const GeneratorState tall = Drawn({{10, 15}, {11, 15}, {12, 15}, {13, 15}});
    EXPECT_EQ(PuzzleDisplay::BoxSize(wide), 1500);
    EXPECT_EQ(PuzzleDisplay::BoxSize(tall), 1500);
    // The tall one is centred across: x0 = 4500 / 2.
    EXPECT_EQ(PuzzleDisplay::Boxes(tall)[0].x1, 2250 + 1500 - 750);
}

TEST(PuzzleDisplay, ASingleCellHasNoBoxSizeAndDrawsNothing) {
    const GeneratorState s = Drawn({{15, 15}});
    EXPECT_EQ(s.LargerSpan, 0);
    EXPECT_TRUE(PuzzleDisplay::Boxes(s).empty());
    EXPECT_TRUE(PuzzleDisplay::Letters(s).empty());
}

TEST(PuzzleDisplay, FloorDivisionRoundsDown) {
    EXPECT_EQ(PuzzleDisplay::FloorDiv(-101, 2), -51);
    EXPECT_EQ(PuzzleDisplay::FloorDiv(-100, 2), -50);
    EXPECT_EQ(PuzzleDisplay::FloorDiv(101, 2), 50);
}

} // namespace
