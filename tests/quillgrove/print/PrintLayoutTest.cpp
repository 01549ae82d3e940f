// The printed page of a small built puzzle, checked position by position in twips: HELLO across
// row 15 from column 12 (number 1) and WORLD down column 14 from row 12 (number 2), a used area of
// five by five squares and LargerSpan 4.
#include "PrintTestSupport.h"

#include "print/PrintControl.h"
#include "print/PrintLayout.h"

namespace {

class HelloWorldPage : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")},
              {QStringLiteral("Greeting"), QStringLiteral("Planet")});
        state.PuzzleTitle = QStringLiteral("Pets");
    }
    PrintDocument Preview() {
        PrintControl control(host);
        PrintLayout(state, control).PreviewPuzzle();
        return control.Document();
    }
};

// Title (24 points: 960 wide, so x = (11500 - 960) / 2), then the solution letters 60 left of and
// 60 above each box centre: five squares fill 7000, so a cell is 1400; the columns start at
// (11500 - 5 x 1400) / 2 = 2250 and the rows at 1150.
const QStringList TitleAndLetters = {
    R"(text 5270,500 "Pets" Times New Roman 24)", R"(text 5690,1790 "W" Times New Roman 8.25)",
    R"(text 5690,3190 "O" Times New Roman 8.25)", R"(text 5690,4590 "R" Times New Roman 8.25)",
    R"(text 2890,5990 "H" Times New Roman 8.25)", R"(text 4290,5990 "E" Times New Roman 8.25)",
    R"(text 5690,5990 "L" Times New Roman 8.25)", R"(text 7090,5990 "L" Times New Roman 8.25)",
    R"(text 8490,5990 "O" Times New Roman 8.25)", R"(text 5690,7390 "D" Times New Roman 8.25)",
};

// Box numbers at the box corners; clues in 13.5 points
// (135 a character, lines 324 apart) from y 9000 at x (11500 - 1080) / 2 = 5210, "Greeting" being
// the widest description.
const QStringList NumbersAndClues = {
    R"(text 5050,1150 "2" Times New Roman 8 transparent)",
    R"(text 2250,5350 "1" Times New Roman 8 transparent)",
    R"(text 5210,9000 "Across" Times New Roman 13.5 heading transparent)",
    R"(text 5210,9324 "1" Times New Roman 13.5 transparent)",
    R"(text 5345,9324 ".  " Times New Roman 13.5 transparent)",
    R"(text 5750,9324 "Greeting" Times New Roman 13.5 transparent)",
    R"(text 5210,9648 "Down" Times New Roman 13.5 heading transparent)",
    R"(text 5210,9972 "2" Times New Roman 13.5 transparent)",
    R"(text 5345,9972 ".  " Times New Roman 13.5 transparent)",
    R"(text 5750,9972 "Planet" Times New Roman 13.5 transparent)",
};

TEST_F(HelloWorldPage, OnePageWithSolution) {
    state.WithSolution = 1;
    const PrintDocument doc = Preview();

    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(TextOps(doc, 1), TitleAndLetters + NumbersAndClues);
    EXPECT_EQ(state.ClueLeft, 5210);
    EXPECT_EQ(state.CluesTop, 9000); // back at its layout value
    EXPECT_EQ(state.PrintY, 10296);
}

TEST_F(HelloWorldPage, OnePageWithoutSolutionDrawsNoLetters) {
    state.WithSolution = 0;
    const PrintDocument doc = Preview();

    ASSERT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(TextOps(doc, 1), QStringList{TitleAndLetters.first()} + NumbersAndClues);
}

