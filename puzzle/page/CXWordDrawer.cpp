/*
 * Lays out and paints a crossword page: the title, the squares with their letters and numbers, and
 * the clues wrapped below. Draw starts with Layout, which measures the fonts on the same surface
 * and fills the rectangles that the painting then reads. ClueText serves both, measuring for one
 * and painting for the other, so the two wrap alike. Font, pen and text colour are state of the
 * surface, so the order of the Select calls matters.
 */
#include "page/CXWordDrawer.h"

#include "crossword/CXWordGrid.h"

#include <algorithm>

PageRect CXWordDrawer::Square(int32_t column, int32_t row) const {
    // Right and bottom equal the left and top of the next square, so neighbours share an edge.
    // With GridRect.left 5 and CellSize 28, column 2 spans 61 to 89.
    const int32_t left = GridRect.left + column * CellSize;
    const int32_t top = GridRect.top + row * CellSize;
    return PageRect{left, top, left + CellSize, top + CellSize};
}

void CXWordDrawer::Layout(Surface& surface, const CXWordGrid& grid, const PageSettings& page) {
    const int dpi = surface.DpiY();
    const FontRecord titleFont = page.titlefont.Realised(dpi);
    const FontRecord crossFont = page.crossfont.Realised(dpi);
    const FontRecord clueFont = page.cluefont.Realised(dpi);

    surface.SelectFont(crossFont);
    const TextMetrics tm = surface.GetTextMetrics();
    const int32_t h = tm.height;
    const int32_t m = tm.maxCharWidth;
    // The metrics above are the crossword font's; the title font has to be selected before
    // LayoutTitleAndGrid measures the title.
    surface.SelectFont(titleFont);

    // 1.4 times the larger of height and widest character, in integers. With h 16 and m 20,
    // CellSize is 280 / 10 = 28, NumberOffset 2 and LineWidth 20 / 8 = 2.
    CellSize = (14 * std::max(h, m)) / 10;
    NumberOffset = CellSize / 14;
    // Puts the letter's box against the lower right, a fourteenth of the square from the edges,
    // which leaves the upper left for the number. In the same example the offset is 28 - 2 - 20 =
    // 6 across and 28 - 2 - 16 = 10 down.
    LetterOffset = PageSize{CellSize - CellSize / 14 - m, CellSize - CellSize / 14 - h};
    LineWidth = m / 8;
    TextGap = CellSize;

    LayoutTitleAndGrid(surface, page.Title, grid.XSize, grid.YSize);

    surface.SelectFont(clueFont);
    const int32_t textTop = GridRect.bottom + CellSize;
    // Starts without height, because ClueText reads left, right and top from this rectangle; the
    // height it returns then sets the bottom.
    TextRect = PageRect{GridRect.left, textTop, GridRect.right, textTop};
    TextRect.bottom += ClueText(surface, grid, false);

    PageExtent.cx = GridRect.right + LineWidth;
    // The clues are measured even when hidden; the page then just ends below the grid, with room
    // for the line.
    PageExtent.cy = page.ShowClues != 0 ? TextRect.bottom : GridRect.bottom + LineWidth;
}

int32_t CXWordDrawer::ClueText(Surface& surface, const CXWordGrid& grid, bool paint) const {
    const int32_t left = TextRect.left;
    const int32_t right = TextRect.right;
    int32_t x = left;
    int32_t y = TextRect.top;
    int32_t lineHeight = 0; // height of the last word measured
    // Keeps the index within the clue lines whatever count the grid holds; a negative count gives
    // none.
    const int lines = std::clamp(int(grid.ClueLineCount), 0, CXWordGrid::kMaxClueLines);
    for (int i = 0; i < lines; ++i) {
        for (const QByteArray& word : grid.ClueLines[i].split(' ')) {
            if (word.isEmpty())
                continue; // runs of spaces separate like one
            // The space is measured with the word, so a word also wraps when only its trailing
            // space would pass the right edge.
            const QByteArray text = word + ' ';
            const PageSize ext = surface.TextExtent(text);
            lineHeight = ext.cy;
            // A word wider than the whole column stays on the line it starts; without the check on
            // x it would leave an empty line above it.
            if (x + ext.cx > right && x != left) {
                y += ext.cy;
                x = left;
            }
            if (paint)
                surface.TextOut(x, y, text);
            x += ext.cx;
        }
        x = left;
        // An empty clue line moves down by the height of the last word measured. Before the first
        // word that is 0, so leading empty lines take no room.
        y += lineHeight;
    }
    return y - TextRect.top;
}

