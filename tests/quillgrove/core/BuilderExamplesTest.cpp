// The builder's worked examples: where each word goes, its number, the used area and what is left
// over, for lists small enough to follow by hand.
#include "GeneratorTestSupport.h"
#include "GridChecks.h"
#include "core/CrosswordBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The cell of the word's first letter, counted from 1, and its clue number. An across and a down
// word that start in the same cell share the number: PUZZLE and PEN both start at column 12, row
// 15 and both carry 1.
struct Placed {
    const char* word;
    int column;
    int row;
    int number;
};

// The used area is given by its outermost columns and rows. A span is last minus first, so one
// less than the cells covered: CAT in columns 13 to 15 has a span of 2.
struct BuildCase {
    const char* name;
    std::vector<const char*> words;
    std::vector<Placed> across; // in the numbered order
    std::vector<Placed> down;
    std::vector<const char*> unplaced;
    int firstColumn, lastColumn, firstRow, lastRow, largerSpan;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

// Both 27-letter words begin with A, so the second could be laid over the first from column 1. The
// expected crossing is at the Z in column 26 instead.
const char* const Long27 = "ABCDEFGHIJKLMNOPQRSTUVWXYZA";
const char* const Long27Z = "AZZZZZZZZZZZZZZZZZZZZZZZZZZ";
const char* const Long28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZAB";
const char* const Long31 = "CXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";

// In these cases the first word lies across row 15 and starts at column 14 - (length - 1) / 2,
// rounded down: HELLO at 12, CROSSWORD at 10. In RetryPlacesMaze, MAZE shares no letter with
// CROSSWORD and has to wait. ZEBRA goes down column 11 from row 12, its R on the R in row 15, and
// its Z then lets MAZE cross at row 12 from column 9. FIX shares no letter with any of them and is
// left over.
const BuildCase Cases[] = {
    {"Cat", {"CAT"}, {{"CAT", 13, 15, 1}}, {}, {}, 13, 15, 15, 15, 2},
    {"HelloWorld", {"HELLO", "WORLD"}, {{"HELLO", 12, 15, 1}}, {{"WORLD", 14, 12, 2}}, {}, 12, 16, 12, 16, 4},
    {"SharedStartNumber",
     {"PUZZLE", "PEN", "ZOO", "EXTRA"},
     {{"PUZZLE", 12, 15, 1}},
     {{"PEN", 12, 15, 1}, {"ZOO", 14, 15, 4}, {"EXTRA", 17, 15, 6}},
     {},
     12,
     17,
     15,
     19,
     5},
    {"RetryPlacesMaze",
     {"CROSSWORD", "MAZE", "ZEBRA"},
     {{"MAZE", 9, 12, 1}, {"CROSSWORD", 10, 15, 3}},
     {{"ZEBRA", 11, 12, 2}},
     {},
     9,
     18,
     12,
     16,
     9},
    {"FixStaysUnplaced",
     {"CROSSWORD", "MAZE", "FIX", "ZEBRA"},
     {{"MAZE", 9, 12, 1}, {"CROSSWORD", 10, 15, 3}},
     {{"ZEBRA", 11, 12, 2}},
     {"FIX"},
     9,
     18,
     12,
     16,
     9},
    {"NoCommonLetter", {"CAT", "DOG"}, {{"CAT", 13, 15, 1}}, {}, {"DOG"}, 13, 15, 15, 15, 2},
    {"OneLetterDownWord", {"CAT", "A"}, {{"CAT", 13, 15, 1}}, {{"A", 14, 15, 2}}, {}, 13, 15, 15, 15, 2},
    {"FirstWordOf28", {Long28}, {{Long28, 1, 15, 1}}, {}, {}, 1, 28, 15, 15, 27},
    {"WordLongerThanGrid", {"CAT", Long31}, {{"CAT", 13, 15, 1}}, {}, {Long31}, 13, 15, 15, 15, 2},
    // A long word that starts like a first word in column 1 must not run along it.
    {"NothingRunsAlongFirstWord",
     {Long27, Long27Z},
     {{Long27, 1, 15, 1}},
     {{Long27Z, 26, 3, 2}},
     {},
     1,
     27,
     3,
     29,
     26},
};

class BuilderExamples : public testing::TestWithParam<BuildCase> {};

// The placements count from 1 and the expected list from 0, hence the k - 1. A placement holds
// only an index into s.Words, so the text is looked up there.
void ExpectPlacements(const GeneratorState& s, const OneBasedArray<WordPlacement, 30>& list, int count,
                      const std::vector<Placed>& expected) {
    // Unequal counts leave this helper before expected is read past its end. The calling test
    // still goes on with its other checks.
    ASSERT_EQ(count, static_cast<int>(expected.size()));
    for (int k = 1; k <= count; ++k) {
        const WordPlacement& p = list[k];
        const Placed& e = expected[k - 1];
        SCOPED_TRACE(e.word);
        EXPECT_EQ(s.Words[p.WordIndex], QString::fromLatin1(e.word));
        EXPECT_EQ(p.StartColumn, e.column);
        EXPECT_EQ(p.StartRow, e.row);
        EXPECT_EQ(p.ClueNumber, e.number);
    }
}

// Runs one complete build per case and compares the lists, the leftovers, the calls made to the
// host and the used area with the table.
TEST_P(BuilderExamples, PlacesNumbersAndMeasures) {
    const BuildCase& c = GetParam();
    HostedState h;
    QStringList words;
    for (const char* w : c.words)
        words << QString::fromLatin1(w);
    h.SetWords(words);
    GeneratorState& s = *h.state;

    EXPECT_TRUE(CrosswordBuilder(s).BuildPuzzle());

    EXPECT_TRUE(h.host->boxes.isEmpty());
    EXPECT_EQ(s.PuzzleBuilt, 1);
    ExpectPlacements(s, s.AcrossPlacements, s.AcrossCount, c.across);
    ExpectPlacements(s, s.DownPlacements, s.DownCount, c.down);
    ASSERT_EQ(s.UnplacedCount, static_cast<int>(c.unplaced.size()));
    for (int k = 1; k <= s.UnplacedCount; ++k)
        EXPECT_EQ(s.Words[s.UnplacedWords[k]], QString::fromLatin1(c.unplaced[k - 1]));
    // The build ends in one of two ways: with words left over it opens the word changes once and
    // draws nothing, otherwise it draws the puzzle once.
    EXPECT_EQ(h.host->wordChangesOpened, c.unplaced.empty() ? 0 : 1);
    EXPECT_EQ(h.host->drawings, c.unplaced.empty() ? 1 : 0);
    EXPECT_EQ(s.FirstColumn, c.firstColumn);
    EXPECT_EQ(s.LastColumn, c.lastColumn);
    EXPECT_EQ(s.FirstRow, c.firstRow);
    EXPECT_EQ(s.LastRow, c.lastRow);
    // For HELLO and WORLD both spans are 16 - 12 = 4, and so is the larger one.
    EXPECT_EQ(s.ColumnSpan, c.lastColumn - c.firstColumn);
    EXPECT_EQ(s.RowSpan, c.lastRow - c.firstRow);
    EXPECT_EQ(s.LargerSpan, c.largerSpan);
    ExpectSoundGrid(s);
}

// The case name becomes part of the test name, so it must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Lists, BuilderExamples, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<BuildCase>& info) {
                             return std::string(info.param.name);
                         });

