/*
 * Searches for the word order whose build places the most words, preferring compact grids among
 * equals. Run takes batches of orders from CandidateSource, builds them on several threads, then
 * ranks the outcomes on the calling thread in batch order. The best few become elites, from which
 * the source derives later candidates, so each batch depends on the ranking of the ones before it.
 * Orders hold word numbers counted from 1, while the vectors indexed by them start at 0.
 */
#include "core/Arranger.h"

#include "core/GeneratorState.h"
#include "core/SplitMix.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <exception>
#include <thread>
#include <unordered_set>

namespace {

using Order = WordOrder::Order;
using Clock = std::chrono::steady_clock;

// The orders kept as the starting points of derived candidates.
constexpr std::size_t EliteCount = 4;

// An order that could not be built keeps the default score and an empty unplaced list.
struct Outcome {
    ArrangerScore score;
    std::vector<int> unplaced; // word indices (from 1) of the typed list, in the order they failed
};

// Rebuilds from a base that is only read, so several threads can evaluate against the same one.
Outcome Evaluate(const GeneratorState& base, const Order& order) {
    Outcome out;
    try {
        const std::optional<GeneratorState> built = WordOrder::Rebuilt(base, order);
        if (!built)
            return out;
        out.score.built = true;
        out.score.placed = built->WordCount - built->UnplacedCount;
        out.score.rows = built->RowSpan + 1;
        out.score.columns = built->ColumnSpan + 1;
        // UnplacedWords holds positions in the reordered list, which order maps back to typed word
        // numbers: with order 3 1 2, position 2 means word 1.
        for (int k = 1; k <= built->UnplacedCount; ++k)
            out.unplaced.push_back(order[std::size_t(built->UnplacedWords[k] - 1)]);
    } catch (const std::exception&) {
        // Discards a partly filled outcome so the order counts as not built. Catching here also
        // matters because an exception escaping a helper thread would end the program.
        out = Outcome{};
    }
    return out;
}

// Words beyond ListCapacity are dropped, and the rest are stored from index 1.
GeneratorState BaseState(const QStringList& words) {
    GeneratorState s;
    s.ResetGrid();
    s.ClearWords();
    const int n = std::min<int>(int(words.size()), GeneratorState::ListCapacity);
    for (int i = 0; i < n; ++i)
        s.Words[i + 1] = words[i];
    s.WordCount = static_cast<int16_t>(n);
    s.WordsEntered = n > 0 ? 1 : 0;
    return s;
}

// Moves the words of front to the start of order (in front's order), the others keeping theirs.
Order MovedForward(const Order& order, const std::vector<int>& front, std::size_t keepFirst) {
    // The first keepFirst entries stay ahead of the moved words. Order 1 2 3 4 with front {3} and
    // keepFirst 1 becomes 1 3 2 4.
    Order out(order.begin(), order.begin() + std::ptrdiff_t(std::min(keepFirst, order.size())));
    auto inFront = [&](int w) { return std::find(front.begin(), front.end(), w) != front.end(); };
    // A kept word that is also in front leaves the prefix, so front's own order wins: front {4, 1}
    // with keepFirst 1 turns 1 2 3 4 into 4 1 2 3.
    std::erase_if(out, inFront);
    for (int w : front)
        if (std::find(out.begin(), out.end(), w) == out.end())
            out.push_back(w);
    for (int w : order)
        if (std::find(out.begin(), out.end(), w) == out.end())
            out.push_back(w);
    return out;
}

// The fixed sequence of candidate orders.
class CandidateSource {
public:
    struct Elite {
        Order order;
        Outcome outcome;
    };

