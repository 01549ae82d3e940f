#include "core/WordOrder.h"

#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <unordered_set>

namespace {

constexpr int Capacity = GeneratorState::ListCapacity;

// Scans allowed to one placement-order search: a search that follows its hint needs about a
// word's worth per word; this leaves room for much backtracking and still ends in well under a
// second.
constexpr long ScanBudget = 20000;

// A copy that the builder can run on without reaching any window or pausing.
GeneratorState QuietCopy(const GeneratorState& state) {
    GeneratorState copy = state;
    copy.SetHost(nullptr);
    copy.StatusDelaySteps = 0;
    copy.PressDelaySteps = 0;
    return copy;
}

// An empty grid with no records, as a build expects it.
void ClearBuild(GeneratorState& s) {
    s.ResetGrid();
    s.ClearUnplaced();
    s.AcrossPlacements.Fill(WordPlacement{});
    s.DownPlacements.Fill(WordPlacement{});
    s.AcrossCount = 0;
    s.DownCount = 0;
}

bool CountsValid(const GeneratorState& s) {
    auto valid = [](int count) { return count >= 0 && count <= Capacity; };
    return s.WordCount >= 1 && s.WordCount <= Capacity && valid(s.AcrossCount) && valid(s.DownCount) &&
           valid(s.UnplacedCount);
}

// Where each word of a shown crossword stands.
struct Target {
    bool placed = false;
    bool across = false;
    int row = 0;
    int column = 0;
};

// The depth-first search for a placement order. The grid that a set of words leaves when each
// stands at its target does not depend on the order in which they were put there, so a set from
// which no order can go on is remembered and never searched again.
class PlacementSearch {
public:
    PlacementSearch(const GeneratorState& shown, std::array<Target, Capacity + 1> targets,
                    std::vector<int> candidates, std::vector<int> unplaced, bool checkUnplaced)
        : targets_(targets), candidates_(std::move(candidates)), unplaced_(std::move(unplaced)),
          checkUnplaced_(checkUnplaced) {
        for (int c : candidates_)
            all_ |= Bit(c);
        all_ |= Bit(1);
        levels_.assign(candidates_.size() + 2, QuietCopy(shown));
    }

    std::optional<WordOrder::Order> Run() {
        GeneratorState& start = levels_[0];
        ClearBuild(start);
        CrosswordBuilder(start).PlaceFirstWord();
        const Target& first = targets_[1];
        if (start.AcrossCount != 1 || start.AcrossPlacements[1].StartRow != first.row ||
            start.AcrossPlacements[1].StartColumn != first.column)
            return std::nullopt;
        path_ = {1};
        if (!Search(0, Bit(1), -1))
            return std::nullopt;
        return path_;
    }

private:
    static uint32_t Bit(int index) { return uint32_t(1) << (index - 1); }

    // One try of the builder's scan for word c on s, as the first pass makes it.
    void Scan(GeneratorState& s, int c) {
        --budget_;
        s.CurrentWord = static_cast<int16_t>(c);
        s.CurrentLength = static_cast<int16_t>(std::min<qsizetype>(s.Words[c].size(), INT16_MAX));
        s.WordPlaced = 0;
        CrosswordBuilder(s).ScanGrid();
    }

    // A word can only land where it crosses a letter already on the grid.
    bool Touches(const GeneratorState& s, int c) const {
        const Target& t = targets_[c];
        const qsizetype n = s.Words[c].size();
        for (qsizetype k = 0; k < n; ++k) {
            const int r = t.across ? t.row : t.row + int(k);
            const int col = t.across ? t.column + int(k) : t.column;
            if (!s.LetterGrid.Contains(r, col))
                return false;
            if (s.LetterGrid.Occupied(r, col) == 1)
                return true;
        }
        return false;
    }