// The one handler: a first word too long for the grid, or a puzzle whose letters all lie in one
// cell. The grid and lists are left empty, so that a later build starts clean.
struct FailureCase {
    const char* name;
    QStringList words;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class BuilderFailures : public testing::TestWithParam<FailureCase> {};

// Checks that a failed build reports once and returns to an empty state, then builds a good list
// on that same state.
TEST_P(BuilderFailures, ShowTheOneMessageAndLeaveAnEmptyGrid) {
    HostedState h;
    h.SetWords(GetParam().words);
    GeneratorState& s = *h.state;

    EXPECT_FALSE(CrosswordBuilder(s).BuildPuzzle());

    EXPECT_EQ(h.host->beeps, 1);
    ASSERT_EQ(h.host->boxes.size(), 1);
    // The text is compared letter for letter, including the two spaces between the sentences.
    EXPECT_EQ(h.host->boxes[0].text, QStringLiteral("Unspecified error occured during puzzle building.  "
                                                    "Perhaps close unnecessary programs and retry."));
    EXPECT_EQ(h.host->boxes[0].title, QStringLiteral("Quillgrove"));
    EXPECT_EQ(h.host->boxes[0].icon, HostIcon::Exclamation);
    // The pointer must be the arrow again on the failure path too.
    EXPECT_EQ(h.host->pointer, HostPointer::Arrow);
    EXPECT_EQ(h.host->drawings, 0);
    EXPECT_EQ(s.PuzzleBuilt, 0);
    // A default-constructed grid stands for the empty one, so a single letter left behind by the
    // failed build would show.
    EXPECT_EQ(s.LetterGrid, LetterGrid());
    EXPECT_EQ(s.AcrossCount, 0);
    EXPECT_EQ(s.DownCount, 0);
    EXPECT_EQ(s.UnplacedCount, 0);
    EXPECT_EQ(s.WordCount, GetParam().words.size()) << "the word list stays";

    // The same state builds a good list next without any clearing by the caller.
    h.SetWords({"HELLO", "WORLD"});
    // The host is still the same object and holds the box from the failure, which would break the
    // check for no boxes below.
    h.host->boxes.clear();
    EXPECT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    EXPECT_TRUE(h.host->boxes.isEmpty());
    // One across and one down word, just HELLO and WORLD, show that nothing of the failed build
    // was carried over.
    EXPECT_EQ(s.AcrossCount, 1);
    EXPECT_EQ(s.DownCount, 1);
    ExpectSoundGrid(s);
}

// 29 letters is one more than the longest first word that succeeds above. A single A, or two in
// the same cell, fails because the used area is one cell, while CAT with A builds. In the
// 40-letter case CAT would fit, but the build doesn't fall back to it as the first word.
INSTANTIATE_TEST_SUITE_P(
    Lists, BuilderFailures,
    testing::Values(FailureCase{"FirstWordOf29", {"ABCDEFGHIJKLMNOPQRSTUVWXYZABC"}},
                    FailureCase{"FirstWordOf40", {"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMN", "CAT"}},
                    FailureCase{"OneOneLetterWord", {"A"}},
                    FailureCase{"TwoOneLetterWordsInOneCell", {"A", "A"}},
                    FailureCase{"EmptyFirstWord", {""}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

} // namespace
