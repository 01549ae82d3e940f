#pragma once
// The crossword page: title, the grid of answer squares with their letters and clue numbers, and the
// Across and Down clue list wrapped to the width of the grid.
#include "page/CPageDrawer.h"
#include "page/PageSettings.h"

#include <vector>

class CXWordGrid;

class CXWordDrawer : public CPageDrawer {
public:
    // Fills every field from the grid, the settings and the surface's metrics. No painting.
    void Layout(Surface& surface, const CXWordGrid& grid, const PageSettings& page);
    // Layout, then the page, leaving out what lies outside the surface's paint bounds.
    void Draw(Surface& surface, const CXWordGrid& grid, const PageSettings& page);

    // The clue list wrapped into TextRect's width from its top-left corner, in the selected font:
    // painted when paint is set, measured either way. Returns the height it takes.
    int32_t ClueText(Surface& surface, const CXWordGrid& grid, bool paint);

    // The square (column, row) in page units.
    PageRect Square(int32_t column, int32_t row) const;

private:
    // Measures the clue words into clueWords_ (each word with its space, where it goes).
    int32_t PlaceClueWords(Surface& surface, const CXWordGrid& grid);
    // PageCuts at the tops of the clue lines laid out last.
    void CutBetweenClueLines();
    // The outlines of all outlined squares that reach bounds, as the fewest straight lines: every
    // square side once, joined into runs along each line of the grid.
    std::vector<PageLine> OutlineRuns(const CXWordGrid& grid, bool fill, const PageRect& bounds) const;

    // The words of each clue line, split at spaces, each with its space; kept while the line is the same.
    std::vector<QByteArray> splitLines_;
    std::vector<std::vector<QByteArray>> lineWords_;
    // Where the last layout put each clue word, and where each clue line began (and the list ended).
    std::vector<PageText> clueWords_;
    std::vector<int32_t> lineTops_;
};
