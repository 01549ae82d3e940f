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
    // Lays out, then paints the whole page.
    void Draw(Surface& surface, const CPuzzleDoc& doc);

private:
    void DrawGrid(Surface& surface, const CPuzzleDoc& doc) const;
    void DrawAnswers(Surface& surface, const CPuzzleDoc& doc) const;
    void DrawWordList(Surface& surface, const CPuzzleDoc& doc) const;
};
