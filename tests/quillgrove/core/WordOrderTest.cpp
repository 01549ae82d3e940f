// The word list's order rebuilds the grid: after Word Changes (replacements retried, or left-overs
// dropped) the list is put in an order from which opening the saved file builds the crossword that
// was on screen, with its numbers, and the descriptions stay with their words.
#include "core/WordOrder.h"
#include "FileTestFolder.h"
#include "GeneratorTestSupport.h"
#include "OrderTestSupport.h"
#include "core/CrosswordBuilder.h"
#include "core/PuzzleFile.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

QStringList WordsOf(const GeneratorState& s) {
    QStringList words;
    for (int i = 1; i <= s.WordCount; ++i)
        words << s.Words[i];
    return words;
}

// Description -> word, for checking that every description still belongs to its word.
QMap<QString, QString> DescribedWords(const GeneratorState& s) {
    QMap<QString, QString> map;
    for (int i = 1; i <= s.WordCount; ++i)
        map.insert(s.Descriptions[i], s.Words[i]);
    return map;
}

class WordOrderFiles : public FileTestFolder {
protected:
    // Saves state, opens the file in a fresh generator and builds it, as Open does.
    std::unique_ptr<HostedState> SavedAndReopened(const GeneratorState& state) {
        const QString path = PathOf(QStringLiteral("saved.qg3"));
        EXPECT_TRUE(PuzzleFile(const_cast<GeneratorState&>(state)).WriteTo(path));
        auto reopened = std::make_unique<HostedState>();
        EXPECT_TRUE(PuzzleFile(*reopened->state).ReadFrom(path));
        EXPECT_TRUE(CrosswordBuilder(*reopened->state).BuildPuzzle());
        return reopened;
    }
};

// CAT, DOG, TEA: DOG fits nowhere and becomes ATE in Word Changes, which the retry places last.
// In the typed order ATE would come second and take another place, so the file would open as
// another crossword; the list is reordered so that it opens as the one on screen.
TEST_F(WordOrderFiles, AReplacementPlacedLastReopensWhereItWasShown) {
    HostedState h;
    h.SetWords({"CAT", "DOG", "TEA"});
    GeneratorState& s = *h.state;
    s.Descriptions[1] = "Feline";
    s.Descriptions[2] = "Morning drink, backwards";
    s.Descriptions[3] = "Afternoon drink";
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    ASSERT_EQ(s.UnplacedCount, 1);
    ASSERT_EQ(s.UnplacedWords[1], 2);

    s.Words[2] = QStringLiteral("ATE"); // ApplyChange: the index and the description stay
    GeneratorState plain = Quiet(s);
    ASSERT_TRUE(CrosswordBuilder(plain).RetryAfterChanges());
    // The fault: the list as typed builds another crossword than the one the retry shows.
    const std::optional<GeneratorState> typed = WordOrder::Rebuilt(plain, WordOrder::Identity(3));
    ASSERT_TRUE(typed);
    ASSERT_NE(CrosswordSummary(*typed), CrosswordSummary(plain));

    ASSERT_TRUE(WordOrder::FinishWordChanges(s));
    EXPECT_EQ(CrosswordSummary(s), CrosswordSummary(plain)) << "the grid shown is the retry's own";
    EXPECT_EQ(WordsOf(s), QStringList({"CAT", "TEA", "ATE"}));
    EXPECT_EQ(s.Descriptions[3], QStringLiteral("Morning drink, backwards"));
    EXPECT_EQ(h.host->drawings, 1);

    const std::unique_ptr<HostedState> reopened = SavedAndReopened(s);
    const GeneratorState& r = *reopened->state;
    EXPECT_EQ(CrosswordSummary(r), CrosswordSummary(s));
    EXPECT_EQ(UsedAreaPicture(r), UsedAreaPicture(s));
    EXPECT_EQ(DescribedWords(r), DescribedWords(s));
    EXPECT_EQ(r.UnplacedCount, 0);
}

// A list that already rebuilds its grid keeps the order the user typed (here the replacement of
// FIX fits nowhere either); FOX fits, but in the typed order it would take the O of CROSSWORD
// before ZEBRA and MAZE are placed, so the list is reordered.
TEST_F(WordOrderFiles, AListThatAlreadyRebuildsItsGridKeepsItsOrder) {
    HostedState h;
    h.SetWords({"CROSSWORD", "MAZE", "FIX", "ZEBRA"});
    GeneratorState& s = *h.state;
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    ASSERT_EQ(s.UnplacedCount, 1);
    s.Words[3] = QStringLiteral("QQQ");
    ASSERT_TRUE(WordOrder::FinishWordChanges(s));
    EXPECT_EQ(s.UnplacedCount, 1);
    EXPECT_EQ(WordsOf(s), QStringList({"CROSSWORD", "MAZE", "QQQ", "ZEBRA"}));
    EXPECT_EQ(CrosswordSummary(*SavedAndReopened(s)->state), CrosswordSummary(s));

    s.Words[3] = QStringLiteral("FOX");
    ASSERT_TRUE(WordOrder::FinishWordChanges(s));
    EXPECT_EQ(s.UnplacedCount, 0);
    EXPECT_EQ(WordsOf(s), QStringList({"CROSSWORD", "ZEBRA", "MAZE", "FOX"}));
    EXPECT_EQ(CrosswordSummary(*SavedAndReopened(s)->state), CrosswordSummary(s));
}