    // Whether the scan on after (which started as before) put word c where it stands in shown.
    bool AtTarget(const GeneratorState& before, const GeneratorState& after, int c) const {
        const Target& t = targets_[c];
        const int count = t.across ? after.AcrossCount : after.DownCount;
        if (count != (t.across ? before.AcrossCount : before.DownCount) + 1)
            return false;
        const WordPlacement& p = t.across ? after.AcrossPlacements[count] : after.DownPlacements[count];
        return p.WordIndex == c && p.StartRow == t.row && p.StartColumn == t.column;
    }

    bool SomeUnplacedFits(const GeneratorState& finished) {
        GeneratorState& work = levels_.back();
        work = finished;
        for (int u : unplaced_) {
            Scan(work, u);
            if (work.WordPlaced == 1)
                return true;
        }
        return false;
    }

    bool Search(std::size_t depth, uint32_t placed, int lastPosition) {
        GeneratorState& current = levels_[depth];
        if (placed == all_)
            return !checkUnplaced_ || !SomeUnplacedFits(current);
        if (dead_.count(placed) != 0)
            return false;
        GeneratorState& work = levels_[depth + 1];
        work = current;
        const int m = static_cast<int>(candidates_.size());
        for (int i = 1; i <= m; ++i) {
            const int position = (lastPosition + i) % m;
            const int c = candidates_[std::size_t(position)];
            if ((placed & Bit(c)) != 0 || !Touches(current, c))
                continue;
            if (budget_ <= 0)
                return false;
            Scan(work, c);
            if (work.WordPlaced != 1)
                continue; // nothing was written: work still equals current
            if (AtTarget(current, work, c)) {
                path_.push_back(c);
                if (Search(depth + 1, placed | Bit(c), position))
                    return true;
                path_.pop_back();
                if (budget_ <= 0)
                    return false;
            }
            work = current;
        }
        dead_.insert(placed);
        return false;
    }

    std::array<Target, Capacity + 1> targets_;
    std::vector<int> candidates_;
    std::vector<int> unplaced_;
    bool checkUnplaced_;
    uint32_t all_ = 0;
    std::vector<GeneratorState> levels_; // the grid at each depth, and one to work on
    WordOrder::Order path_;
    std::unordered_set<uint32_t> dead_;
    long budget_ = ScanBudget;
};

} // namespace

WordOrder::Order WordOrder::Identity(int count) {
    Order order(std::size_t(std::max(count, 0)));
    for (int j = 0; j < count; ++j)
        order[std::size_t(j)] = j + 1;
    return order;
}

bool WordOrder::IsPermutation(const Order& order, int count) {
    if (count < 0 || count > Capacity || int(order.size()) != count)
        return false;
    std::array<bool, Capacity + 1> seen{};
    for (int index : order) {
        if (index < 1 || index > count || seen[std::size_t(index)])
            return false;
        seen[std::size_t(index)] = true;
    }
    return true;
}

void WordOrder::Apply(GeneratorState& state, const Order& order) {
    const int n = state.WordCount;
    if (!IsPermutation(order, n))
        return;
    std::array<int16_t, Capacity + 1> newIndex{};
    OneBasedArray<QString, Capacity> words = state.Words;
    OneBasedArray<QString, Capacity> descriptions = state.Descriptions;
    for (int j = 1; j <= n; ++j) {
        const int from = order[std::size_t(j - 1)];
        words[j] = state.Words[from];
        descriptions[j] = state.Descriptions[from];
        newIndex[std::size_t(from)] = static_cast<int16_t>(j);
    }
    state.Words = words;
    state.Descriptions = descriptions;
    auto renumber = [&](int16_t& index) {
        if (index >= 1 && index <= n)
            index = newIndex[std::size_t(index)];
    };
    for (int k = 1; k <= std::clamp<int>(state.AcrossCount, 0, Capacity); ++k)
        renumber(state.AcrossPlacements[k].WordIndex);
    for (int k = 1; k <= std::clamp<int>(state.DownCount, 0, Capacity); ++k)
        renumber(state.DownPlacements[k].WordIndex);
    for (int k = 1; k <= std::clamp<int>(state.UnplacedCount, 0, Capacity); ++k)
        renumber(state.UnplacedWords[k]);
}

