// The state record's start-up values, its reset routines, the click sound, the pauses and the
// bounds of its lists and grid.
#include "GeneratorTestSupport.h"
#include "core/CrosswordBuilder.h"
#include "core/EventPacer.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(GeneratorState, StartsWithTheStartUpDefaults) {
    GeneratorState s;
    EXPECT_EQ(s.PressDelaySteps, 900);
    EXPECT_EQ(s.StatusDelaySteps, 600);
    EXPECT_EQ(s.TitleFontName, "Times New Roman");
    EXPECT_EQ(s.CluesFontName, "Times New Roman");
    EXPECT_EQ(s.PageLayout, 1);
    EXPECT_EQ(s.SoundOn, 1);
    EXPECT_EQ(s.WindowHeight, 6960);
    EXPECT_EQ(s.WindowWidth, 9225);
    EXPECT_EQ(s.WindowTop, 0);
    EXPECT_EQ(s.WindowLeft, 210);
    EXPECT_EQ(s.GridPrintWidth, 7000);
    EXPECT_EQ(s.GridPrintHeight, 7000);
    EXPECT_EQ(s.CluesTop, 9000);
    EXPECT_EQ(s.WithSolution, 0);
    EXPECT_EQ(s.CopyCount, 1);
    EXPECT_EQ(s.PreviewMode, 0);
    EXPECT_EQ(s.PreviewPage, 1);
    EXPECT_EQ(s.FontTarget, FontTarget::Clues);
    EXPECT_EQ(s.GridRows, 30);
    EXPECT_EQ(s.GridColumns, 30);
    // One sum covers four flags; it proves each of them 0 as long as none is negative.
    EXPECT_EQ(s.WordsEntered + s.PuzzleBuilt + s.PuzzleSaved + s.DescriptionsEntered, 0);
}

// Starts from layout 1's defaults, goes to 2 and comes back, so the second half shows that layout
// 1 writes its three values again instead of relying on what the constructor left.
TEST(GeneratorState, LayoutValuesFollowThePageLayout) {
    GeneratorState s;
    s.PageLayout = 2;
    s.DeriveLayoutValues();
    EXPECT_EQ(s.GridPrintWidth, 9500);
    EXPECT_EQ(s.GridPrintHeight, 9500);
    EXPECT_EQ(s.CluesTop, 1000);
    s.PageLayout = 1;
    s.DeriveLayoutValues();
    EXPECT_EQ(s.GridPrintWidth, 7000);
    EXPECT_EQ(s.GridPrintHeight, 7000);
    EXPECT_EQ(s.CluesTop, 9000);
}

TEST(GeneratorState, ResetGridKeepsTheListAndClearsTheFlags) {
    HostedState h;
    GeneratorState& s = *h.state;
    h.SetWords({"HELLO", "WORLD"});
    s.Descriptions[1] = "Greeting";
    s.PuzzleTitle = "Pets";
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    // Raised by hand, so that the zeros expected below must come from ResetGrid and not from flags
    // that were never set. The build itself raises PuzzleBuilt.
    s.PuzzleSaved = 1;
    s.DescriptionsEntered = 1;

    s.ResetGrid();

    EXPECT_EQ(s.PuzzleBuilt, 0);
    EXPECT_EQ(s.PuzzleSaved, 0);
    EXPECT_EQ(s.DescriptionsEntered, 0);
    EXPECT_EQ(s.LetterGrid, LetterGrid());
    EXPECT_EQ(s.WordCount, 2);
    EXPECT_EQ(s.Words[2], "WORLD");
    EXPECT_EQ(s.Descriptions[1], "Greeting");
    EXPECT_EQ(s.PuzzleTitle, "Pets");
    EXPECT_EQ(s.WordsEntered, 1);
    // HELLO is the one across record. It outlives the letters it describes, so after ResetGrid the
    // counts and records do not tell what the grid holds; PuzzleBuilt does.
    EXPECT_EQ(s.AcrossCount, 1) << "placements are left alone";
}

TEST(GeneratorState, ClearWordsKeepsTheGridAndTheBuiltFlag) {
    HostedState h;
    GeneratorState& s = *h.state;
    h.SetWords({"HELLO", "WORLD"});
    s.Descriptions[2] = "Planet";
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    // Copied before the words go, because the grid keeps its own letters and must come through
    // ClearWords unchanged, while the list that the placement records index is emptied.
    const LetterGrid grid = s.LetterGrid;

    s.ClearWords();

    EXPECT_EQ(s.WordCount, 0);
    EXPECT_EQ(s.WordsEntered, 0);
    for (const QString& w : s.Words)
        EXPECT_TRUE(w.isEmpty());
    for (const QString& d : s.Descriptions)
        EXPECT_TRUE(d.isEmpty());
    EXPECT_EQ(s.LetterGrid, grid);
    EXPECT_EQ(s.PuzzleBuilt, 1);
}