    CandidateSource(const QStringList& words, uint64_t seed) : rng_(seed), n_(int(words.size())) {
        // One bit per letter A to Z, so a letter repeated within a word counts once and other
        // characters count for nothing.
        std::vector<uint32_t> letters(std::size_t(n_), 0);
        for (int i = 0; i < n_; ++i)
            for (const QChar c : words[i])
                if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                    letters[std::size_t(i)] |= uint32_t(1) << (c.unicode() - 'A');
        length_.resize(std::size_t(n_));
        shared_.resize(std::size_t(n_));
        for (int i = 0; i < n_; ++i) {
            length_[std::size_t(i)] = int(words[i].size());
            // Sums the distinct letters shared with each other word. CAT beside TAR and DOG scores
            // 2, from A and T in TAR.
            for (int j = 0; j < n_; ++j)
                if (j != i)
                    shared_[std::size_t(i)] +=
                        std::popcount(letters[std::size_t(i)] & letters[std::size_t(j)]);
        }
        letters_ = std::move(letters);

        const Order typed = WordOrder::Identity(n_);
        Order longest = typed;
        // Stable sorting leaves words of equal length in typed order, which keeps the candidate
        // sequence reproducible.
        std::stable_sort(longest.begin(), longest.end(), [&](int a, int b) { return Length(a) > Length(b); });
        Order sharing = typed;
        std::stable_sort(sharing.begin(), sharing.end(), [&](int a, int b) {
            return Shared(a) != Shared(b) ? Shared(a) > Shared(b) : Length(a) > Length(b);
        });
        // The typed order is candidate 0, so once the first batch completes, the result cannot
        // rank below what was typed.
        pending_ = {typed, longest, sharing};
        // The first word decides where everything else can go: each word once in front.
        for (const Order* rest : {&sharing, &longest})
            for (int w : sharing)
                pending_.push_back(MovedForward(*rest, {w}, 0));
    }

    // The next batch of at most size new orders; fewer (or none) only when no new order is found.
    std::vector<Order> Next(std::size_t size, const std::vector<Elite>& elites) {
        std::vector<Order> batch;
        // The size test comes first, so an order turned away by a full batch is not marked as seen
        // and can be offered again later.
        auto add = [&](Order order) {
            if (batch.size() < size && seen_.insert(Hash(order)).second)
                batch.push_back(std::move(order));
        };
        while (!pending_.empty() && batch.size() < size) {
            add(std::move(pending_.front()));
            pending_.erase(pending_.begin());
        }
        // Half the batch from the failures of the best orders, a quarter of small changes to them,
        // the rest random restarts.
        for (const Elite& e : elites) {
            if (batch.size() >= size / 2)
                break;
            Derive(e, add);
        }
        // Duplicates add nothing, hence the cap on tries: a size of 16 allows 64 tries to reach 12
        // orders. With a size of 1 both shares round down to 0, and only shuffles are used.
        for (int tries = 0; !elites.empty() && batch.size() < size * 3 / 4 && tries < int(size) * 4; ++tries)
            add(Perturbed(elites[std::size_t(rng_.Below(int(elites.size())))]));
        // Short lists run out of orders quickly, as three words have only six. The cap ends the
        // loop then, and an empty batch makes Run stop.
        for (int tries = 0; batch.size() < size && tries < int(size) * 8; ++tries)
            add(Shuffled());
        return batch;
    }

private:
    int Length(int w) const { return length_[std::size_t(w - 1)]; }
    int Shared(int w) const { return shared_[std::size_t(w - 1)]; }
    int SharedWith(int a, int b) const {
        return std::popcount(letters_[std::size_t(a - 1)] & letters_[std::size_t(b - 1)]);
    }

    // Multiplying after each xor makes the value depend on position, so 1 2 and 2 1 differ. Only
    // this hash is remembered, which keeps seen_ small; an order whose hash matches an earlier one
    // is skipped.
    static uint64_t Hash(const Order& order) {
        uint64_t h = 0xCBF29CE484222325ULL;
        for (int w : order)
            h = (h ^ uint64_t(w)) * 0x100000001B3ULL;
        return h;
    }

    // The order after a failure, with the words that failed moved forward in several ways.
    template <typename Add> void Derive(const Elite& e, Add& add) {
        const std::vector<int>& failed = e.outcome.unplaced;
        if (failed.empty())
            return;
        // Keeping 0 words lets a failed word open the grid; keeping 1 retains the opening word and
        // tries the failures right after it.
        add(MovedForward(e.order, failed, 0));
        add(MovedForward(e.order, failed, 1));
        // Using at most four failures limits one elite to 14 candidates: two for the whole group
        // and up to three for each word.
        for (std::size_t k = 0; k < failed.size() && k < 4; ++k) {
            const int u = failed[k];
            add(MovedForward(e.order, {u}, 0));
            add(MovedForward(e.order, {u}, 1));
            // Right behind the placed word it shares the most letters with.
            int partner = 0;
            // Looks only at words that did not fail. The first of them is taken even if it shares
            // no letter, and the strict comparison then keeps the earlier word on a tie. Zero can
            // mean "none" because word numbers start at 1.
            for (int w : e.order)
                if (w != u && std::find(failed.begin(), failed.end(), w) == failed.end() &&
                    (partner == 0 || SharedWith(u, w) > SharedWith(u, partner)))
                    partner = w;
            if (partner != 0) {
                Order o = e.order;
                // The word is erased before the partner is looked up, because erasing shifts the
                // positions behind it.
                std::erase(o, u);
                o.insert(std::find(o.begin(), o.end(), partner) + 1, u);
                add(std::move(o));
            }
        }
    }