std::optional<GeneratorState> WordOrder::Rebuilt(const GeneratorState& state, const Order& order) {
    if (!IsPermutation(order, state.WordCount) || state.WordCount < 1)
        return std::nullopt;
    GeneratorState copy = QuietCopy(state);
    ClearBuild(copy);
    Apply(copy, order);
    copy.WordsEntered = 1;
    if (!CrosswordBuilder(copy).BuildPuzzle())
        return std::nullopt;
    return copy;
}

bool WordOrder::SameCrossword(const GeneratorState& shown, const GeneratorState& rebuilt,
                              const Order& order) {
    if (!CountsValid(shown) || !IsPermutation(order, shown.WordCount) || rebuilt.WordCount != shown.WordCount)
        return false;
    // The shown records may not be numbered yet (the retries of Word Changes do not number them).
    GeneratorState measured = QuietCopy(shown);
    CrosswordBuilder(measured).MeasureAndNumber();
    if (!(measured.LetterGrid == rebuilt.LetterGrid))
        return false;
    if (measured.FirstColumn != rebuilt.FirstColumn || measured.LastColumn != rebuilt.LastColumn ||
        measured.FirstRow != rebuilt.FirstRow || measured.LastRow != rebuilt.LastRow ||
        measured.LargerSpan != rebuilt.LargerSpan)
        return false;
    // Index j of the rebuilt list is word order[j - 1] of the shown one.
    auto sameWord = [&](int rebuiltIndex, int shownIndex) {
        return rebuiltIndex >= 1 && rebuiltIndex <= shown.WordCount &&
               order[std::size_t(rebuiltIndex - 1)] == shownIndex;
    };
    auto sameRecords = [&](const auto& a, int countA, const auto& b, int countB) {
        if (countA != countB)
            return false;
        for (int k = 1; k <= countA; ++k) {
            const WordPlacement& p = a[k];
            const WordPlacement& q = b[k];
            if (p.StartColumn != q.StartColumn || p.StartRow != q.StartRow || p.ClueNumber != q.ClueNumber ||
                !sameWord(q.WordIndex, p.WordIndex))
                return false;
        }
        return true;
    };
    if (!sameRecords(measured.AcrossPlacements, measured.AcrossCount, rebuilt.AcrossPlacements,
                     rebuilt.AcrossCount) ||
        !sameRecords(measured.DownPlacements, measured.DownCount, rebuilt.DownPlacements, rebuilt.DownCount))
        return false;
    if (measured.UnplacedCount != rebuilt.UnplacedCount)
        return false;
    for (int k = 1; k <= measured.UnplacedCount; ++k)
        if (!sameWord(rebuilt.UnplacedWords[k], measured.UnplacedWords[k]))
            return false;
    return true;
}

