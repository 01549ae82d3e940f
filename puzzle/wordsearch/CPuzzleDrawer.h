#pragma once
// The page of a word search: the title at the top, the letter grid below it, the word list below the
// grid in as many columns as fit under the grid. All sizes follow from the text font's metrics on
// the surface, with integer divisions truncated toward zero.
#include "page/CPageDrawer.h"

class CPuzzleDoc;

class CPuzzleDrawer : public CPageDrawer {
public:
    // Fills every field from the document and the surface; paints nothing.
    void Layout(Surface& surface, const CPuzzleDoc& doc);
    // Lays out, then paints the page, leaving out what lies outside the surface's paint bounds.
    void Draw(Surface& surface, const CPuzzleDoc& doc);

private:
    void DrawGrid(Surface& surface, const CPuzzleDoc& doc, const PageRect& bounds) const;
    // One line through each placed word, a quarter square past its ends.
    std::vector<PageLine> AnswerLines(const CPuzzleDoc& doc) const;
    // Each word at its slot of the list, row by row.
    std::vector<PageText> WordList(const CPuzzleDoc& doc) const;
};