    Order Perturbed(const Elite& e) {
        Order o = e.order;
        const int n = int(o.size());
        // Fewer than two words leave nothing to rearrange.
        if (n < 2)
            return o;
        const int a = rng_.Below(n), b = rng_.Below(n);
        switch (rng_.Below(4)) {
        case 0:
            std::swap(o[std::size_t(a)], o[std::size_t(b)]);
            break;
        case 1: { // one word elsewhere
            const int w = o[std::size_t(a)];
            // After the erase, b is at most the new size, so it remains a valid insertion point.
            // With 1 2 3 4, a = 0 and b = 2, the result is 2 3 1 4.
            o.erase(o.begin() + a);
            o.insert(o.begin() + b, w);
            break;
        }
        case 2: // a stretch reversed
            // The end of the range is exclusive, hence the + 1: positions 1 and 3 turn 1 2 3 4
            // into 1 4 3 2.
            std::reverse(o.begin() + std::min(a, b), o.begin() + std::max(a, b) + 1);
            break;
        default: // a failed word earlier
            if (!e.outcome.unplaced.empty()) {
                // The failed word goes to position a, which is drawn over the whole order. When
                // nothing failed, two words are swapped instead.
                const int w = e.outcome.unplaced[std::size_t(rng_.Below(int(e.outcome.unplaced.size())))];
                std::erase(o, w);
                o.insert(o.begin() + std::min(a, int(o.size())), w);
            } else {
                std::swap(o[std::size_t(a)], o[std::size_t(b)]);
            }
            break;
        }
        return o;
    }

    Order Shuffled() {
        Order o = WordOrder::Identity(n_);
        // Shuffles from the end, exchanging each entry with one at or before it; Below(i + 1) must
        // include i so that an entry can also stay in place.
        for (int i = n_ - 1; i > 0; --i)
            std::swap(o[std::size_t(i)], o[std::size_t(rng_.Below(i + 1))]);
        return o;
    }

    SplitMix rng_;
    int n_;
    std::vector<int> length_;
    std::vector<int> shared_;
    std::vector<uint32_t> letters_;
    std::vector<Order> pending_;
    std::unordered_set<uint64_t> seen_;
};

} // namespace

Arranger::Arranger(QStringList words, ArrangerOptions options) : words_(std::move(words)), options_(options) {
    if (words_.size() > GeneratorState::ListCapacity)
        words_ = words_.mid(0, GeneratorState::ListCapacity);
    // A batch size of 0 would yield no candidates, and a negative one would turn into a huge
    // size_t in Run.
    options_.batchSize = std::max(1, options_.batchSize);
    options_.maxCandidates = std::max(1, options_.maxCandidates);
    options_.maxWork = std::max(1L, options_.maxWork);
}

// A strict ordering: equal scores give false both ways, which lets Run keep the earlier candidate.
// At equal area a longer side of 6 beats one of 8, and a grid of 5 rows by 8 columns beats one of
// 8 by 5.
bool Arranger::Better(const ArrangerScore& a, const ArrangerScore& b) {
    if (a.built != b.built)
        return a.built;
    if (a.placed != b.placed)
        return a.placed > b.placed;
    if (a.Area() != b.Area())
        return a.Area() < b.Area();
    const int longerA = std::max(a.rows, a.columns), longerB = std::max(b.rows, b.columns);
    if (longerA != longerB)
        return longerA < longerB;
    if (a.rows + a.columns != b.rows + b.columns)
        return a.rows + a.columns < b.rows + b.columns;
    return a.rows < b.rows;
}

ArrangerScore Arranger::Evaluate(const QStringList& words, const WordOrder::Order& order) {
    // The leading :: reaches the function at the top of the file; without it the name would find
    // this member.
    return ::Evaluate(BaseState(words), order).score;
}

