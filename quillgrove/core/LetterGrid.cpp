/*
 * Holds all cells in one fixed array, of which a smaller grid uses only a part. The layer
 * accessors go through At, which checks the position against the grid's own size; the non-const
 * ones return references, so callers write straight into the cell.
 */
#include "core/LetterGrid.h"

#include <stdexcept>
#include <string>

LetterGrid::LetterGrid() = default;

LetterGrid::LetterGrid(int rows, int columns) {
    // Checked before the sizes are stored, so no grid reaches beyond the array.
    if (rows < 1 || rows > MaxRows || columns < 1 || columns > MaxColumns)
        throw std::out_of_range("grid size " + std::to_string(rows) + " by " + std::to_string(columns));
    rows_ = rows;
    columns_ = columns;
}

bool LetterGrid::Contains(int row, int column) const {
    return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
}

LetterGrid::Cell& LetterGrid::At(int row, int column) {
    // The cast only takes back the const added here, so both forms share one range check.
    return const_cast<Cell&>(static_cast<const LetterGrid*>(this)->At(row, column));
}

const LetterGrid::Cell& LetterGrid::At(int row, int column) const {
    if (!Contains(row, column))
        throw std::out_of_range("grid cell (" + std::to_string(row) + ", " + std::to_string(column) + ")");
    // The stride is MaxColumns whatever columns_ is: (2, 3) is index 30 + 2 = 32 in every grid.
    return cells_[static_cast<std::size_t>((row - 1) * MaxColumns + (column - 1))];
}

int16_t& LetterGrid::Occupied(int row, int column) {
    return At(row, column).occupied;
}
int16_t LetterGrid::Occupied(int row, int column) const {
    return At(row, column).occupied;
}
int16_t& LetterGrid::Crossed(int row, int column) {
    return At(row, column).crossed;
}
int16_t LetterGrid::Crossed(int row, int column) const {
    return At(row, column).crossed;
}
QString& LetterGrid::Letter(int row, int column) {
    return At(row, column).letter;
}
const QString& LetterGrid::Letter(int row, int column) const {
    return At(row, column).letter;
}

// The other two layers do not show, so grids with equal pictures can still differ under ==.
QString LetterGrid::Picture() const {
    QString out;
    for (int r = 1; r <= rows_; ++r) {
        for (int c = 1; c <= columns_; ++c) {
            const QString& letter = At(r, c).letter;
            out += letter.isEmpty() ? QStringLiteral(".") : letter;
        }
        out += QLatin1Char('\n');
    }
    return out;
}
