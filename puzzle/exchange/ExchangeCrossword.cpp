/*
 * Derives the answers and their numbers from the pattern of white squares. Nothing is cached:
 * Entries() scans the grid at each call, so its result follows any change of a square's kind,
 * while the numbers stored by NumberSquares stay as they were until it is called again.
 */
#include "exchange/ExchangeCrossword.h"

#include "crossword/CXWordGrid.h"

void ExchangeCrossword::Resize(int columns, int rows) {
    width = columns;
    height = rows;
    squares.assign(size_t(columns) * size_t(rows), Square{});
}

bool ExchangeCrossword::IsWhite(int column, int row) const {
    // The range is tested before At(), so callers may ask about neighbours beyond the edge, which
    // count as not white. That also ends runLength at the edge.
    return column >= 0 && row >= 0 && column < width && row < height && At(column, row).kind == Kind::White;
}

std::vector<ExchangeCrossword::Entry> ExchangeCrossword::Entries() const {
    std::vector<Entry> entries;
    int number = 0;
    auto runLength = [this](int column, int row, int dc, int dr) {
        int length = 0;
        while (IsWhite(column + length * dc, row + length * dr))
            ++length;
        return length;
    };
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            if (!IsWhite(c, r))
                continue;
            // A run starts where the square before it is not white and the one after it is. In a
            // row of three white squares only the first qualifies; a single one never does.
            const bool startsAcross = !IsWhite(c - 1, r) && IsWhite(c + 1, r);
            const bool startsDown = !IsWhite(c, r - 1) && IsWhite(c, r + 1);
            if (!startsAcross && !startsDown)
                continue;
            ++number;
            if (startsAcross)
                entries.push_back(Entry{number, c, r, runLength(c, r, 1, 0), true});
            if (startsDown)
                entries.push_back(Entry{number, c, r, runLength(c, r, 0, 1), false});
        }
    }
    return entries;
}

void ExchangeCrossword::NumberSquares() {
    // Old numbers and labels go first, as only squares that start an answer get a number below.
    for (Square& s : squares) {
        s.number = 0;
        s.label.clear();
    }
    for (const Entry& e : Entries())
        At(e.column, e.row).number = e.number;
}

QString ExchangeCrossword::TooLargeText(int columns, int rows) {
    return QStringLiteral("The crossword is %1 by %2 squares; a crossword document holds at most %3 by %3.")
        .arg(columns)
        .arg(rows)
        .arg(CXWordGrid::kMaxSize);
}

QString ExchangeCrossword::SquareName(int column, int row) {
    return QStringLiteral("column %1, row %2").arg(column + 1).arg(row + 1);
}
