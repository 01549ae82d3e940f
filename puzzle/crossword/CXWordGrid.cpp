/*
 * Keeps the crossword's boxes and derives from them what is drawn and listed. Items, NoClues, the
 * size and Shape are the source data; NumberRows, the items' numbers, the square arrays and
 * ClueLines are results that Recompute rebuilds in full. Edits to the items do not update those
 * results, so a caller must run Recompute before it relies on them again. Boxes count from 0 and
 * may lie outside the current size after the grid was made smaller, so the square code tests
 * against the array bounds instead. Read checks the loaded boxes and then recomputes.
 */
#include "crossword/CXWordGrid.h"

#include "crossword/XWordFile.h"

#include <algorithm>
#include <utility>

CXWordGrid::CXWordGrid() {
    Reset(10, 10);
    // Reset does not touch the square arrays, so the blanks and the "no owner" value -1 are set
    // here for use before the first Recompute.
    for (auto& column : Letters)
        column.fill(' ');
    for (auto* a : {&DownOwner, &AcrossOwner})
        for (auto& column : *a)
            column.fill(-1);
}

void CXWordGrid::Reset(int32_t columns, int32_t rows) {
    XSize = columns;
    YSize = rows;
    // The item slots keep their old contents; with the count at 0 they are out of use until they
    // are overwritten.
    NoClues = 0;
    ClueLineCount = 0;
    for (auto& column : Shape)
        column.fill(1);
}

void CXWordGrid::Recompute() {
    // Number must run before BuildClueLines, which takes both the order of the rows and the
    // printed numbers from it.
    Number();
    FillSquares();
    BuildClueLines();
}

// Reading order: rows from the top, then columns from the left, so row 0, column 9 comes before
// row 1, column 0.
bool CXWordGrid::Before(int a, int b) const {
    const ClueItem& p = Items[a];
    const ClueItem& q = Items[b];
    return p.YPos < q.YPos || (p.YPos == q.YPos && p.XPos < q.XPos);
}

bool CXWordGrid::SameStart(int a, int b) const {
    return Items[a].XPos == Items[b].XPos && Items[a].YPos == Items[b].YPos;
}

void CXWordGrid::Number() {
    const int n = std::clamp(int(NoClues), 0, kMaxClues);
    NumberRows.fill(NumberRow{});
    // Each box starts in a row of its own. Sorting then joins an Across and a Down box with the
    // same start into one row, which is how they get the same number.
    for (int i = 0; i < n; ++i)
        NumberRows[i] = Items[i].Across != 0 ? NumberRow{i, -1} : NumberRow{-1, i};

    // A bubble sort with merging. The pass limit keeps it finite when two Down boxes and an Across
    // box share a start square and keep trading places.
    for (int pass = 0; pass < n; ++pass) {
        bool changed = false;
        // Runs from the bottom up, so the earliest start reaches the top in one pass while emptied
        // rows sink one place at a time.
        for (int j = n - 1; j >= 1; --j) {
            NumberRow& lower = NumberRows[j];
            NumberRow& upper = NumberRows[j - 1];
            const int a1 = lower.across, d1 = lower.down, a0 = upper.across, d0 = upper.down;
            bool swap = false;
            if (a1 >= 0) {
                if (a0 >= 0) {
                    swap = Before(a1, a0);
                } else if (d0 < 0) {
                    // The upper row was emptied by a merge; swapping moves it down so that no
                    // number is lost to it.
                    swap = true;
                } else if (Before(a1, d0)) {
                    swap = true;
                } else if (SameStart(a1, d0)) {
                    upper = NumberRow{a1, d0};
                    lower = NumberRow{-1, d1};
                    changed = true;
                }
            } else if (d1 >= 0) {
                if (a0 >= 0) {
                    if (Before(d1, a0)) {
                        swap = true;
                    } else if (SameStart(d1, a0)) {
                        // Across 0 and Down 1 at one start: {0,-1} above {-1,1} becomes {0,1}
                        // above {-1,-1}. If the upper row already had a Down box, that box drops
                        // to the lower row: {0,1} above {-1,2} becomes {0,2} above {-1,1}, and the
                        // next pass turns it back.
                        upper = NumberRow{a0, d1};
                        lower = NumberRow{-1, d0};
                        changed = true;
                    }
                } else if (d0 < 0) {
                    swap = true;
                } else {
                    swap = Before(d1, d0);
                }
            }
            if (swap) {
                std::swap(lower, upper);
                changed = true;
            }
        }
        if (!changed)
            break;
    }

    // With rows {0,1}, {-1,2}, {-1,-1}, boxes 0 and 1 both get number 1 and box 2 gets number 2;
    // the empty row gives none.
    for (int k = 0; k < n; ++k) {
        if (NumberRows[k].across >= 0)
            Items[NumberRows[k].across].Number = k + 1;
        if (NumberRows[k].down >= 0)
            Items[NumberRows[k].down].Number = k + 1;
    }
}