bool WordOrder::Replays(const GeneratorState& shown, const Order& order) {
    try {
        const std::optional<GeneratorState> rebuilt = Rebuilt(shown, order);
        return rebuilt && SameCrossword(shown, *rebuilt, order);
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<WordOrder::Order> WordOrder::PlacementOrder(const GeneratorState& shown, const Order& hint,
                                                          bool checkUnplaced) {
    if (!CountsValid(shown))
        return std::nullopt;
    const int n = shown.WordCount;
    std::array<Target, Capacity + 1> targets{};
    std::array<bool, Capacity + 1> known{};
    auto take = [&](const OneBasedArray<WordPlacement, Capacity>& list, int count, bool across) {
        for (int k = 1; k <= count; ++k) {
            const WordPlacement& p = list[k];
            if (p.WordIndex < 1 || p.WordIndex > n || known[std::size_t(p.WordIndex)])
                return false;
            known[std::size_t(p.WordIndex)] = true;
            targets[std::size_t(p.WordIndex)] = Target{true, across, p.StartRow, p.StartColumn};
        }
        return true;
    };
    if (!take(shown.AcrossPlacements, shown.AcrossCount, true) ||
        !take(shown.DownPlacements, shown.DownCount, false))
        return std::nullopt;
    std::vector<int> unplaced;
    for (int k = 1; k <= shown.UnplacedCount; ++k) {
        const int u = shown.UnplacedWords[k];
        if (u < 1 || u > n || known[std::size_t(u)])
            return std::nullopt;
        known[std::size_t(u)] = true;
        unplaced.push_back(u);
    }
    // Every word is either on the grid or unplaced, and the first one always stands across.
    for (int i = 1; i <= n; ++i)
        if (!known[std::size_t(i)])
            return std::nullopt;
    if (!targets[1].placed || !targets[1].across)
        return std::nullopt;

    // The placed words after the first, in the order of the hint, then any the hint left out.
    std::vector<int> candidates;
    std::array<bool, Capacity + 1> listed{};
    listed[1] = true;
    auto list = [&](int i) {
        if (i >= 1 && i <= n && targets[std::size_t(i)].placed && !listed[std::size_t(i)]) {
            listed[std::size_t(i)] = true;
            candidates.push_back(i);
        }
    };
    for (int i : hint)
        list(i);
    for (int i = 1; i <= n; ++i)
        list(i);

    try {
        return PlacementSearch(shown, targets, std::move(candidates), std::move(unplaced), checkUnplaced)
            .Run();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<WordOrder::Order> WordOrder::ReplayOrder(const GeneratorState& shown, const Order& hint) {
    if (!CountsValid(shown))
        return std::nullopt;
    const Order identity = Identity(shown.WordCount);
    if (Replays(shown, identity))
        return identity;
    std::optional<Order> order = PlacementOrder(shown, hint, true);
    if (!order)
        return std::nullopt;
    for (int k = 1; k <= shown.UnplacedCount; ++k)
        order->push_back(shown.UnplacedWords[k]);
    if (!Replays(shown, *order))
        return std::nullopt;
    return order;
}

bool WordOrder::KeepReplayable(GeneratorState& state, const Order& hint) {
    const std::optional<Order> order = ReplayOrder(state, hint);
    if (!order)
        return false;
    Apply(state, *order);
    return true;
}

bool WordOrder::FinishWordChanges(GeneratorState& state) {
    // The grid before the retries was placed in some order; the retries then place the words of
    // UnplacedWords, pass by pass in that list's order. Both together are the likeliest order in
    // which the finished grid was placed, and so the hint for finding one.
    const int n = state.WordCount;
    Order hint = PlacementOrder(state, Identity(n), false).value_or(Identity(n));
    for (int k = 1; k <= std::clamp<int>(state.UnplacedCount, 0, Capacity); ++k)
        hint.push_back(state.UnplacedWords[k]);

    CrosswordBuilder builder(state);
    if (!builder.RetryAfterChanges())
        return false;
    if (KeepReplayable(state, hint))
        return builder.SummarizePuzzle();
    return BuildInOrder(state, Identity(state.WordCount));
}

bool WordOrder::DropUnplaced(GeneratorState& state) {
    if (!CrosswordBuilder(state).DropUnplacedAndDraw())
        return false;
    if (KeepReplayable(state, Identity(state.WordCount)))
        return true;
    return BuildInOrder(state, Identity(state.WordCount));
}

bool WordOrder::BuildInOrder(GeneratorState& state, const Order& order) {
    if (!IsPermutation(order, state.WordCount))
        return false;
    // The descriptions stay with their words, and the description window keeps showing them.
    const int16_t described = state.DescriptionsEntered;
    ClearBuild(state);
    state.DescriptionsEntered = described;
    state.Host().ClearPicture();
    Apply(state, order);
    state.WordsEntered = state.WordCount > 0 ? 1 : 0;
    if (state.WordsEntered != 1)
        return false;
    return CrosswordBuilder(state).BuildPuzzle();
}
