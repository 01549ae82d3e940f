/*
 * Builds small crossword grids from lists of boxes and checks what Recompute derives from them:
 * clue numbers, letters, square states, owners and clue lines. MakeGrid appends the boxes in list
 * order and recomputes once, so a box's place in the list is its index in Items. Tests that edit a
 * grid afterwards call Recompute again before they read derived values. The rest check DeleteItem,
 * labels, answer patterns and the messages of LayoutProblem. Squares are addressed [column][row],
 * both from 0, except in the LayoutProblem cases.
 */
#include "crossword/CXWordGrid.h"

#include "QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace {
// The answer and clue default to empty strings, so a case can stop after the direction. The box
// runs right from its start when across is set, and down otherwise.
struct Box {
    int col, row, len;
    bool across;
    const char* answer = "";
    const char* clue = "";
};

// Nothing here asks LayoutProblem, so tests can pass boxes that overlap or stick out of the grid.
// Recompute runs after the last box, so numbering sees the whole set at once.
CXWordGrid MakeGrid(const std::vector<Box>& boxes, int cols = 10, int rows = 10) {
    CXWordGrid g;
    g.Reset(cols, rows);
    for (const Box& b : boxes) {
        g.AppendItem(b.col, b.row, b.len, b.across);
        g.Items[g.NoClues - 1].Answer = b.answer;
        g.Items[g.NoClues - 1].Clue = b.clue;
    }
    g.Recompute();
    return g;
}

// The result is in creation order, not number order: {2, 3, 1} means the third box made is number
// 1.
std::vector<int> Numbers(const CXWordGrid& g) {
    std::vector<int> out;
    for (int i = 0; i < g.NoClues; ++i)
        out.push_back(g.Items[i].Number);
    return out;
}

// Reads no further than ClueLineCount, so whatever lies past the count has no part in a
// comparison.
QStringList Lines(const CXWordGrid& g) {
    QStringList out;
    for (int i = 0; i < g.ClueLineCount; ++i)
        out << QString::fromLatin1(g.ClueLines[i]);
    return out;
}
} // namespace

// Numbers follow the start squares, row by row and left to right. In the first case (3, 0) gives
// 1, (5, 0) gives 2 and (0, 1) gives 3. Only an Across and a Down box on the same start share a
// number.
TEST(CXWordGridNumbering, WorkedExamples) {
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        std::vector<int> numbers;
    } cases[] = {
        {"row first, then column", {{5, 0, 3, true}, {0, 1, 4, true}, {3, 0, 4, false}}, {2, 3, 1}},
        {"across and down share a start", {{0, 0, 4, true}, {0, 0, 4, false}, {2, 0, 3, false}}, {1, 1, 2}},
        {"down created before across on one start",
         {{0, 0, 4, false}, {0, 0, 4, true}, {3, 3, 2, true}},
         {1, 1, 2}},
        {"two across boxes on one start stay apart", {{0, 0, 4, true}, {0, 0, 3, true}}, {1, 2}},
        {"reading order across rows",
         {{0, 5, 3, true}, {4, 2, 3, false}, {1, 2, 2, true}, {0, 0, 2, false}},
         {4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Numbers(MakeGrid(c.boxes)), c.numbers);
    }
}

