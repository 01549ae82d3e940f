#include "core/CrosswordBuilder.h"

#include "core/GeneratorState.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The conditions that the grid or the drawing cannot survive; they end in the one handler.
class BuildFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The longest first word: its start column floor((30 - n) / 2) must stay at 1 or more.
constexpr int MaxFirstWordLength = 28;

} // namespace

template <typename Step> bool CrosswordBuilder::Guarded(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        Fail();
        return false;
    }
    return true;
}

bool CrosswordBuilder::BuildPuzzle() {
    GeneratorHost& host = s_.Host();
    s_.AcrossCount = 0;
    s_.DownCount = 0;
    return Guarded([&] {
        host.SetPointer(HostPointer::Hourglass);
        host.SetEventLabel(QStringLiteral(" Event:  Arranging Words into Crossword"));
        s_.StatusPause(s_.StatusDelaySteps);
        PlaceFirstWord();
        if (s_.WordCount > 1)
            ArrangeWords();
        Summarize();
        s_.PuzzleBuilt = 1;
        MeasureAndNumber();
        host.SetPointer(HostPointer::Arrow);
        host.SetActionLabel(QStringLiteral(" Action:  Idle"));
        host.SetEventLabel(QStringLiteral(" Event:  Idle"));
        s_.StatusPause(s_.StatusDelaySteps);
    });
}

bool CrosswordBuilder::RetryAfterChanges() {
    return Guarded([&] { RetryUntilNoProgress(); });
}

bool CrosswordBuilder::DropUnplacedAndDraw() {
    return Guarded([&] {
        DropUnplacedWords();
        MeasureAndNumber();
        if (s_.LargerSpan <= 0)
            throw BuildFailure("all letters in one cell");
        s_.Host().DrawPuzzle();
    });
}

bool CrosswordBuilder::SummarizePuzzle() {
    return Guarded([&] { Summarize(); });
}

// The one handler of every build failure. The grid and the lists are emptied as well, so that the
// next build (which does not clear them itself) starts from a clean grid.
void CrosswordBuilder::Fail() {
    GeneratorHost& host = s_.Host();
    host.Beep();
    host.MessageBox(QString::fromLatin1(FailureText), QString::fromLatin1(FailureTitle),
                    HostIcon::Exclamation);
    host.SetPointer(HostPointer::Arrow);
    s_.PuzzleBuilt = 0;

    s_.GridRows = 30;
    s_.GridColumns = 30;
    s_.LetterGrid = ::LetterGrid(s_.GridRows, s_.GridColumns);
    s_.AcrossPlacements.Fill(WordPlacement{});
    s_.DownPlacements.Fill(WordPlacement{});
    s_.AcrossCount = 0;
    s_.DownCount = 0;
    s_.ClearUnplaced();
    s_.FirstColumn = s_.LastColumn = s_.FirstRow = s_.LastRow = 0;
    s_.ColumnSpan = s_.RowSpan = s_.LargerSpan = 0;
    s_.WordPlaced = 0;
    host.SetActionLabel(QStringLiteral(" Action:  Idle"));
    host.SetEventLabel(QStringLiteral(" Event:  Idle"));
}

const QString& CrosswordBuilder::CurrentText() const {
    return s_.Words[s_.CurrentWord];
}

void CrosswordBuilder::PlaceFirstWord() {
    const QString& word = s_.Words[1];
    const int n = static_cast<int>(word.size());
    // Checked before anything is written: a longer word would start left of column 1.
    if (n > MaxFirstWordLength || n > s_.GridColumns)
        throw BuildFailure("first word too long");
    const int r0 = s_.GridRows / 2;
    const int c0 = (s_.GridColumns - n) / 2;
    s_.AcrossCount = static_cast<int16_t>(s_.AcrossCount + 1);
    s_.AcrossPlacements[s_.AcrossCount] =
        WordPlacement{static_cast<int16_t>(c0), static_cast<int16_t>(r0), 1, 1};
    for (int k = 1; k <= n; ++k) {
        s_.LetterGrid.Occupied(r0, c0 + k - 1) = 1;
        s_.LetterGrid.Letter(r0, c0 + k - 1) = word.mid(k - 1, 1);
    }
}

void CrosswordBuilder::ArrangeWords() {
    s_.Host().SetEventLabel(QStringLiteral(" Event:  Arranging Words into Crossword"));
    s_.StatusPause(s_.StatusDelaySteps);
    s_.UnplacedCount = 0;
    for (s_.CurrentWord = 2; s_.CurrentWord <= s_.WordCount; ++s_.CurrentWord) {
        s_.CurrentLength = static_cast<int16_t>(std::min<qsizetype>(CurrentText().size(), INT16_MAX));
        s_.WordPlaced = 0;
        ScanGrid();
        if (s_.WordPlaced == 0) {
            s_.UnplacedCount = static_cast<int16_t>(s_.UnplacedCount + 1);
            s_.UnplacedWords[s_.UnplacedCount] = s_.CurrentWord;
        }
    }
    if (s_.UnplacedCount > 0) {
        s_.RetryPass = 0;
        s_.RetryPassLimit = s_.UnplacedCount;
        RetryUnplaced();
    }
}

