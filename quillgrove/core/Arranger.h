#pragma once
// Finds the order of a word list from which the plain builder fits the most words: the builder is
// deterministic but its result depends strongly on the order, and one build takes a fraction of a
// millisecond, so thousands of orders can be tried while a person waits for one click.
//
// The search is deterministic. Candidate orders come in a fixed sequence, in batches of a fixed
// size: the typed order and a few reasoned ones first (longest first, most letters shared with the
// others first, each word once as the first word), then, batch by batch, orders derived from the
// best ones so far (their unplaced words moved forward, small changes) and seeded random orders.
// Each batch is built in full on worker threads, every build on a state of its own, and the best
// order is chosen by a total order: most words placed, then the smallest used area, then the
// shorter longer side, then the fewest rows and columns together, then the earlier candidate. What
// a batch yields depends only on the batches before it, so the result depends neither on the
// number of threads nor on their timing. The search ends after the batch in which every word was
// placed, or after a fixed number of candidates or amount of work (counted from the builds'
// results, not by a clock); both give the same result on every machine. The
// time budget is a safety net checked between batches: when it ends a search, the result is the
// best of the batches finished by then. The first batch always runs, so the typed order is always
// among the candidates.
#include "core/WordOrder.h"

#include <QStringList>

#include <atomic>
#include <cstdint>

struct ArrangerOptions {
    // Milliseconds after which no new batch is started; 0: no time limit.
    int budgetMs = 1000;
    // Where a search that cannot place every word ends: after this many candidates, or once the
    // builds done add up to this much work, whichever comes first. A build costs about one scan of
    // the grid per word, and the retry passes about one more per word left over for each word left
    // over after the first pass; the work of a candidate is counted as its word count plus twice the
    // square of the words it leaves over, which follows the time of a build closely and, unlike a
    // clock, is the same on every machine. The default is about half a second on two cores.
    int maxCandidates = 8192;
    long maxWork = 150000;
    // Orders built per batch (the unit of parallel work and of every stop).
    int batchSize = 64;
    uint64_t seed = 0x5175696C6C67726FULL;
    // Worker threads; 0: one per core.
    int threads = 0;
};

// Shared with the thread that shows progress: read while the search runs, written by it.
struct ArrangerProgress {
    std::atomic<bool> cancel{false};
    std::atomic<int> candidates{0}; // orders built so far
    std::atomic<int> bestPlaced{0}; // words the best order so far places
    std::atomic<int> wordCount{0};
};

struct ArrangerScore {
    bool built = false; // false: the build failed (a first word too long for the grid)
    int placed = 0;
    int rows = 0;
    int columns = 0;
    int Area() const { return rows * columns; }
};

struct ArrangerResult {
    // SearchLimit: the count of candidates or of work, or every order there is, was used up.
    enum class Stop { AllPlaced, SearchLimit, TimeBudget, Cancelled };

    WordOrder::Order order; // the best order (word indices from 1)
    ArrangerScore score;    // what the builder makes of it
    int wordCount = 0;
    int candidates = 0;    // orders built
    long work = 0;         // their work, as counted for maxWork
    int bestCandidate = 0; // position of the best order in the candidate sequence
    double msToBest = 0;   // from the start to the end of the batch that found it
    double msTotal = 0;
    Stop stop = Stop::SearchLimit;

    bool AllPlaced() const { return score.built && score.placed == wordCount; }
};

class Arranger {
public:
    explicit Arranger(QStringList words, ArrangerOptions options = {});

    // The whole search; progress (optional) is updated as it goes and its cancel flag is obeyed.
    ArrangerResult Run(ArrangerProgress* progress = nullptr) const;

    // One build of words in order, on a state of its own (safe on any thread).
    static ArrangerScore Evaluate(const QStringList& words, const WordOrder::Order& order);
    // True when a is the better of two scores (not counting candidate positions).
    static bool Better(const ArrangerScore& a, const ArrangerScore& b);

private:
    QStringList words_;
    ArrangerOptions options_;
};