void CXWordGrid::FillSquares() {
    // Every square is cleared, not only those inside the grid: a box left outside a grid that was
    // made smaller still writes its squares, and must not find them from the last recompute.
    for (int c = 0; c < kSquares; ++c) {
        Letters[c].fill(' ');
        CellState[c].fill(0);
        DownOwner[c].fill(-1);
        AcrossOwner[c].fill(-1);
    }
    const int n = std::clamp(int(NoClues), 0, kMaxClues);
    for (int i = 0; i < n; ++i) {
        const ClueItem& item = Items[i];
        const bool across = item.Across != 0;
        for (int32_t p = 0; p < item.Length; ++p) {
            const int32_t c = item.SquareColumn(p);
            const int32_t r = item.SquareRow(p);
            if (!InsideArrays(c, r)) {
                // Past the far edge, or beside the arrays altogether, no later square can be inside.
                if ((across ? c : r) >= kSquares || !InsideArrays(across ? 0 : c, across ? r : 0))
                    break;
                // A box starting before the array, say at column -2, skips two squares and may
                // still enter at column 0.
                continue;
            }
            int8_t& state = CellState[c][r];
            // A clash is final: later boxes change neither the letter nor the owners of that
            // square. Otherwise 0 means unused and 1 means used.
            if (state == -1)
                continue;
            state = 1;
            // Squares beyond the end of a short or empty answer count as used but get no letter
            // from this box.
            if (!item.Answer.isEmpty() && p < item.Answer.size()) {
                const char ch = item.Answer[p];
                char& letter = Letters[c][r];
                // CAT across and TOP down can share the T. With a different letter the first one
                // stays and the square is marked as a clash.
                if (ch != letter) {
                    if (letter == ' ')
                        letter = ch;
                    else
                        state = -1;
                }
            }
            // Across and Down have separate owners, so a normal crossing is no clash, but two
            // boxes of one direction on a square are, even if their letters agree. The index is
            // stored in an int8_t, so kMaxClues must not exceed 128.
            int8_t& owner = across ? AcrossOwner[c][r] : DownOwner[c][r];
            if (owner == -1)
                owner = int8_t(i);
            else
                state = -1;
        }
    }
}

void CXWordGrid::AppendClueLine(const QByteArray& line) {
    // Once the array is full, further lines are dropped without notice.
    if (ClueLineCount < kMaxClueLines)
        ClueLines[ClueLineCount++] = line;
}

void CXWordGrid::BuildClueLines() {
    ClueLineCount = 0;
    const int n = std::clamp(int(NoClues), 0, kMaxClues);
    // The member pointer selects the across or down half of each row, so one loop serves both
    // lists in number order.
    auto section = [&](const char* heading, int32_t NumberRow::*entry) {
        AppendClueLine(heading);
        for (int k = 0; k < n; ++k) {
            const int32_t i = NumberRows[k].*entry;
            // A box without a clue is left out, but the others keep their numbers, so the list can
            // have gaps.
            if (i < 0 || Items[i].Clue.isEmpty())
                continue;
            const ClueItem& item = Items[i];
            // A box numbered 3 of length 3 with the clue Feline gives "3. Feline (3)".
            AppendClueLine(QByteArray::number(item.Number) + ". " + item.Clue + " (" +
                           QByteArray::number(item.Length) + ")");
        }
    };
    section("Across", &NumberRow::across);
    AppendClueLine(QByteArray());
    section("Down", &NumberRow::down);
}