// Column by column, each column from the top: the order decides which place a word gets.
void CrosswordBuilder::ScanGrid() {
    // A placement keeps a free cell inside the grid before the first letter or after the last one
    // (conditions 3 and 4 of MayCross), so a word needs at most GridRows - 1 rows down or
    // GridColumns - 1 columns across. A longer one fits nowhere; the scan would only compare its
    // letters at every cell, which costs a long time for a long word read from a file.
    if (CurrentText().size() >= std::max(s_.GridRows, s_.GridColumns))
        return;
    for (s_.ScanColumn = 1; s_.ScanColumn <= s_.GridColumns; ++s_.ScanColumn) {
        for (s_.ScanRow = 1; s_.ScanRow <= s_.GridRows; ++s_.ScanRow) {
            if (s_.LetterGrid.Occupied(s_.ScanRow, s_.ScanColumn) == 1 &&
                s_.LetterGrid.Crossed(s_.ScanRow, s_.ScanColumn) == 0 && s_.WordPlaced == 0)
                TryCrossingsAt();
        }
    }
}

void CrosswordBuilder::TryCrossingsAt() {
    const QString& word = CurrentText();
    const QString& letter = s_.LetterGrid.Letter(s_.ScanRow, s_.ScanColumn);
    // The count runs in int: a 16-bit position compared with a length of INT16_MAX would wrap
    // before it passed it.
    for (int p = 1; p <= s_.CurrentLength; ++p) {
        s_.CrossPosition = static_cast<int16_t>(p);
        if (s_.WordPlaced == 0 && QStringView(word).mid(p - 1, 1) == letter) {
            TryDown();
            if (s_.WordPlaced == 0)
                TryAcross();
        }
    }
}

// Kinds of crossing: First when p = 1, else Last when p = n, else Middle. Last and Middle have
// letters before the crossing, First and Middle letters after it (a one-letter word is First).
bool CrosswordBuilder::LettersBefore() const {
    return s_.CrossPosition != 1;
}
bool CrosswordBuilder::LettersAfter() const {
    return s_.CrossPosition == 1 || s_.CrossPosition != s_.CurrentLength;
}

// The six conditions for the current word to cross the letter at (ScanRow, ScanColumn) running down
// (or across), written once along the word's own direction: "along" counts rows for a down word and
// columns for an across word, "side" the other way.
bool CrosswordBuilder::MayCross(bool down) const {
    const ::LetterGrid& g = s_.LetterGrid;
    const int p = s_.CrossPosition, n = s_.CurrentLength;
    const int a = down ? s_.ScanRow : s_.ScanColumn;
    const int b = down ? s_.ScanColumn : s_.ScanRow;
    const int alongMax = down ? s_.GridRows : s_.GridColumns;
    const int sideMax = down ? s_.GridColumns : s_.GridRows;
    const bool before = LettersBefore(), after = LettersAfter();
    auto occupied = [&](int along, int side) {
        return down ? g.Occupied(along, side) != 0 : g.Occupied(side, along) != 0;
    };

    if (g.Crossed(s_.ScanRow, s_.ScanColumn) != 0)
        return false;
    // The crossed letter must belong to a word of the other direction only. At the grid's edge the
    // neighbour that exists is still checked, so a word can never run along the first word.
    if (a > 1 && occupied(a - 1, b))
        return false;
    if (a < alongMax && occupied(a + 1, b))
        return false;
    // Conditions 3 and 4 come before 5 and 6: they keep every cell read below inside the grid.
    if (before && !(p < a && !occupied(a - p, b)))
        return false;
    if (after && !(a + n - p + 1 <= alongMax && !occupied(a + n - p + 1, b)))
        return false;
    for (int side : {b - 1, b + 1}) {
        if (side < 1 || side > sideMax)
            continue;
        if (before)
            for (int i = a - p + 1; i <= a - 1; ++i)
                if (occupied(i, side))
                    return false;
        if (after)
            for (int i = a + 1; i <= a + n - p; ++i)
                if (occupied(i, side))
                    return false;
    }
    return true;
}

void CrosswordBuilder::TryDown() {
    s_.DownBlocked = 0;
    if (MayCross(true))
        PlaceDown();
    else
        s_.DownBlocked = 1;
}

void CrosswordBuilder::TryAcross() {
    s_.AcrossBlocked = 0;
    if (MayCross(false))
        PlaceAcross();
    else
        s_.AcrossBlocked = 1;
}

