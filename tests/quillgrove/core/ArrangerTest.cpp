// The arranger: the order it finds places every word whenever some order does, never fewer than the
// typed order, the same on any number of threads, and as the word list it reopens as arranged.
#include "core/Arranger.h"
#include "FileTestFolder.h"
#include "GeneratorTestSupport.h"
#include "OrderTestSupport.h"
#include "core/CrosswordBuilder.h"
#include "core/PuzzleFile.h"
#include "core/WordOrder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The default search without its clock: it ends because every word fits or by its counts.
ArrangerOptions Unclocked() {
    ArrangerOptions o;
    o.budgetMs = 0;
    return o;
}

// A search that ends after exactly this many candidates (unless every word fits).
ArrangerOptions Counted(int candidates, int threads = 0) {
    ArrangerOptions o = Unclocked();
    o.maxCandidates = candidates;
    o.maxWork = 1L << 40;
    o.threads = threads;
    return o;
}

int TypedPlaced(const QStringList& words) {
    return Arranger::Evaluate(words, WordOrder::Identity(int(words.size()))).placed;
}

// words with count words added, each of letters that no other word holds: they fit nowhere (but
// first), so no order places every word and a search runs to its end.
QStringList WithHopelessWords(QStringList words, int count) {
    QString used = words.join(QString());
    for (int k = 0; k < count; ++k) {
        QChar letter;
        for (char c = 'A'; c <= 'Z' && letter.isNull(); ++c)
            if (!used.contains(QLatin1Char(c)))
                letter = QLatin1Char(c);
        EXPECT_FALSE(letter.isNull()) << "no letter left for a hopeless word";
        const QString word(3 + k, letter);
        used += word;
        words << word;
    }
    return words;
}

// The hard words without any J, X or D, which leaves those letters for hopeless words.
QStringList HardWithoutJxd() {
    QStringList words;
    for (const QString& w : HardThirty())
        if (!w.contains(QLatin1Char('J')) && !w.contains(QLatin1Char('X')) && !w.contains(QLatin1Char('D')))
            words << w;
    return words;
}

class ArrangerFiles : public FileTestFolder {};

// The 30 hard words: 8 fit in the typed order, all of them in the arranged one; the arranged list,
// with its descriptions, is saved and opens as the same crossword.
TEST_F(ArrangerFiles, HardListPlacesEveryWordAndReopensAsArranged) {
    const QStringList words = HardThirty();
    ASSERT_EQ(words.size(), 30);
    EXPECT_EQ(TypedPlaced(words), 8);
    const ArrangerResult result = Arranger(words, Unclocked()).Run();
    EXPECT_TRUE(result.AllPlaced());
    EXPECT_EQ(result.stop, ArrangerResult::Stop::AllPlaced);
    ASSERT_TRUE(WordOrder::IsPermutation(result.order, 30));

    HostedState h;
    GeneratorState& s = *h.state;
    h.SetWords(words);
    for (int i = 1; i <= 30; ++i)
        s.Descriptions[i] = QStringLiteral("clue of ") + s.Words[i];
    ASSERT_TRUE(WordOrder::BuildInOrder(s, result.order));
    EXPECT_EQ(s.UnplacedCount, 0);
    EXPECT_EQ(s.Words[1], words[result.order.front() - 1]);
    EXPECT_EQ((s.RowSpan + 1) * (s.ColumnSpan + 1), result.score.Area());
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(s.Descriptions[i], QStringLiteral("clue of ") + s.Words[i]);

    const QString path = PathOf(QStringLiteral("arranged.qg3"));
    ASSERT_TRUE(PuzzleFile(s).WriteTo(path));
    HostedState reopened;
    ASSERT_TRUE(PuzzleFile(*reopened.state).ReadFrom(path));
    ASSERT_TRUE(CrosswordBuilder(*reopened.state).BuildPuzzle());
    EXPECT_EQ(CrosswordSummary(*reopened.state), CrosswordSummary(s));
    EXPECT_EQ(UsedAreaPicture(*reopened.state), UsedAreaPicture(s));
}

// Lists of which some order places every word (the placed part of a build, in random order): the
// arranger places them all. Any list: never fewer than the typed order.
TEST(Arranger, PlacesEveryWordWhenSomeOrderDoesAndNeverFewerThanTyped) {
    TestRandom rng(4242);
    for (int list = 0; list < 40; ++list) {
        SCOPED_TRACE(list);
        const QStringList drawn = rng.Draw(12 + rng.Below(19));
        const ArrangerResult any = Arranger(drawn, Counted(256)).Run();
        EXPECT_GE(any.score.placed, TypedPlaced(drawn));

        HostedState h;
        GeneratorState& s = *h.state;
        h.SetWords(drawn);
        ASSERT_TRUE(CrosswordBuilder(s).BuildPuzzle());
        ASSERT_TRUE(WordOrder::DropUnplaced(s));
        QStringList fitting;
        for (int i = 1; i <= s.WordCount; ++i)
            fitting.insert(rng.Below(int(fitting.size()) + 1), s.Words[i]);
        const ArrangerResult all = Arranger(fitting, Unclocked()).Run();
        EXPECT_TRUE(all.AllPlaced()) << fitting.join(QLatin1Char(' ')).toStdString();
    }
}

