#pragma once
// The crossword page: title, the grid of answer squares with their letters and clue numbers, and the
// Across and Down clue list wrapped to the width of the grid.
#include "page/CPageDrawer.h"
#include "page/PageSettings.h"

class CXWordGrid;

class CXWordDrawer : public CPageDrawer {
public:
    // Fills every field from the grid, the settings and the surface's metrics. No painting.
    void Layout(Surface& surface, const CXWordGrid& grid, const PageSettings& page);
    // Layout, then the whole page.
    void Draw(Surface& surface, const CXWordGrid& grid, const PageSettings& page);

    // The clue list wrapped into TextRect's width from its top-left corner, in the selected font:
    // painted when paint is set, measured either way. Returns the height it takes.
    int32_t ClueText(Surface& surface, const CXWordGrid& grid, bool paint) const;

    // The square (column, row) in page units.
    PageRect Square(int32_t column, int32_t row) const;
};
