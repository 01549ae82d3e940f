// Retrying left-over words, the Word Changes round trip (replace and retry, or drop), and what the
// build tells the main window while it runs.
#include "GeneratorTestSupport.h"
#include "GridChecks.h"
#include "core/CrosswordBuilder.h"

#include <gtest/gtest.h>

namespace {

QString WordOf(const GeneratorState& s, const WordPlacement& p) {
    return s.Words[p.WordIndex];
}

// After a placement the list closes up and the word that moves into the tried position waits for
// the next pass: here TI, behind TO, takes the only T before TO is tried again.
TEST(BuilderRetry, WordMovingIntoTheTriedPositionWaitsForTheNextPass) {
    HostedState h;
    h.SetWords({"MAT", "ME", "TO", "TI"});
    GeneratorState& s = *h.state;
    CrosswordBuilder b(s);
    b.PlaceFirstWord();
    s.UnplacedWords[1] = 2;
    s.UnplacedWords[2] = 3;
    s.UnplacedWords[3] = 4;
    s.UnplacedCount = 3;
    s.RetryPass = 0;
    s.RetryPassLimit = 3;

    b.RetryUnplaced();

    ASSERT_EQ(s.DownCount, 2);
    EXPECT_EQ(WordOf(s, s.DownPlacements[1]), "ME");
    EXPECT_EQ(WordOf(s, s.DownPlacements[2]), "TI");
    EXPECT_EQ(s.DownPlacements[2].StartColumn, 15);
    EXPECT_EQ(s.DownPlacements[2].StartRow, 15);
    ASSERT_EQ(s.UnplacedCount, 1);
    EXPECT_EQ(s.Words[s.UnplacedWords[1]], "TO");
    EXPECT_EQ(s.RetryPass, 3) << "every allowed pass ran";
}

struct ChangeCase {
    const char* name;
    const char* replacement;
    bool fits;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class BuilderChanges : public testing::TestWithParam<ChangeCase> {};

// Done in Word Changes: the replacement keeps the index (and so its description) and is retried;
// it is drawn when it fits, else Word Changes opens again for it.
TEST_P(BuilderChanges, ReplacementIsRetriedThenDrawnOrListedAgain) {
    HostedState h;
    h.SetWords({"CROSSWORD", "MAZE", "FIX", "ZEBRA"});
    GeneratorState& s = *h.state;
    s.Descriptions[3] = "Mend";
    CrosswordBuilder b(s);
    ASSERT_TRUE(b.BuildPuzzle());
    ASSERT_EQ(h.host->wordChangesOpened, 1);
    ASSERT_EQ(s.UnplacedCount, 1);

    s.Words[3] = QString::fromLatin1(GetParam().replacement);
    EXPECT_TRUE(b.RetryAfterChanges());
    EXPECT_TRUE(b.SummarizePuzzle());

    EXPECT_EQ(s.Descriptions[3], "Mend");
    if (GetParam().fits) {
        EXPECT_EQ(s.UnplacedCount, 0);
        EXPECT_EQ(h.host->drawings, 1);
        EXPECT_EQ(h.host->wordChangesOpened, 1);
        ASSERT_EQ(s.DownCount, 2);
        EXPECT_EQ(WordOf(s, s.DownPlacements[2]), "FOX");
        EXPECT_EQ(s.DownPlacements[2].StartColumn, 16);
        EXPECT_EQ(s.DownPlacements[2].StartRow, 14);
        EXPECT_EQ(s.DownPlacements[2].ClueNumber, 4);
    } else {
        ASSERT_EQ(s.UnplacedCount, 1);
        EXPECT_EQ(s.UnplacedWords[1], 3);
        EXPECT_EQ(h.host->drawings, 0);
        EXPECT_EQ(h.host->wordChangesOpened, 2);
    }
    EXPECT_TRUE(h.host->boxes.isEmpty());
    ExpectSoundGrid(s);
}

INSTANTIATE_TEST_SUITE_P(Replacements, BuilderChanges,
                         testing::Values(ChangeCase{"Fox", "FOX", true}, ChangeCase{"Fig", "FIG", false},
                                         ChangeCase{"EmptyWord", "", false}),
                         [](const testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.name);
                         });

// A replacement that fits may make room for a word that failed before it in the list.
TEST(BuilderRetry, ReplacementMakesRoomForAnEarlierLeftOver) {
    HostedState h;
    h.SetWords({"CAT", "DOG", "BIRD"});
    GeneratorState& s = *h.state;
    CrosswordBuilder b(s);
    ASSERT_TRUE(b.BuildPuzzle());
    ASSERT_EQ(s.UnplacedCount, 2); // DOG and BIRD share no letter with CAT

    s.Words[3] = "CLOG"; // runs down from CAT's C; then DOG can cross its O
    EXPECT_TRUE(b.RetryAfterChanges());
    EXPECT_EQ(s.UnplacedCount, 0);
    ASSERT_EQ(s.AcrossCount, 2);
    EXPECT_EQ(WordOf(s, s.AcrossPlacements[2]), "DOG");
    EXPECT_EQ(s.AcrossPlacements[2].StartColumn, 12);
    EXPECT_EQ(s.AcrossPlacements[2].StartRow, 17);
    ExpectSoundGrid(s);
}

// No New Words: the left-over words leave the list with their descriptions, the others move up
// and their records follow them.
TEST(BuilderRetry, DropUnplacedWordsClosesTheListAndRenumbersTheRecords) {
    HostedState h;
    h.SetWords({"CROSSWORD", "MAZE", "FIX", "ZEBRA"});
    GeneratorState& s = *h.state;
    for (int i = 1; i <= 4; ++i)
        s.Descriptions[i] = QStringLiteral("clue %1").arg(i);
    CrosswordBuilder b(s);
    ASSERT_TRUE(b.BuildPuzzle());
    const LetterGrid grid = s.LetterGrid;

    EXPECT_TRUE(b.DropUnplacedAndDraw());

    EXPECT_EQ(s.WordCount, 3);
    EXPECT_EQ(s.Words[1], "CROSSWORD");
    EXPECT_EQ(s.Words[2], "MAZE");
    EXPECT_EQ(s.Words[3], "ZEBRA");
    EXPECT_EQ(s.Words[4], "");
    EXPECT_EQ(s.Descriptions[3], "clue 4");
    EXPECT_EQ(s.Descriptions[4], "");
    EXPECT_EQ(s.UnplacedCount, 0);
    EXPECT_EQ(s.LetterGrid, grid);
    EXPECT_EQ(WordOf(s, s.DownPlacements[1]), "ZEBRA");
    EXPECT_EQ(WordOf(s, s.AcrossPlacements[1]), "MAZE");
    EXPECT_EQ(WordOf(s, s.AcrossPlacements[2]), "CROSSWORD");
    EXPECT_EQ(h.host->drawings, 1);
    EXPECT_EQ(s.LargerSpan, 9);
    ExpectSoundGrid(s);
}

// Dropping everything but a one-letter first word leaves nothing that can be drawn.
TEST(BuilderRetry, DroppingDownToOneCellEndsInTheFailureHandler) {
    HostedState h;
    h.SetWords({"A", "DOG"});
    GeneratorState& s = *h.state;
    CrosswordBuilder b(s);
    ASSERT_TRUE(b.BuildPuzzle());
    ASSERT_EQ(s.UnplacedCount, 1);

    EXPECT_FALSE(b.DropUnplacedAndDraw());
    EXPECT_EQ(h.host->drawings, 0);
    ASSERT_EQ(h.host->boxes.size(), 1);
    EXPECT_EQ(h.host->boxes[0].title, "Quillgrove");
    EXPECT_EQ(s.PuzzleBuilt, 0);
    EXPECT_EQ(s.WordCount, 1);
}

// What the main window shows while a build runs, in order; the pauses are event-loop yields that
// the recording host answers at once.
TEST(BuilderRetry, BuildReportsItsStepsToTheMainWindow) {
    HostedState h;
    h.SetWords({"HELLO", "WORLD"});
    ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
    const QStringList expected{
        "pointer hourglass",
        "Label17 = [ Event:  Arranging Words into Crossword]",
        "yield 600",
        "Label17 = [ Event:  Arranging Words into Crossword]",
        "yield 600",
        "Label17 = [ Event:  Analyzing puzzle/Summarizing]",
        "yield 600",
        "draw puzzle",
        "pointer arrow",
        "Label1 = [ Action:  Idle]",
        "Label17 = [ Event:  Idle]",
        "yield 600",
    };
    EXPECT_EQ(h.host->log, expected);
}

} // namespace