void CrosswordBuilder::PlaceDown() {
    const QString& word = CurrentText();
    const int r = s_.ScanRow, c = s_.ScanColumn, p = s_.CrossPosition, n = s_.CurrentLength;
    ::LetterGrid& g = s_.LetterGrid;
    int startRow = r;
    if (LettersBefore()) {
        for (int k = p - 1; k >= 1; --k) {
            g.Letter(r - p + k, c) = word.mid(k - 1, 1);
            g.Occupied(r - p + k, c) = 1;
        }
        startRow = r - p + 1;
    }
    s_.DownCount = static_cast<int16_t>(s_.DownCount + 1);
    s_.DownPlacements[s_.DownCount] =
        WordPlacement{static_cast<int16_t>(c), static_cast<int16_t>(startRow), s_.CurrentWord, 0};
    if (LettersAfter()) {
        for (int k = p + 1; k <= n; ++k) {
            g.Letter(r - p + k, c) = word.mid(k - 1, 1);
            g.Occupied(r - p + k, c) = 1;
        }
    }
    g.Crossed(r, c) = 1;
    s_.WordPlaced = 1;
}

void CrosswordBuilder::PlaceAcross() {
    const QString& word = CurrentText();
    const int r = s_.ScanRow, c = s_.ScanColumn, p = s_.CrossPosition, n = s_.CurrentLength;
    ::LetterGrid& g = s_.LetterGrid;
    int startColumn = c;
    if (LettersBefore()) {
        for (int k = p - 1; k >= 1; --k) {
            g.Letter(r, c - p + k) = word.mid(k - 1, 1);
            g.Occupied(r, c - p + k) = 1;
        }
        startColumn = c - p + 1;
    }
    s_.AcrossCount = static_cast<int16_t>(s_.AcrossCount + 1);
    s_.AcrossPlacements[s_.AcrossCount] =
        WordPlacement{static_cast<int16_t>(startColumn), static_cast<int16_t>(r), s_.CurrentWord, 0};
    if (LettersAfter()) {
        for (int k = p + 1; k <= n; ++k) {
            g.Letter(r, c - p + k) = word.mid(k - 1, 1);
            g.Occupied(r, c - p + k) = 1;
        }
    }
    g.Crossed(r, c) = 1;
    s_.WordPlaced = 1;
}

void CrosswordBuilder::RetryUnplaced() {
    for (;;) {
        RetryPassOnce();
        if (s_.UnplacedCount == 0)
            return;
        s_.RetryPass = static_cast<int16_t>(s_.RetryPass + 1);
        if (s_.RetryPass == s_.RetryPassLimit)
            return;
    }
}

// One retry pass. After a placement the list closes up; the entry that moves into the tried
// position is skipped in this pass, except at the end of the list, where the position stays put
// and the moved entry is tried; a position that was tried and failed twice in a row ends the pass.
void CrosswordBuilder::RetryPassOnce() {
    s_.WordPlaced = 0;
    const int n0 = s_.UnplacedCount;
    int k = 0;
    int previousK = -1;
    bool previousPlaced = false;
    for (;;) {
        k = (k >= s_.UnplacedCount) ? s_.UnplacedCount : k + 1;
        if (k == 0)
            return;
        if (k == previousK && !previousPlaced)
            return;
        s_.CurrentWord = s_.UnplacedWords[k];
        s_.CurrentLength = static_cast<int16_t>(std::min<qsizetype>(CurrentText().size(), INT16_MAX));
        ScanGrid();
        previousPlaced = s_.WordPlaced == 1;
        if (previousPlaced) {
            for (int i = k; i < s_.UnplacedCount; ++i)
                s_.UnplacedWords[i] = s_.UnplacedWords[i + 1];
            s_.UnplacedWords[s_.UnplacedCount] = 0;
            s_.UnplacedCount = static_cast<int16_t>(s_.UnplacedCount - 1);
        }
        s_.WordPlaced = 0;
        previousK = k;
        if (!(s_.UnplacedCount == 0 || k < n0))
            return;
    }
}

void CrosswordBuilder::RetryUntilNoProgress() {
    do {
        s_.RetryPass = 0;
        s_.RetryPassLimit = s_.UnplacedCount;
        RetryUnplaced();
    } while (s_.UnplacedCount > 0 && s_.RetryPass != s_.UnplacedCount);
}

void CrosswordBuilder::Summarize() {
    s_.Host().SetEventLabel(QStringLiteral(" Event:  Analyzing puzzle/Summarizing"));
    s_.StatusPause(s_.StatusDelaySteps);
    if (s_.UnplacedCount > 0) {
        s_.Host().OpenWordChanges();
        return;
    }
    MeasureAndNumber();
    // The drawing divides its area by LargerSpan: a puzzle whose letters all lie in one cell
    // cannot be drawn.
    if (s_.LargerSpan <= 0)
        throw BuildFailure("all letters in one cell");
    s_.Host().DrawPuzzle();
}