TEST_F(HelloWorldPage, BoxesAreFourLinesEach) {
    const PrintDocument doc = Preview();
    const QStringList lines = LineOps(doc, 1);

    ASSERT_EQ(lines.size(), 9 * 4); // nine occupied squares
    // Row by row: the first box is W at row 12, column 14 (i 3, j 1); then O below it.
    EXPECT_EQ(lines.mid(0, 8), (QStringList{
                                   "line 5050,1150 6450,1150 w5",
                                   "line 5050,2550 6450,2550 w5",
                                   "line 5050,1150 5050,2550 w5",
                                   "line 6450,1150 6450,2550 w5",
                                   "line 5050,2550 6450,2550 w5",
                                   "line 5050,3950 6450,3950 w5",
                                   "line 5050,2550 5050,3950 w5",
                                   "line 6450,2550 6450,3950 w5",
                               }));
    // The last is D at row 16.
    EXPECT_EQ(lines.last(), "line 6450,6750 6450,8150 w5");
}

TEST_F(HelloWorldPage, TwoPagesPutTheCluesOnPageTwo) {
    SetPageLayout(2);
    state.WithSolution = 1;
    const PrintDocument doc = Preview();

    ASSERT_EQ(doc.PageCount(), 2);
    // Cell 9500 / 5 = 1900, left (11500 - 9500) / 2 = 1000.
    const QStringList page1 = TextOps(doc, 1);
    ASSERT_EQ(page1.size(), 12);
    EXPECT_EQ(page1[1], R"(text 5690,2040 "W" Times New Roman 8.25)");
    EXPECT_EQ(page1[10], R"(text 4800,1150 "2" Times New Roman 8 transparent)");
    EXPECT_EQ(TextOps(doc, 2), (QStringList{
                                   R"(text 5210,1000 "Across" Times New Roman 13.5 heading transparent)",
                                   R"(text 5210,1324 "1" Times New Roman 13.5 transparent)",
                                   R"(text 5345,1324 ".  " Times New Roman 13.5 transparent)",
                                   R"(text 5750,1324 "Greeting" Times New Roman 13.5 transparent)",
                                   R"(text 5210,1648 "Down" Times New Roman 13.5 heading transparent)",
                                   R"(text 5210,1972 "2" Times New Roman 13.5 transparent)",
                                   R"(text 5345,1972 ".  " Times New Roman 13.5 transparent)",
                                   R"(text 5750,1972 "Planet" Times New Roman 13.5 transparent)",
                               }));
    EXPECT_EQ(state.CluesTop, 1000);
}

TEST_F(HelloWorldPage, EmptyTitleDrawsNothingAndFontsComeFromTheState) {
    state.PuzzleTitle.clear();
    state.CluesFontName = QStringLiteral("Arial");
    const PrintDocument doc = Preview();
    const QStringList texts = TextOps(doc, 1);

    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.first().contains("\"2\"")); // the first thing drawn is a box number
    EXPECT_EQ(texts[2], R"(text 5210,9000 "Across" Arial 13.5 heading transparent)");
}

TEST_F(HelloWorldPage, PreviewStatusTexts) {
    state.WithSolution = 1;
    Preview();
    EXPECT_EQ(host.eventLabels, (QStringList{
                                    " Event:  Sending Title to Preview",
                                    " Event:  Sending Puzzle Letters to Preview",
                                    " Event:  Drawing 'Boxes' to Preview",
                                    " Event:  Sending Clues to Preview",
                                    " Event:  Idle",
                                }));
    EXPECT_EQ(host.yields, 5); // one status pause each
}

// Whatever the size of the puzzle, its boxes stay on the page and, on one page, above the clues.
class GridFits : public PrintTest {};