// Row r starts an Across box at column 0 and a Down box further right, so it takes numbers 2r + 1
// and 2r + 2, ending with 11 and 12 on row 5.
TEST(CXWordGridNumbering, NumbersRunWithoutGapsForTwelveBoxes) {
    std::vector<Box> boxes;
    for (int r = 0; r < 6; ++r) {
        boxes.push_back({0, r, 3, true});
        boxes.push_back({5 + (r % 2), r, 3, false});
    }
    const CXWordGrid g = MakeGrid(boxes);
    EXPECT_EQ(Numbers(g), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(CXWordGridNumbering, ThreeBoxesOnOneStartStopAtThePassLimit) {
    // Two Down boxes and an Across box on one square trade their Down entries on every pass; the loop
    // still ends, every box gets a number, and the Across box shares a number with one Down box.
    const CXWordGrid g = MakeGrid({{2, 2, 3, false}, {2, 2, 4, false}, {2, 2, 5, true}});
    const std::vector<int> n = Numbers(g);
    EXPECT_EQ(n[2], 1);
    // Either order is accepted, because which Down box ends up paired depends on the pass at which
    // the swapping stops.
    EXPECT_TRUE((n[0] == 1 && n[1] == 2) || (n[0] == 2 && n[1] == 1));
}

// A square's state is 0 with no box on it, 1 when covered without conflict and -1 in conflict.
// Owners are indexes into Items, so 0 is a real owner and -1 means none.
TEST(CXWordGridSquares, LettersStatesAndOwners) {
    CXWordGrid agree = MakeGrid({{0, 0, 3, true, "CAT"}, {0, 0, 3, false, "CUP"}});
    EXPECT_EQ(agree.CellState[0][0], 1);
    EXPECT_EQ(agree.Letters[0][0], 'C');
    EXPECT_EQ(agree.AcrossOwner[0][0], 0);
    EXPECT_EQ(agree.DownOwner[0][0], 1);
    EXPECT_EQ(agree.Letters[2][0], 'T');
    EXPECT_EQ(agree.Letters[0][2], 'P');
    EXPECT_EQ(agree.CellState[5][5], 0);

    CXWordGrid clash = MakeGrid({{0, 0, 3, true, "CAT"}, {0, 0, 3, false, "DOG"}});
    EXPECT_EQ(clash.CellState[0][0], -1);
    EXPECT_EQ(clash.Letters[0][0], 'C'); // the lower index wrote first
    // Only the shared square is in dispute; the rest of the Down answer is still written.
    EXPECT_EQ(clash.Letters[0][1], 'O');

    // Two boxes of one direction overlapping conflict even without answers.
    CXWordGrid overlap = MakeGrid({{0, 0, 4, true}, {0, 0, 3, true}});
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(overlap.CellState[c][0], -1) << c;
    // Column 3 is covered by the longer box alone, so it is no conflict.
    EXPECT_EQ(overlap.CellState[3][0], 1);

    // A space in an answer clashes with a letter but never overwrites it.
    CXWordGrid space = MakeGrid({{0, 0, 2, true, "AB"}, {0, 0, 2, false, " C"}});
    EXPECT_EQ(space.CellState[0][0], -1);
    EXPECT_EQ(space.Letters[0][0], 'A');
}

TEST(CXWordGridSquares, AnswerShorterThanItsBoxGivesNoLetterPastItsEnd) {
    // The box covers columns 1 to 5 but has letters for 1 and 2 only. Coverage follows Length, so
    // the blank squares still count as covered.
    CXWordGrid g = MakeGrid({{1, 1, 5, true, "AB"}});
    EXPECT_EQ(g.Letters[1][1], 'A');
    EXPECT_EQ(g.Letters[2][1], 'B');
    for (int c = 3; c < 6; ++c) {
        EXPECT_EQ(g.Letters[c][1], ' ');
        EXPECT_EQ(g.CellState[c][1], 1);
    }
    // A longer answer gives only its first Length letters.
    CXWordGrid longer = MakeGrid({{0, 0, 2, true, "ABCD"}});
    EXPECT_EQ(longer.Letters[2][0], ' ');
    EXPECT_EQ(longer.CellState[2][0], 0);
}

TEST(CXWordGridSquares, BoxReachingPastTheArraysWritesOnlyInsideThem) {
    // The first box starts at column 36, so its fourth letter, D, lands at 36 + 3 = 39. The Down
    // box likewise reaches row 39 with its second square.
    CXWordGrid g = MakeGrid({{36, 0, 10, true, "ABCDEFGHIJ"}, {0, 38, 6, false}});
    EXPECT_EQ(g.Letters[39][0], 'D');
    EXPECT_EQ(g.CellState[39][0], 1);
    EXPECT_EQ(g.CellState[0][39], 1);
}

TEST(CXWordGridSquares, ShrinkingTheGridLeavesNoStaleSquares) {
    // A box that reaches past a shrunk grid still writes its squares there; once it is gone, the next
    // recompute must not find its owners or letters.
    CXWordGrid g = MakeGrid({{0, 7, 3, false, "XYZ"}});
    g.XSize = 5;
    g.YSize = 5;
    g.Recompute();
    EXPECT_EQ(g.Items[0].Number, 1); // kept, numbered and listed
    EXPECT_EQ(g.DownOwner[0][8], 0);
    g.DeleteItem(0);
    g.AppendItem(0, 0, 2, true);
    g.Recompute();
    // The new box took index 0, the same as the deleted one, so a stale owner here would name a
    // box that does not cover this square.
    EXPECT_EQ(g.DownOwner[0][8], -1);
    EXPECT_EQ(g.CellState[0][8], 0);
    EXPECT_EQ(g.Letters[0][8], ' ');
    g.YSize = 10;
    g.AppendItem(0, 7, 3, false); // the same squares again: no conflict with the box that was deleted
    g.Recompute();
    EXPECT_EQ(g.CellState[0][8], 1);
}

TEST(CXWordGridClueLines, SectionsInNumberOrder) {
    CXWordGrid empty = MakeGrid({});
    // Both headings and the empty line between them are there even without a clue.
    EXPECT_EQ(Lines(empty), (QStringList{"Across", "", "Down"}));

    CXWordGrid g = MakeGrid({{4, 2, 3, true, "", "Sailor's drink"},
                             {0, 0, 5, true, "", "First"},
                             {0, 0, 3, false, "ANS", "Shared start"},
                             {6, 0, 4, false, "", ""}});
    EXPECT_EQ(Numbers(g), (std::vector<int>{3, 1, 1, 2}));
    // Number 2 has an empty clue and so gets no line, though it keeps its number. The figure in
    // brackets is the box length.
    EXPECT_EQ(Lines(g), (QStringList{"Across", "1. First (5)", "3. Sailor's drink (3)", "", "Down",
                                     "1. Shared start (3)"}));
}

TEST(CXWordGridClueLines, FullGridStaysWithinItsLines) {
    CXWordGrid g;
    g.Reset(30, 30);
    for (int i = 0; i < CXWordGrid::kMaxClues; ++i) {
        g.AppendItem(i % 30, i / 30 * 2, 2, i % 2 == 0);
        g.Items[i].Clue = "clue";
    }
    g.Recompute();
    // One line for each of 100 clues, plus two headings and the empty line. The clues must not be
    // empty, or they would add no lines.
    EXPECT_EQ(g.ClueLineCount, 103);
}

TEST(CXWordGridEditing, DeleteMovesLaterBoxesDown) {
    CXWordGrid g = MakeGrid({{0, 0, 3, true, "", "a"}, {0, 2, 3, true, "", "b"}, {0, 4, 3, true, "", "c"}});
    EXPECT_EQ(Numbers(g), (std::vector<int>{1, 2, 3}));
    g.DeleteItem(0);
    ASSERT_EQ(g.NoClues, 2);
    EXPECT_EQ(g.Items[0].Clue, "b");
    EXPECT_EQ(g.Items[1].Clue, "c");
    g.Recompute();
    EXPECT_EQ(Numbers(g), (std::vector<int>{1, 2}));
    g.DeleteItem(5); // out of range: nothing
    EXPECT_EQ(g.NoClues, 2);
}

TEST(CXWordGridEditing, LabelsAndPatterns) {
    CXWordGrid g = MakeGrid({{0, 1, 5, true}, {1, 0, 3, false, "XAY"}, {3, 0, 4, false, "PQER"}});
    EXPECT_EQ(g.ItemLabel(0), "3 across");
    EXPECT_EQ(g.ItemLabel(1), "1 down");
    // The Across box lies on row 1, where the Down boxes put A at column 1 and Q at column 3.
    // Squares that no other box crosses show as question marks.
    EXPECT_EQ(g.AnswerPattern(0), "5 letters, ?A?Q?");
    // A crossing box without an answer shows its square as a space.
    CXWordGrid h = MakeGrid({{0, 1, 5, true, "HELLO"}, {1, 0, 3, false}});
    EXPECT_EQ(h.AnswerPattern(1), "3 letters, ?E?");
    // The E is HELLO's own letter: a crossed square shows what the grid holds there, whichever box
    // wrote it.
    EXPECT_EQ(h.AnswerPattern(0), "5 letters, ?E???");
    CXWordGrid blank = MakeGrid({{0, 1, 5, true}, {1, 0, 3, false}});
    EXPECT_EQ(blank.AnswerPattern(0), "5 letters, ? ???");
    g.AppendItem(0, 5, 2, true);
    // A box has number -1 from AppendItem until the next Recompute.
    EXPECT_EQ(g.ItemLabel(3), "-1 across");
}

// Columns and rows count from 1 here: a box of 5 at column 6 ends on column 10 and fits, while one
// at column 7 would need column 11. A bad position is reported ahead of a bad length or extent, as
// with row 0 and length 99.
TEST(CXWordGridEditing, LayoutChecksInOrder) {
    CXWordGrid g;
    g.Reset(10, 10);
    struct Case {
        int col, row, len;
        bool across;
        const char* message;
    } cases[] = {
        {6, 1, 5, true, ""},
        {7, 1, 5, true, "This clue would extend beyond the crossword boundaries"},
        {1, 6, 5, false, ""},
        {1, 7, 5, false, "This clue would extend beyond the crossword boundaries"},
        {0, 1, 5, true, "The row and column must be within the crossword boundaries"},
        {11, 1, 1, true, "The row and column must be within the crossword boundaries"},
        {1, 0, 99, false, "The row and column must be within the crossword boundaries"},
        {1, 11, 5, true, "The row and column must be within the crossword boundaries"},
        {1, 1, 1, true, "The clue length must be at least 2 letters"},
        {10, 10, 1, false, "The clue length must be at least 2 letters"},
        {1, 1, 2147483647, true, "This clue would extend beyond the crossword boundaries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << "," << c.row << " len " << c.len);
        // In the last case 1 + 2147483647 does not fit in an int, so a check that formed that sum
        // could miss the overrun.
        EXPECT_EQ(g.LayoutProblem(c.col, c.row, c.len, c.across), QString::fromLatin1(c.message));
    }
}
