/*
 * Turns the spans of the used area into square counts, a cell size and a centred start. A negative
 * span counts as 0, which keeps the divisor in Cell at 1 or more.
 */
#include "core/GridFit.h"

#include "core/GeneratorState.h"

#include <algorithm>
#include <cmath>

int GridFit::Squares(const GeneratorState& s) {
    return std::max<int>(s.LargerSpan, 0) + 1;
}

int GridFit::Columns(const GeneratorState& s) {
    return std::max<int>(s.ColumnSpan, 0) + 1;
}

int GridFit::Rows(const GeneratorState& s) {
    return std::max<int>(s.RowSpan, 0) + 1;
}

int GridFit::Cell(int area, const GeneratorState& s) {
    return static_cast<int>(std::floor(static_cast<double>(area) / Squares(s)));
}

int GridFit::CentredStart(int extent, int count, int cell) {
    // Extent 7000 with 13 cells of 538: 6994 are used, so the start is 3.
    return static_cast<int>(std::floor((extent - static_cast<double>(count) * cell) / 2));
}