TEST_F(GridFits, BoxesStayOnThePageAndAboveTheClues) {
    const QList<QStringList> lists = {
        {"AB"}, {"CAT"}, {"HELLO", "WORLD"}, {"CROSSWORD", "MAZE", "ZEBRA"}, {"ABCDEFGHIJKLMNOPQRSTUVWXYZAB"},
    };
    for (const QStringList& words : lists) {
        for (int layout : {1, 2}) {
            SCOPED_TRACE(words.join(' ').toStdString() + " layout " + std::to_string(layout));
            Build(words);
            SetPageLayout(layout);
            PrintControl control(host);
            PrintLayout(state, control).PreviewPuzzle();
            const PrintDocument::Page& page = control.Document().PageAt(1);
            double right = 0, bottom = 0, left = PrintDocument::PageWidth;
            for (const PrintOp& op : page) {
                if (op.kind != PrintOp::Kind::Line)
                    continue;
                left = std::min({left, op.x, op.x2});
                right = std::max({right, op.x, op.x2});
                bottom = std::max({bottom, op.y, op.y2});
            }
            EXPECT_GE(left, 0);
            EXPECT_LE(right, PrintDocument::PageWidth);
            EXPECT_LT(bottom, layout == 1 ? 9000 : PrintLayout::PageEnd);
            // Centred: as much room on the left as on the right, give or take a twip.
            EXPECT_NEAR(left, PrintDocument::PageWidth - right, 1.0);
            state.ResetGrid();
        }
    }
}

class SharedStart : public PrintTest {};

// PUZZLE across and PEN down both start in row 15, column 12 and share number 1.
TEST_F(SharedStart, NumberTwiceInTheSquareAndDownListedUnderIt) {
    Build({QStringLiteral("PUZZLE"), QStringLiteral("PEN"), QStringLiteral("ZOO"), QStringLiteral("EXTRA")},
          {QStringLiteral("Brain teaser"), QStringLiteral("Writer"), QStringLiteral("Animal park"),
           QStringLiteral("More")});
    PrintControl control(host);
    PrintLayout(state, control).PreviewPuzzle();
    const QStringList texts = TextOps(control.Document(), 1);

    // Six squares across: cell 7000 / 6 = 1166, left (11500 - 6 x 1166) / 2 = 2252.
    const QString number1 = R"(text 2252,1150 "1" Times New Roman 8 transparent)";
    EXPECT_EQ(texts.count(number1), 2);
    QStringList down;
    bool inDown = false;
    for (const QString& t : texts) {
        inDown = inDown || t.contains("\"Down\"");
        if (inDown && t.contains("Times New Roman 13.5 transparent") && !t.contains(".  "))
            down << t.section('"', 1, 1);
    }
    EXPECT_EQ(down, (QStringList{"1", "Writer", "4", "Animal park", "6", "More"}));
}

// The clue lines of a list of n across words, for the page end and the font size.
class ClueList : public PrintTest {
protected:
    void MakeAcrossList(int n) {
        state.ClearWords();
        state.WordCount = static_cast<int16_t>(n);
        state.AcrossCount = static_cast<int16_t>(n);
        state.DownCount = 0;
        for (int k = 1; k <= n; ++k) {
            state.Words[k] = QStringLiteral("W");
            state.Descriptions[k] = QStringLiteral("Clue %1").arg(k);
            state.AcrossPlacements[k] =
                WordPlacement{1, static_cast<int16_t>(k), static_cast<int16_t>(k), static_cast<int16_t>(k)};
        }
    }
    PrintDocument Clues(std::function<void()>* pageEnd = nullptr) {
        PrintControl control(host);
        control.SetPreview(true);
        control.StartDoc();
        PrintLayout layout(state, control);
        if (pageEnd != nullptr)
            layout.SetPageEndHandler(*pageEnd);
        layout.PrintClues();
        control.EndDoc();
        return control.Document();
    }
};

