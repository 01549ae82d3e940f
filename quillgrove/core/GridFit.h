#pragma once
// How the used area of a built grid fills a square area, on paper and on the screen alike: the
// longer side of the used area holds LargerSpan + 1 squares, so the area is split into that many
// cells, and the used columns and rows are centred on the space they are given. (Dividing the area
// by LargerSpan alone made the grid a square wider and taller than its area.) A used area of a
// single square is one cell the size of the area; nothing divides by zero.
class GeneratorState;

class GridFit {
public:
    // LargerSpan + 1, at least 1.
    static int Squares(const GeneratorState& s);
    // Columns and rows of the used area: ColumnSpan + 1 and RowSpan + 1, at least 1.
    static int Columns(const GeneratorState& s);
    static int Rows(const GeneratorState& s);
    // The side of a cell when Squares cells fill area (rounded down).
    static int Cell(int area, const GeneratorState& s);
    // Where count cells of size cell start when centred on extent (rounded down).
    static int CentredStart(int extent, int count, int cell);
};