void CXWordDrawer::Draw(Surface& surface, const CXWordGrid& grid, const PageSettings& page) {
    Layout(surface, grid, page);
    const int dpi = surface.DpiY();
    const FontRecord titleFont = page.titlefont.Realised(dpi);
    const FontRecord crossFont = page.crossfont.Realised(dpi);
    const FontRecord clueFont = page.cluefont.Realised(dpi);
    const FontRecord numFont = page.numfont.Realised(dpi);
    // The loops index CellState, Shape and Letters with these, so both are held to kSquares; a
    // negative size draws no squares.
    const int32_t columns = std::clamp(int(grid.XSize), 0, CXWordGrid::kSquares);
    const int32_t rows = std::clamp(int(grid.YSize), 0, CXWordGrid::kSquares);

    surface.SelectFont(crossFont);
    surface.SelectPen(page.OutlineColour, LineWidth);

    if (!page.Title.isEmpty()) {
        surface.SelectFont(titleFont);
        surface.SetTextColour(page.TitleColour);
        surface.TextOut(0, 0, page.Title);
    }

    auto gridLines = [&] {
        surface.SelectPen(page.GridColour, LineWidth);
        // One line more than there are squares, to close the far edge: 15 columns need 16 lines.
        for (int32_t c = 0; c <= columns; ++c) {
            const int32_t x = GridRect.left + c * CellSize;
            surface.MoveTo(x, GridRect.top);
            surface.LineTo(x, GridRect.bottom);
        }
        for (int32_t r = 0; r <= rows; ++r) {
            const int32_t y = GridRect.top + r * CellSize;
            surface.MoveTo(GridRect.left, y);
            surface.LineTo(GridRect.right, y);
        }
    };
    const bool fill = page.FillBackGround != 0;
    // Without the fill the square fills cover the grid lines; with it the lines go on top.
    if (page.ShowGrid != 0 && !fill)
        gridLines();

    surface.SelectFont(crossFont);
    // Selected again because gridLines leaves its own pen on the surface.
    surface.SelectPen(page.OutlineColour, LineWidth);
    surface.SetTextColour(page.PuzzleTextColour);
    surface.SetTransparentBackground();
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            const int8_t state = grid.CellState[c][r];
            const bool inShape = grid.Shape[c][r] != 0;
            // Without the fill a square of state 0 is left alone, so grid lines drawn earlier stay
            // visible in it. With the fill it takes OutlineColour if it lies in the shape, and is
            // otherwise not painted.
            if (state == 0 && !fill)
                continue;
            const PageRect sq = Square(c, r);
            if (state == 1)
                surface.FillRect(sq, page.BackgroundColour);
            else if (state == -1)
                surface.FillRect(sq, Colour::Red);
            else if (inShape)
                surface.FillRect(sq, page.OutlineColour);
            // Covers exactly the squares filled above. A neighbour filled later paints over its
            // half of the shared edge, and its own outline then draws that edge again.
            if (state != 0 || inShape) {
                surface.MoveTo(sq.left, sq.top);
                surface.LineTo(sq.left, sq.bottom);
                surface.LineTo(sq.right, sq.bottom);
                surface.LineTo(sq.right, sq.top);
                surface.LineTo(sq.left, sq.top);
            }
            const char letter = grid.Letters[c][r];
            if (state == 1 && page.ShowAnswers != 0 && letter != ' ')
                surface.TextOut(sq.left + LetterOffset.cx, sq.top + LetterOffset.cy, QByteArray(1, letter));
        }
    }

    // The numbers wait until all squares are done, since a later fill could cover them.
    surface.SelectFont(numFont);
    const int n = std::clamp(int(grid.NoClues), 0, CXWordGrid::kMaxClues);
    for (int k = 0; k < n; ++k) {
        const CXWordGrid::NumberRow& row = grid.NumberRows[k];
        // One box carries the number for both directions; the down item is preferred, and a
        // negative index means there is none. Numbers skipped here still count: k = 4 prints as 5
        // whatever came before.
        const int32_t item = row.down >= 0 ? row.down : row.across;
        if (item < 0)
            continue;
        const ClueItem& box = grid.Items[item];
        // A box left outside a grid that was made smaller has no square to carry its number.
        if (!grid.InsideGrid(box.XPos, box.YPos))
            continue;
        const PageRect sq = Square(box.XPos, box.YPos);
        surface.TextOut(sq.left + NumberOffset, sq.top + NumberOffset, QByteArray::number(k + 1));
    }

    if (page.ShowGrid != 0 && fill)
        gridLines();

    surface.SetTextColour(page.ClueTextColour);
    if (page.ShowClues != 0) {
        // Must be the font Layout measured the clues with, or the lines would break elsewhere and
        // no longer fit TextRect.
        surface.SelectFont(clueFont);
        ClueText(surface, grid, true);
    }
}