// Twenty words print in 9 points (180 high, lines 216 apart): the heading at 9000 and line k at
// 9000 + 216 k. Line 19 lies at 13104, the first at or below 13001, so line 20 opens page 2 at 1000.
TEST_F(ClueList, PageEndMovesTheLineAfterTheFirstOneBelowTheRule) {
    MakeAcrossList(20);
    int pageEnds = 0;
    std::function<void()> onPageEnd = [&] { ++pageEnds; };
    const PrintDocument doc = Clues(&onPageEnd);

    ASSERT_EQ(doc.PageCount(), 2);
    const QStringList page1 = TextOps(doc, 1);
    EXPECT_TRUE(page1.last().startsWith("text ") && page1.last().contains("\"Clue 19\""));
    EXPECT_TRUE(page1.last().contains(",13104 "));
    const QStringList page2 = TextOps(doc, 2);
    ASSERT_EQ(page2.size(), 4);
    EXPECT_TRUE(page2[0].contains(",1000 \"20\""));
    EXPECT_TRUE(page2[2].contains("\"Clue 20\""));
    EXPECT_TRUE(page2[3].contains(",1216 \"Down\""));
    EXPECT_EQ(pageEnds, 1);
}

TEST_F(ClueList, NoPageEndWhileThePredecessorIsAboveTheRule) {
    MakeAcrossList(18); // the last line lies at 12888; "Down" follows it at 13104 on the same page
    EXPECT_EQ(Clues().PageCount(), 1);
}

TEST_F(ClueList, FontSizeByWordCount) {
    const struct {
        int words;
        double points;
    } cases[] = {{1, 13.5}, {12, 13.5}, {13, 11}, {17, 11}, {18, 9}, {30, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        MakeAcrossList(c.words);
        const QStringList texts = TextOps(Clues(), 1);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_TRUE(texts.first().endsWith(QStringLiteral(" %1 heading").arg(c.points)));
        EXPECT_EQ(PrintLayout::CluePoints(c.words), c.points);
    }
}

TEST_F(ClueList, ClueLeftFromTheWidestDescription) {
    const struct {
        double widest;
        int before;
        int clueLeft;
    } cases[] = {
        {10900, 0, 300},                    // exactly at the floor
        {10901, 0, 200},                    // (11500 - 10901) / 2 = 299.5, rounded down, below 300
        {20000, 0, 200},                    // wider than the page
        {2600000, 0, 200},                  // a clue of 30,200 letters: far beyond 16 bits
        {1000, 0, 5250},   {0, 4321, 4321}, // no description: the value stays
        {0, 120, 200},                      // ... but still meets the floor
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widest);
        MakeAcrossList(2);
        measurer.widths.clear();
        measurer.widths.insert(QStringLiteral("Clue 1"), c.widest);
        measurer.widths.insert(QStringLiteral("Clue 2"), c.widest / 2);
        state.ClueLeft = static_cast<int16_t>(c.before);
        PrintControl control(host);
        control.StartDoc();
        control.SetFont(QStringLiteral("Times New Roman"), 13.5);
        PrintLayout(state, control).MeasureClueLeft();
        EXPECT_EQ(state.ClueLeft, c.clueLeft);
    }
}

// A used area of one square (LargerSpan 0) is one box filling the grid area, centred; no division
// by zero.
TEST_F(ClueList, SingleSquareIsOneBoxTheSizeOfTheArea) {
    MakeAcrossList(1);
    state.LetterGrid.Occupied(15, 15) = 1;
    state.LetterGrid.Letter(15, 15) = QStringLiteral("A");
    state.FirstColumn = state.LastColumn = state.FirstRow = state.LastRow = 15;
    state.ColumnSpan = state.RowSpan = state.LargerSpan = 0;
    state.WithSolution = 1;
    state.PuzzleTitle = QStringLiteral("One");
    PrintControl control(host);
    PrintLayout(state, control).PreviewPuzzle();

    EXPECT_EQ(LineOps(control.Document(), 1), (QStringList{
                                                  "line 2250,1150 9250,1150 w5",
                                                  "line 2250,8150 9250,8150 w5",
                                                  "line 2250,1150 2250,8150 w5",
                                                  "line 9250,1150 9250,8150 w5",
                                              }));
    EXPECT_TRUE(TextOps(control.Document(), 1).contains(R"(text 5690,4590 "A" Times New Roman 8.25)"));
}

} // namespace