void CrosswordBuilder::MeasureAndNumber() {
    const ::LetterGrid& g = s_.LetterGrid;
    int firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
    for (int r = 1; r <= s_.GridRows; ++r) {
        for (int c = 1; c <= s_.GridColumns; ++c) {
            if (g.Occupied(r, c) != 1)
                continue;
            if (firstRow == 0)
                firstRow = r;
            lastRow = r;
            if (firstColumn == 0 || c < firstColumn)
                firstColumn = c;
            lastColumn = std::max(lastColumn, c);
        }
    }
    s_.FirstColumn = static_cast<int16_t>(firstColumn);
    s_.LastColumn = static_cast<int16_t>(lastColumn);
    s_.FirstRow = static_cast<int16_t>(firstRow);
    s_.LastRow = static_cast<int16_t>(lastRow);
    s_.ColumnSpan = static_cast<int16_t>(lastColumn - firstColumn);
    s_.RowSpan = static_cast<int16_t>(lastRow - firstRow);
    s_.LargerSpan = s_.RowSpan < s_.ColumnSpan ? s_.ColumnSpan : s_.RowSpan;
    NumberWords();
}

// Across words get odd numbers in reading order, down words even numbers column by column, and a
// down word that starts where an across word starts takes the across word's number. Walking the
// used area cell by cell and taking the records that start at each cell in list order is a stable
// sort by start position.
void CrosswordBuilder::NumberWords() {
    const int across = std::clamp<int>(s_.AcrossCount, 0, GeneratorState::ListCapacity);
    const int down = std::clamp<int>(s_.DownCount, 0, GeneratorState::ListCapacity);
    auto acrossBegin = s_.AcrossPlacements.begin();
    auto downBegin = s_.DownPlacements.begin();

    std::stable_sort(acrossBegin, acrossBegin + across, [](const WordPlacement& a, const WordPlacement& b) {
        return a.StartRow != b.StartRow ? a.StartRow < b.StartRow : a.StartColumn < b.StartColumn;
    });
    std::stable_sort(downBegin, downBegin + down, [](const WordPlacement& a, const WordPlacement& b) {
        return a.StartColumn != b.StartColumn ? a.StartColumn < b.StartColumn : a.StartRow < b.StartRow;
    });
    for (int k = 1; k <= across; ++k)
        s_.AcrossPlacements[k].ClueNumber = static_cast<int16_t>(2 * k - 1);
    for (int k = 1; k <= down; ++k) {
        WordPlacement& d = s_.DownPlacements[k];
        d.ClueNumber = static_cast<int16_t>(2 * k);
        for (int a = 1; a <= across; ++a) {
            const WordPlacement& w = s_.AcrossPlacements[a];
            if (w.StartRow == d.StartRow && w.StartColumn == d.StartColumn) {
                d.ClueNumber = w.ClueNumber;
                break;
            }
        }
    }
}

void CrosswordBuilder::DropUnplacedWords() {
    const int count = std::clamp<int>(s_.WordCount, 0, GeneratorState::ListCapacity);
    const int unplaced = std::clamp<int>(s_.UnplacedCount, 0, GeneratorState::ListCapacity);
    OneBasedArray<int16_t, GeneratorState::ListCapacity> newIndex; // 0: dropped
    auto dropped = [&](int index) {
        for (int u = 1; u <= unplaced; ++u)
            if (s_.UnplacedWords[u] == index)
                return true;
        return false;
    };
    int kept = 0;
    for (int i = 1; i <= count; ++i) {
        if (dropped(i))
            continue;
        ++kept;
        newIndex[i] = static_cast<int16_t>(kept);
        if (kept != i) {
            s_.Words[kept] = s_.Words[i];
            s_.Descriptions[kept] = s_.Descriptions[i];
        }
    }
    for (int i = kept + 1; i <= count; ++i) {
        s_.Words[i].clear();
        s_.Descriptions[i].clear();
    }
    s_.WordCount = static_cast<int16_t>(kept);
    auto remap = [&](OneBasedArray<WordPlacement, GeneratorState::ListCapacity>& list, int n) {
        for (int k = 1; k <= std::clamp(n, 0, GeneratorState::ListCapacity); ++k) {
            int16_t& index = list[k].WordIndex;
            if (OneBasedArray<int16_t, 30>::InRange(index) && index <= count)
                index = newIndex[index];
        }
    };
    remap(s_.AcrossPlacements, s_.AcrossCount);
    remap(s_.DownPlacements, s_.DownCount);
    s_.ClearUnplaced();
}