// The candidates come in a fixed sequence and every batch is built in full, so the result is the
// same on one thread as on many, for a search that runs to its count of candidates.
TEST(Arranger, SameResultOnAnyNumberOfThreads) {
    TestRandom rng(9);
    const QStringList lists[] = {
        WithHopelessWords(rng.Draw(12), 2),
        WithHopelessWords(HardWithoutJxd(), 1),
    };
    for (const QStringList& words : lists) {
        SCOPED_TRACE(words.join(QLatin1Char(' ')).toStdString());
        const ArrangerResult one = Arranger(words, Counted(640, 1)).Run();
        EXPECT_EQ(one.stop, ArrangerResult::Stop::SearchLimit);
        EXPECT_EQ(one.candidates, 640);
        for (int threads : {2, 5, 16}) {
            SCOPED_TRACE(threads);
            const ArrangerResult many = Arranger(words, Counted(640, threads)).Run();
            EXPECT_EQ(many.order, one.order);
            EXPECT_EQ(many.bestCandidate, one.bestCandidate);
            EXPECT_EQ(many.score.placed, one.score.placed);
            EXPECT_EQ(many.score.Area(), one.score.Area());
            EXPECT_EQ(many.candidates, one.candidates);
        }
        // The default end, by the work of the builds done, is as independent of the threads.
        ArrangerOptions single = Unclocked(), several = Unclocked();
        single.threads = 1;
        several.threads = 6;
        const ArrangerResult a = Arranger(words, single).Run(), b = Arranger(words, several).Run();
        EXPECT_EQ(a.stop, ArrangerResult::Stop::SearchLimit);
        EXPECT_EQ(a.order, b.order);
        EXPECT_EQ(a.candidates, b.candidates);
        EXPECT_EQ(a.work, b.work);
    }
}

// Among orders that place as many words, the smaller used area wins.
TEST(Arranger, PrefersTheSmallerUsedArea) {
    const ArrangerScore more{true, 5, 9, 9};
    const ArrangerScore fewer{true, 4, 3, 3};
    const ArrangerScore compact{true, 5, 7, 8};
    const ArrangerScore square{true, 5, 7, 7};
    const ArrangerScore failed{false, 0, 0, 0};
    EXPECT_TRUE(Arranger::Better(more, fewer));
    EXPECT_TRUE(Arranger::Better(compact, more));
    EXPECT_TRUE(Arranger::Better(square, compact));
    EXPECT_TRUE(Arranger::Better(fewer, failed));
    EXPECT_FALSE(Arranger::Better(square, square));

    // A first word too long for the grid fails the typed order; another first word does not.
    const QStringList words = {"ABCDEFGHIJKLMNOPQRSTUVWXYZABC", "CAT", "TEA"};
    EXPECT_FALSE(Arranger::Evaluate(words, WordOrder::Identity(3)).built);
    const ArrangerResult result = Arranger(words, Unclocked()).Run();
    EXPECT_TRUE(result.score.built);
    EXPECT_EQ(result.score.placed, 2);
}

// Cancelled before or during the search, and cut by the clock: the search ends, and the clock's
// result is still the best of complete batches, so never worse than the typed order.
TEST(Arranger, StopsWhenCancelledOrOutOfTime) {
    const QStringList words = WithHopelessWords(HardWithoutJxd(), 2);
    ArrangerProgress before;
    before.cancel = true;
    EXPECT_EQ(Arranger(words, Counted(1 << 20)).Run(&before).stop, ArrangerResult::Stop::Cancelled);

    ArrangerProgress during;
    std::thread canceller([&] {
        while (during.candidates.load() < 100)
            std::this_thread::yield();
        during.cancel = true;
    });
    const ArrangerResult cancelled = Arranger(words, Counted(1 << 20)).Run(&during);
    canceller.join();
    EXPECT_EQ(cancelled.stop, ArrangerResult::Stop::Cancelled);

    ArrangerOptions timed = Counted(1 << 20);
    timed.budgetMs = 30;
    const ArrangerResult cut = Arranger(words, timed).Run();
    EXPECT_EQ(cut.stop, ArrangerResult::Stop::TimeBudget);
    EXPECT_GE(cut.candidates, timed.batchSize);
    EXPECT_GE(cut.score.placed, TypedPlaced(words));
}

} // namespace
