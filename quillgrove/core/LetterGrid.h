#pragma once
// The generator's grid: three layers of up to 30 by 30 cells, addressed (row, column) from 1, row 1
// at the top. Layer 1 says whether a letter stands in the cell, layer 2 whether an across and a
// down word share it, layer 3 holds the letter itself. Access outside the grid throws.
#include <QString>

#include <array>
#include <cstdint>

class LetterGrid {
public:
    static constexpr int MaxRows = 30;
    static constexpr int MaxColumns = 30;
    enum Layer { OccupiedLayer = 1, CrossedLayer = 2, LetterLayer = 3 };

    LetterGrid(); // 30 by 30, every cell empty
    LetterGrid(int rows, int columns);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Contains(int row, int column) const;

    int16_t& Occupied(int row, int column);
    int16_t Occupied(int row, int column) const;
    int16_t& Crossed(int row, int column);
    int16_t Crossed(int row, int column) const;
    QString& Letter(int row, int column);
    const QString& Letter(int row, int column) const;

    // A 'rows' lines picture of the letters, '.' for an empty cell: handy for comparing grids.
    QString Picture() const;

    bool operator==(const LetterGrid&) const = default;

private:
    struct Cell {
        int16_t occupied = 0;
        int16_t crossed = 0;
        QString letter;
        bool operator==(const Cell&) const = default;
    };
    Cell& At(int row, int column);
    const Cell& At(int row, int column) const;

    int rows_ = MaxRows;
    int columns_ = MaxColumns;
    std::array<Cell, MaxRows * MaxColumns> cells_{};
};