// Positions count from 0 here, unlike in LayoutProblem, and are not checked. A full grid ignores
// the call.
void CXWordGrid::AppendItem(int32_t column, int32_t row, int32_t length, bool across) {
    if (NoClues < 0 || NoClues >= kMaxClues)
        return;
    ClueItem& item = Items[NoClues];
    item.XPos = column;
    item.YPos = row;
    item.Length = length;
    item.Across = across ? 1 : 0;
    item.Number = -1;
    // The slot may still hold the texts of a deleted box or of an earlier crossword.
    item.Clue.clear();
    item.Answer.clear();
    ++NoClues;
}

void CXWordGrid::DeleteItem(int index) {
    if (index < 0 || index >= NoClues)
        return;
    // Closing the gap keeps the order of the items but lowers every index above the deleted one;
    // NumberRows and the owners still hold old indexes until Recompute.
    for (int i = index; i + 1 < NoClues; ++i)
        Items[i] = Items[i + 1];
    if (NoClues > 0)
        --NoClues;
}

QString CXWordGrid::ItemLabel(int index) const {
    const ClueItem& item = Items[index];
    return QStringLiteral("%1 %2")
        .arg(item.Number)
        .arg(item.Across != 0 ? QStringLiteral("across") : QStringLiteral("down"));
}

QString CXWordGrid::AnswerPattern(int index) const {
    const ClueItem& item = Items[index];
    QString pattern;
    // The second limit keeps the text short if Length is far larger than the arrays.
    for (int32_t p = 0; p < item.Length && p < kSquares * 2; ++p) {
        const int32_t c = item.SquareColumn(p);
        const int32_t r = item.SquareRow(p);
        QChar ch = QLatin1Char('?');
        if (InsideArrays(c, r)) {
            // Looks up the owner in the other direction: a letter is shown just where another box
            // crosses, so a three-letter Across box crossed on its second square by an A gives "3
            // letters, ?A?". If no answer has filled that square yet, a blank appears instead.
            const int8_t crossing = item.Across != 0 ? DownOwner[c][r] : AcrossOwner[c][r];
            if (crossing != -1)
                ch = QLatin1Char(Letters[c][r]);
        }
        pattern += ch;
    }
    return QStringLiteral("%1 letters, %2").arg(item.Length).arg(pattern);
}

QString CXWordGrid::LayoutProblem(int32_t column, int32_t row, int32_t length, bool across) const {
    if (row < 1 || row > YSize || column < 1 || column > XSize)
        return QStringLiteral("The row and column must be within the crossword boundaries");
    if (length < 2)
        return QStringLiteral("The clue length must be at least 2 letters");
    // end is the position after the last letter, counted from 1. In a grid 10 wide, column 6 with
    // length 5 gives 11 and fits; column 7 gives 12 and is refused. The 64-bit sum cannot overflow
    // on a huge typed length.
    const int64_t end = int64_t(across ? column : row) + length;
    if (end > int64_t(across ? XSize : YSize) + 1)
        return QStringLiteral("This clue would extend beyond the crossword boundaries");
    return QString();
}

QString CXWordGrid::AnswerProblem(int32_t length, qsizetype answerLength) {
    if (answerLength != 0 && answerLength != length)
        return QStringLiteral("This clue needs an answer with %1 letters").arg(length);
    return QString();
}

// Tests against kSquares rather than the grid's size, because shrinking the grid keeps the boxes
// outside it and a file with such boxes must still load.
bool CXWordGrid::FitsArrays(const ClueItem& item) {
    if (item.XPos < 0 || item.YPos < 0 || item.Length < 0 || item.XPos >= kSquares || item.YPos >= kSquares)
        return false;
    const int64_t end = int64_t(item.Across != 0 ? item.XPos : item.YPos) + item.Length;
    return end <= kSquares;
}