ArrangerResult Arranger::Run(ArrangerProgress* progress) const {
    const Clock::time_point start = Clock::now();
    auto elapsedMs = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    const int n = int(words_.size());
    const GeneratorState base = BaseState(words_);
    ArrangerProgress local;
    // A private progress object stands in when the caller passes none, so the loop needs no null
    // tests.
    ArrangerProgress& shared = progress != nullptr ? *progress : local;
    shared.wordCount = n;

    ArrangerResult result;
    result.wordCount = n;
    result.order = WordOrder::Identity(n);
    // An empty list counts as fully placed, and no candidate is built for it.
    if (n == 0) {
        result.stop = ArrangerResult::Stop::AllPlaced;
        return result;
    }

    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // assumed.
    const int threads = std::max(
        1, options_.threads > 0 ? options_.threads : int(std::max(1U, std::thread::hardware_concurrency())));
    CandidateSource source(words_, options_.seed);
    std::vector<CandidateSource::Elite> elites;
    bool haveBest = false;

    for (;;) {
        // Shrinks the last batch to the candidates still allowed: with a limit of 100 and batches
        // of 32, the fourth batch gets 4.
        const std::size_t room =
            std::size_t(std::min(options_.batchSize, options_.maxCandidates - result.candidates));
        const std::vector<Order> batch = source.Next(room, elites);
        if (batch.empty()) {
            result.stop = ArrangerResult::Stop::SearchLimit; // every order there is was tried
            break;
        }

        // Every candidate of the batch is built, whatever the threads' timing; only a cancel cuts it.
        std::vector<Outcome> outcomes(batch.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (;;) {
                // The atomic counter gives each index to one thread, so every slot of outcomes has
                // a single writer and needs no lock.
                const std::size_t i = next.fetch_add(1);
                if (i >= batch.size() || shared.cancel.load())
                    return;
                outcomes[i] = ::Evaluate(base, batch[i]);
                shared.candidates.fetch_add(1);
            }
        };
        {
            // The jthreads join at the end of this block, so all outcomes are complete before they
            // are ranked. The calling thread works too, which is why helpers count from 1: a batch
            // of 3 starts at most 2.
            std::vector<std::jthread> helpers;
            for (int t = 1; t < std::min<int>(threads, int(batch.size())); ++t)
                helpers.emplace_back(work);
            work();
        }
        // A cancelled batch may have gaps, so it is dropped whole, and the best order of the
        // earlier batches stays in result.
        if (shared.cancel.load()) {
            result.stop = ArrangerResult::Stop::Cancelled;
            break;
        }

        for (std::size_t i = 0; i < batch.size(); ++i) {
            const int index = result.candidates + int(i);
            // haveBest makes the first outcome the best even if it was not built, so result always
            // refers to a candidate that was tried.
            if (!haveBest || Arranger::Better(outcomes[i].score, result.score)) {
                haveBest = true;
                result.order = batch[i];
                result.score = outcomes[i].score;
                result.bestCandidate = index;
                result.msToBest = -1; // set below, at the end of this batch
            }
            // The elites: the best few orders, better ones first, earlier ones first among equals.
            auto worse = [&](const CandidateSource::Elite& e) {
                return Arranger::Better(outcomes[i].score, e.outcome.score);
            };
            // Finds the first elite that is strictly worse, so equals stay ahead of the newcomer.
            // If none is worse, the position is the end, which still qualifies while fewer than
            // EliteCount are held.
            const auto at = std::find_if(elites.begin(), elites.end(), worse);
            if (std::size_t(at - elites.begin()) < EliteCount) {
                elites.insert(at, CandidateSource::Elite{batch[i], outcomes[i]});
                if (elites.size() > EliteCount)
                    elites.pop_back();
            }
        }
        result.candidates += int(batch.size());
        for (const Outcome& o : outcomes) {
            const long left = long(o.unplaced.size());
            // Estimates effort from counts instead of the clock, so maxWork does not depend on
            // machine speed. For 20 words with 3 left over it adds 20 + 2 * 9 = 38.
            result.work += n + 2 * left * left;
        }
        if (result.msToBest < 0)
            result.msToBest = elapsedMs();
        shared.bestPlaced = result.score.placed;

        // Tested before the limits, so a search that places everything in its last permitted batch
        // still reports AllPlaced.
        if (result.AllPlaced()) {
            result.stop = ArrangerResult::Stop::AllPlaced;
            break;
        }
        // Limits are tested only after a whole batch, so the work total can end above maxWork.
        if (result.candidates >= options_.maxCandidates || result.work >= options_.maxWork) {
            result.stop = ArrangerResult::Stop::SearchLimit;
            break;
        }
        // A budget of 0 or less means no time limit. Unlike the limits above, this one can stop at
        // a different batch from run to run.
        if (options_.budgetMs > 0 && elapsedMs() >= options_.budgetMs) {
            result.stop = ArrangerResult::Stop::TimeBudget;
            break;
        }
    }
    result.msTotal = elapsedMs();
    return result;
}