TEST(GeneratorState, ClearUnplacedAndResetTitle) {
    GeneratorState s;
    s.UnplacedWords[1] = 4;
    // Slot 30 lies far beyond the count of 2. A clear that stopped at UnplacedCount would zero
    // slots 1 and 2 and leave this entry behind, which the loop over the whole list below would
    // catch.
    s.UnplacedWords[30] = 2;
    s.UnplacedCount = 2;
    s.PuzzleTitle = "Old";
    s.TitleFontName = "Arial";
    s.WithSolution = 1;
    s.CopyCount = 3;

    s.ClearUnplaced();
    s.ResetTitle();

    EXPECT_EQ(s.UnplacedCount, 0);
    for (int16_t u : s.UnplacedWords)
        EXPECT_EQ(u, 0);
    EXPECT_TRUE(s.PuzzleTitle.isEmpty());
    EXPECT_EQ(s.TitleFontName, "Times New Roman");
    EXPECT_EQ(s.WithSolution, 0);
    EXPECT_EQ(s.CopyCount, 1);
}

TEST(GeneratorState, SoundsPlayOnlyWithSoundOn) {
    HostedState h;
    // The silent half runs first: the recording host keeps adding to its list, so a sound let
    // through here would also show up in the exact list expected at the end.
    h.state->SoundOn = 0;
    h.state->PlayClick();
    h.state->PlayStartupSound();
    EXPECT_TRUE(h.host->sounds.isEmpty());

    h.state->SoundOn = 1;
    h.state->PlayClick();
    h.state->PlayStartupSound();
    // By name: the window host finds the generator's sound files where they are installed.
    EXPECT_EQ(h.host->sounds, QStringList({"click1.wav", "applause.wav (wait)"}));
}

TEST(GeneratorState, StatusPauseYieldsThroughTheHost) {
    HostedState h;
    h.state->StatusPause(h.state->StatusDelaySteps);
    h.state->StatusPause(0);
    h.state->StatusPause(1);
    // 600 + 0 + 1 steps make 601. The total cannot show what the zero pause did, but the log can:
    // it has no "yield 0", so a pause of no steps leaves no entry with the host.
    EXPECT_EQ(h.host->yields, 601);
    EXPECT_EQ(h.host->log, QStringList({"yield 600", "yield 1"}));
}

// The pauses are meant to be seen, briefly: a status pause about 30 ms, each half of a button
// press about 60 ms (they were 85 and 120 ms, so a click on Build took 0.85 s for 0.3 ms of
// building); a single yield takes no time.
TEST(GeneratorState, EventPacerSpreadsPausesOverAVisibleMoment) {
    // 600 and 900 are the start-up StatusDelaySteps and PressDelaySteps. The rows around them hold
    // the ends: up to 200 steps cost no time, and 30000 steps stay at the same 60 ms as 900, so a
    // huge step count cannot stall the window.
    const struct {
        int steps;
        int milliseconds;
    } cases[] = {{0, 0}, {1, 0}, {50, 0}, {200, 0}, {600, 30}, {900, 60}, {30000, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        EXPECT_EQ(EventPacer::Milliseconds(c.steps), c.milliseconds);
    }
}

TEST(GeneratorState, EventPacerRunsPendingEvents) {
    bool ran = false;
    // A zero timer fires only when the event loop gets a turn, so the flag proves that even a
    // single step, which lasts 0 ms, handles waiting events.
    QTimer::singleShot(0, [&] { ran = true; });
    EventPacer::Run(1);
    EXPECT_TRUE(ran);
}

// The span is last column less first column: 28 letters from column 1 end in column 28 and give
// 27, and a single row gives a RowSpan of 0. The loop stops at 28 because alphabet is that long;
// left(n) beyond it would return the same 28 letters and n - 1 would no longer match.
TEST(GeneratorState, LargerSpanOfOneAcrossWordIsItsLengthLessOne) {
    const QString alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZAB";
    for (int n = 2; n <= 28; ++n) {
        SCOPED_TRACE(n);
        HostedState h;
        h.SetWords({alphabet.left(n)});
        ASSERT_TRUE(CrosswordBuilder(*h.state).BuildPuzzle());
        EXPECT_EQ(h.state->LargerSpan, n - 1);
        EXPECT_EQ(h.state->RowSpan, 0);
    }
}

TEST(GeneratorState, ListsAndGridRefuseIndexesOutsideTheirBounds) {
    GeneratorState s;
    EXPECT_THROW(s.Words[0], std::out_of_range);
    EXPECT_THROW(s.Words[31], std::out_of_range);
    EXPECT_NO_THROW(s.Words[30]);
    // The three grid accessors are tried with a different bad index each: row too low, column too
    // high, row too high. Row and column 30 are still valid.
    EXPECT_THROW(s.LetterGrid.Occupied(0, 1), std::out_of_range);
    EXPECT_THROW(s.LetterGrid.Letter(1, 31), std::out_of_range);
    EXPECT_THROW(s.LetterGrid.Crossed(31, 30), std::out_of_range);
    EXPECT_NO_THROW(s.LetterGrid.Crossed(30, 30));
}

} // namespace