namespace {
void ReadClueBlock(ArchiveReader& ar, ClueItem& item) {
    for (;;) {
        const QByteArray tag = XWordFile::ReadTag(ar);
        if (tag == "end")
            return;
        if (tag == "Clue")
            item.Clue = ar.ReadString();
        else if (tag == "Answer")
            item.Answer = ar.ReadString();
        else
            XWordFile::BadTag();
    }
}

// A tag missing from the block leaves that field of the slot at its previous value, and the tags
// may come in any order.
void ReadItemBlock(ArchiveReader& ar, ClueItem& item) {
    for (;;) {
        const QByteArray tag = XWordFile::ReadTag(ar);
        if (tag == "end")
            return;
        if (tag == "XPos")
            item.XPos = ar.ReadInt32();
        else if (tag == "YPos")
            item.YPos = ar.ReadInt32();
        else if (tag == "Length")
            item.Length = ar.ReadInt32();
        else if (tag == "Across")
            item.Across = ar.ReadInt32();
        else
            XWordFile::BadTag();
    }
}

// Both limits are included, so a count equal to kMaxClues is accepted.
int32_t ReadBounded(ArchiveReader& ar, int32_t low, int32_t high) {
    const int32_t v = ar.ReadInt32();
    if (v < low || v > high)
        XWordFile::NotValid();
    return v;
}
} // namespace

void CXWordGrid::Read(ArchiveReader& ar) {
    for (;;) {
        const QByteArray tag = XWordFile::ReadTag(ar);
        if (tag == "end")
            break;
        if (tag == "NoClues") {
            NoClues = ReadBounded(ar, 0, kMaxClues);
        } else if (tag == "XSize") {
            XSize = ReadBounded(ar, 1, kSquares);
        } else if (tag == "YSize") {
            YSize = ReadBounded(ar, 1, kSquares);
        } else if (tag == "clues") {
            // Uses the count read so far: NoClues must precede "clues" and "items" in the file,
            // just as XSize and YSize must precede "shape".
            for (int i = 0; i < NoClues; ++i)
                ReadClueBlock(ar, Items[i]);
        } else if (tag == "items") {
            for (int i = 0; i < NoClues; ++i)
                ReadItemBlock(ar, Items[i]);
        } else if (tag == "shape") {
            for (int c = 0; c < XSize; ++c)
                for (int r = 0; r < YSize; ++r)
                    Shape[c][r] = int8_t(ar.ReadByte());
        } else {
            XWordFile::BadTag();
        }
    }
    // A box the squares cannot hold is refused before anything indexes with it.
    for (int i = 0; i < NoClues; ++i)
        if (!FitsArrays(Items[i]))
            XWordFile::NotValid();
    // Box numbers are not in the file; they are derived again here.
    Recompute();
}

// The sizes and the count go first because Read needs them to know how many blocks and bytes
// follow.
void CXWordGrid::Write(ArchiveWriter& ar) const {
    XWordFile::WriteTag(ar, "NoClues");
    ar.WriteInt32(NoClues);
    XWordFile::WriteTag(ar, "XSize");
    ar.WriteInt32(XSize);
    XWordFile::WriteTag(ar, "YSize");
    ar.WriteInt32(YSize);
    XWordFile::WriteTag(ar, "clues");
    for (int i = 0; i < NoClues; ++i) {
        XWordFile::WriteTag(ar, "Clue");
        ar.WriteString(Items[i].Clue);
        XWordFile::WriteTag(ar, "Answer");
        ar.WriteString(Items[i].Answer);
        XWordFile::WriteTag(ar, "end");
    }
    XWordFile::WriteTag(ar, "items");
    for (int i = 0; i < NoClues; ++i) {
        XWordFile::WriteTag(ar, "XPos");
        ar.WriteInt32(Items[i].XPos);
        XWordFile::WriteTag(ar, "YPos");
        ar.WriteInt32(Items[i].YPos);
        XWordFile::WriteTag(ar, "Length");
        ar.WriteInt32(Items[i].Length);
        XWordFile::WriteTag(ar, "Across");
        ar.WriteInt32(Items[i].Across);
        XWordFile::WriteTag(ar, "end");
    }
    XWordFile::WriteTag(ar, "shape");
    // Column by column, one byte per square and within the current size; the loops in Read must
    // nest in the same way.
    for (int c = 0; c < XSize; ++c)
        for (int r = 0; r < YSize; ++r)
            ar.WriteByte(uint8_t(Shape[c][r]));
    XWordFile::WriteTag(ar, "end");
}