// Many lists, each built, then up to three rounds of Word Changes with random replacements, then
// No New Words for what is left: after every step the grid is exactly the builder's, and the list
// as it stands (as the file stores it) builds it again.
TEST(WordOrder, WordChangesOnManyListsKeepTheListRebuildingTheGrid) {
    TestRandom rng(0x12AB);
    int reordered = 0, rounds = 0, drops = 0;
    for (int list = 0; list < 120; ++list) {
        SCOPED_TRACE(list);
        HostedState h;
        GeneratorState& s = *h.state;
        h.SetWords(rng.Draw(6 + rng.Below(25)));
        for (int i = 1; i <= s.WordCount; ++i)
            s.Descriptions[i] = QStringLiteral("clue %1").arg(i);
        ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
        for (int round = 0; round < 3 && s.UnplacedCount > 0; ++round) {
            SCOPED_TRACE(round);
            for (int k = 1; k <= s.UnplacedCount; ++k)
                if (rng.Below(3) != 0)
                    s.Words[s.UnplacedWords[k]] = rng.Draw(1).front();
            const QMap<QString, QString> described = DescribedWords(s);
            const QStringList before = WordsOf(s);
            GeneratorState plain = Quiet(s);
            ASSERT_TRUE(CrosswordBuilder(plain).RetryAfterChanges());

            ASSERT_TRUE(WordOrder::FinishWordChanges(s));
            ++rounds;
            ASSERT_EQ(CrosswordSummary(s), CrosswordSummary(plain));
            EXPECT_TRUE(WordOrder::Replays(s, WordOrder::Identity(s.WordCount)));
            EXPECT_EQ(DescribedWords(s), described);
            reordered += WordsOf(s) != before ? 1 : 0;
        }
        if (s.UnplacedCount > 0) {
            GeneratorState plain = Quiet(s);
            ASSERT_TRUE(CrosswordBuilder(plain).DropUnplacedAndDraw());
            ASSERT_TRUE(WordOrder::DropUnplaced(s));
            ++drops;
            ASSERT_EQ(CrosswordSummary(s), CrosswordSummary(plain));
            EXPECT_TRUE(WordOrder::Replays(s, WordOrder::Identity(s.WordCount)));
        }
    }
    // The lists must have exercised the reordering, not only lists that rebuild as they are.
    EXPECT_GT(rounds, 60);
    EXPECT_GT(reordered, 10);
    EXPECT_GT(drops, 10);
}

// Every built grid has an order in which its words, each tried on the grid of those before it,
// land where they stand; listing them so (left-overs last) rebuilds the grid whenever the
// left-overs fit nowhere on it.
TEST(WordOrder, EveryBuiltGridHasAPlacementOrder) {
    TestRandom rng(77);
    for (int list = 0; list < 150; ++list) {
        SCOPED_TRACE(list);
        HostedState h;
        GeneratorState& s = *h.state;
        h.SetWords(rng.Draw(2 + rng.Below(29)));
        ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
        const std::optional<WordOrder::Order> order = WordOrder::PlacementOrder(s, {}, false);
        ASSERT_TRUE(order);
        ASSERT_EQ(int(order->size()), s.WordCount - s.UnplacedCount);
        EXPECT_EQ(order->front(), 1);
        // The placed words alone, in that order, are placed in one pass where they stand.
        GeneratorState placed = Quiet(s);
        ASSERT_TRUE(CrosswordBuilder(placed).DropUnplacedAndDraw());
        EXPECT_TRUE(WordOrder::ReplayOrder(placed, {}));
    }
}

TEST(WordOrder, ApplyMovesDescriptionsAndRenumbersTheRecords) {
    HostedState h;
    h.SetWords({"PUZZLE", "PEN", "ZOO", "EXTRA", "QQQ"});
    GeneratorState& s = *h.state;
    for (int i = 1; i <= 5; ++i)
        s.Descriptions[i] = QStringLiteral("about ") + s.Words[i];
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    const QString summary = CrosswordSummary(s);
    WordOrder::Apply(s, {1, 5, 4, 2, 3});
    EXPECT_EQ(WordsOf(s), QStringList({"PUZZLE", "QQQ", "EXTRA", "PEN", "ZOO"}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(s.Descriptions[i], QStringLiteral("about ") + s.Words[i]);
    EXPECT_EQ(CrosswordSummary(s), summary);
    ASSERT_EQ(s.UnplacedCount, 1);
    EXPECT_EQ(s.UnplacedWords[1], 2);

    // Not a permutation of the list: nothing changes.
    WordOrder::Apply(s, {1, 2, 2, 3, 4});
    EXPECT_EQ(WordsOf(s), QStringList({"PUZZLE", "QQQ", "EXTRA", "PEN", "ZOO"}));
}

// A grid that its words cannot give (a placed word edited after the build) has no such order:
// the list stays as it is.
TEST(WordOrder, AGridItsWordsCannotGiveHasNoOrder) {
    HostedState h;
    h.SetWords({"HELLO", "WORLD", "LOW"});
    GeneratorState& s = *h.state;
    ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
    s.Words[2] = QStringLiteral("WORDS");
    EXPECT_FALSE(WordOrder::ReplayOrder(s, {}));
    EXPECT_FALSE(WordOrder::KeepReplayable(s, {}));
    EXPECT_EQ(WordsOf(s), QStringList({"HELLO", "WORDS", "LOW"}));
}

} // namespace
