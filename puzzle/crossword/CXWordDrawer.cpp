/*
 * Lays out and paints a crossword page: title, grid with letters and numbers, and the clue text
 * below. Layout derives the sizes from the fonts as realised for the surface, places the clue
 * words and collects the places where a long clue text may be split between sheets. Draw runs
 * Layout first, because the stored rectangles, sizes and word positions are only right for the
 * surface and fonts they were measured with. It then paints in layers, leaving out what cannot
 * reach the surface's paint bounds. The split of clue lines into words is kept between layouts and
 * renewed only for lines whose text has changed.
 */
#include "crossword/CXWordDrawer.h"

#include "crossword/CXWordGrid.h"

#include <algorithm>

// The right and bottom edges equal the next square's left and top, so neighbours share one grid
// line.
PageRect CXWordDrawer::Square(int32_t column, int32_t row) const {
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
    // Selected only after the metrics of crossFont are read; it stays selected for
    // LayoutTitleAndGrid.
    surface.SelectFont(titleFont);

    // A square is 1.4 times the larger of letter height and width, in whole units. With h 20 and m
    // 16, CellSize is 28, NumberOffset 2, LetterOffset 10, 6 and LineWidth 2. The letter thus sits
    // towards the lower right and leaves the upper left corner to the number.
    CellSize = (14 * std::max(h, m)) / 10;
    NumberOffset = CellSize / 14;
    LetterOffset = PageSize{CellSize - CellSize / 14 - m, CellSize - CellSize / 14 - h};
    LineWidth = m / 8;
    TextGap = CellSize;

    LayoutTitleAndGrid(surface, page.Title, grid.XSize, grid.YSize);

    surface.SelectFont(clueFont);
    const int32_t textTop = GridRect.bottom + CellSize;
    // Starts with no height: PlaceClueWords needs left, right and top, and returns the height that
    // is added next.
    TextRect = PageRect{GridRect.left, textTop, GridRect.right, textTop};
    TextRect.bottom += PlaceClueWords(surface, grid);

    PageExtent.cx = GridRect.right + LineWidth;
    // The clue words are placed even when they are not shown; then the page simply ends below the
    // grid's last line.
    PageExtent.cy = page.ShowClues != 0 ? TextRect.bottom : GridRect.bottom + LineWidth;

    PageCuts.clear();
    if (page.ShowClues != 0)
        CutBetweenClueLines();
}

// Needs lineTops_ and lineWords_ as PlaceClueWords left them. A cut holds the y where a sheet may
// end and the y where the next one goes on. For the lines "Across", "1 Cat", "2 Dog", blank,
// "Down", "3 Sun" there are three cuts: before "Across", before "2 Dog", and from the blank line
// to "Down".
void CXWordDrawer::CutBetweenClueLines() {
    const int lines = int(lineWords_.size());
    auto empty = [&](int i) { return lineWords_[size_t(i)].empty(); };
    for (int i = 0; i < lines; ++i) {
        if (empty(i)) {
            // A sheet that ends at a blank line goes on with the next line that has words.
            int next = i + 1;
            while (next < lines && empty(next))
                ++next;
            // With blank lines at the end, next equals lines; lineTops_ has one entry more than
            // there are lines for this case.
            PageCuts.push_back({lineTops_[size_t(i)], lineTops_[size_t(next)]});
            // The loop's own step then goes to next, the first line with words.
            i = next - 1;
            continue;
        }
        // A section's heading ("Across", "Down") stays with the line after it.
        const bool afterHeading = i > 0 && !empty(i - 1) && (i == 1 || empty(i - 2));
        const int32_t top = lineTops_[size_t(i)];
        // A line just after blank ones is already where the last cut resumes, so it gets no second
        // cut.
        if (!afterHeading && (PageCuts.empty() || PageCuts.back().resume != top))
            PageCuts.push_back({top, top});
    }
}

// Sets the words from left to right in the selected font and returns the height used. It needs
// TextRect's left, right and top. With left 0, right 100 and words 40 wide, two fit and the third
// starts a new row, since 80 + 40 is over 100.
int32_t CXWordDrawer::PlaceClueWords(Surface& surface, const CXWordGrid& grid) {
    const int32_t left = TextRect.left;
    const int32_t right = TextRect.right;
    int32_t x = left;
    int32_t y = TextRect.top;
    int32_t lineHeight = 0; // height of the last word measured
    // The count is limited because it indexes the fixed ClueLines array.
    const int lines = std::clamp(int(grid.ClueLineCount), 0, CXWordGrid::kMaxClueLines);
    splitLines_.resize(size_t(lines));
    lineWords_.resize(size_t(lines));
    clueWords_.clear();
    lineTops_.clear();
    for (int i = 0; i < lines; ++i) {
        lineTops_.push_back(y);
        // Layout runs again for each Draw, so unchanged lines keep their words. A newly added
        // entry is empty in both vectors and so already right for an empty line.
        if (splitLines_[size_t(i)] != grid.ClueLines[i]) {
            splitLines_[size_t(i)] = grid.ClueLines[i];
            std::vector<QByteArray>& words = lineWords_[size_t(i)];
            words.clear();
            for (const QByteArray& word : grid.ClueLines[i].split(' '))
                if (!word.isEmpty()) // runs of spaces separate like one
                    words.push_back(word + ' ');
        }
        for (const QByteArray& text : lineWords_[size_t(i)]) {
            const PageSize ext = surface.TextExtent(text);
            lineHeight = ext.cy;
            // A word wider than the whole row stays at the left edge; without the second test it
            // would leave an empty row above it.
            if (x + ext.cx > right && x != left) {
                y += ext.cy;
                x = left;
            }
            clueWords_.push_back(PageText{x, y, text});
            x += ext.cx;
        }
        x = left;
        // A blank line takes the height of the last word measured, so blank lines before the first
        // word take none.
        y += lineHeight;
    }
    // The extra entry is the end of the text, which CutBetweenClueLines may read.
    lineTops_.push_back(y);
    return y - TextRect.top;
}

// Placing is needed even without painting, because the height comes from it. The caller has the
// clue font selected.
int32_t CXWordDrawer::ClueText(Surface& surface, const CXWordGrid& grid, bool paint) {
    const int32_t height = PlaceClueWords(surface, grid);
    if (paint)
        surface.TextOuts(TextsReaching(clueWords_, surface, surface.PaintBounds()));
    return height;
}

// Joins neighbouring sides into long lines, so a side shared by two squares is drawn once. With
// GridRect.left 0 and CellSize 28, outlined squares in columns 2 and 3 of one row give a single
// top line from 56 to 112.
std::vector<PageLine> CXWordDrawer::OutlineRuns(const CXWordGrid& grid, bool fill,
                                                const PageRect& bounds) const {
    const int32_t columns = std::clamp(int(grid.XSize), 0, CXWordGrid::kSquares);
    const int32_t rows = std::clamp(int(grid.YSize), 0, CXWordGrid::kSquares);
    // A side is drawn when a square on either side of it is outlined and near enough to the bounds
    // for its pen (half a line wide, with round ends) to reach them.
    const PageRect near = bounds.Inflated(LineWidth + 2);
    auto outlined = [&](int32_t c, int32_t r) {
        // The loops ask for squares one step outside the grid, such as row b - 1 when b is 0;
        // these count as not outlined.
        if (c < 0 || r < 0 || c >= columns || r >= rows)
            return false;
        const int8_t state = grid.CellState[c][r];
        const bool drawn = state != 0 || (fill && grid.Shape[c][r] != 0);
        return drawn && Square(c, r).Intersects(near);
    };
    std::vector<PageLine> lines;
    // Horizontal sides on line b run between rows b - 1 and b; vertical sides likewise.
    for (int32_t b = 0; b <= rows; ++b) {
        const int32_t y = GridRect.top + b * CellSize;
        int32_t start = -1;
        // Goes one step past the last column, where side is false, to close a run that reaches the
        // grid's edge.
        for (int32_t c = 0; c <= columns; ++c) {
            const bool side = c < columns && (outlined(c, b - 1) || outlined(c, b));
            if (side && start < 0)
                start = c;
            if (!side && start >= 0) {
                lines.push_back(
                    PageLine{GridRect.left + start * CellSize, y, GridRect.left + c * CellSize, y});
                start = -1;
            }
        }
    }
    for (int32_t b = 0; b <= columns; ++b) {
        const int32_t x = GridRect.left + b * CellSize;
        int32_t start = -1;
        for (int32_t r = 0; r <= rows; ++r) {
            const bool side = r < rows && (outlined(b - 1, r) || outlined(b, r));
            if (side && start < 0)
                start = r;
            if (!side && start >= 0) {
                lines.push_back(PageLine{x, GridRect.top + start * CellSize, x, GridRect.top + r * CellSize});
                start = -1;
            }
        }
    }
    return lines;
}

void CXWordDrawer::Draw(Surface& surface, const CXWordGrid& grid, const PageSettings& page) {
    Layout(surface, grid, page);
    const int dpi = surface.DpiY();
    const FontRecord titleFont = page.titlefont.Realised(dpi);
    const FontRecord crossFont = page.crossfont.Realised(dpi);
    const FontRecord clueFont = page.cluefont.Realised(dpi);
    const FontRecord numFont = page.numfont.Realised(dpi);
    // Sizes outside 0 to kSquares are limited because columns and rows index the grid's arrays.
    const int32_t columns = std::clamp(int(grid.XSize), 0, CXWordGrid::kSquares);
    const int32_t rows = std::clamp(int(grid.YSize), 0, CXWordGrid::kSquares);
    const PageRect bounds = surface.PaintBounds();
    // What a square's fill and outline can reach: its pen is half a line wide, with round ends.
    const PageRect nearSquares = bounds.Inflated(LineWidth + 2);

    surface.SelectFont(crossFont);
    surface.SelectPen(page.OutlineColour, LineWidth);

    if (!page.Title.isEmpty()) {
        surface.SelectFont(titleFont);
        surface.SetTextColour(page.TitleColour);
        surface.TextOuts(TextsReaching({PageText{0, 0, page.Title}}, surface, bounds));
    }

    // Leaves the grid pen selected, so drawing that needs another pen must select it afterwards.
    auto gridLines = [&] {
        surface.SelectPen(page.GridColour, LineWidth);
        std::vector<PageLine> lines;
        for (int32_t c = 0; c <= columns; ++c) {
            const int32_t x = GridRect.left + c * CellSize;
            lines.push_back(PageLine{x, GridRect.top, x, GridRect.bottom});
        }
        for (int32_t r = 0; r <= rows; ++r) {
            const int32_t y = GridRect.top + r * CellSize;
            lines.push_back(PageLine{GridRect.left, y, GridRect.right, y});
        }
        surface.DrawLines(LinesReaching(std::move(lines), LineWidth, bounds));
    };
    const bool fill = page.FillBackGround != 0;
    // Without the fill the square fills cover the grid lines; with it the lines go on top.
    if (page.ShowGrid != 0 && !fill)
        gridLines();

    // The title and gridLines may have changed font, text colour and pen, so all three are set
    // again here.
    surface.SelectFont(crossFont);
    surface.SelectPen(page.OutlineColour, LineWidth);
    surface.SetTextColour(page.PuzzleTextColour);
    surface.SetTransparentBackground();
    // Fills first, then the outlines over them, then the letters: the same picture as square by
    // square, because a square's fill only covers the parts of its neighbours' outlines that its
    // own outline draws again, and letters stay inside their squares.
    auto colourOf = [&](int32_t c, int32_t r) -> int64_t {
        const int8_t state = grid.CellState[c][r];
        if (!(state != 0 || (fill && grid.Shape[c][r] != 0)) || !Square(c, r).Intersects(nearSquares))
            return -1;
        // State 1 gets the background colour and -1 red. Squares that are drawn only because of
        // the background fill have state 0 and get the outline colour.
        return state == 1 ? page.BackgroundColour : state == -1 ? ColourRef(Colour::Red) : page.OutlineColour;
    };
    FillSquares(surface, columns, rows, colourOf);
    std::vector<PageText> letters;
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r < rows; ++r) {
            const char letter = grid.Letters[c][r];
            // colourOf is asked again for its bounds test: a square that is too far away gets no
            // letter either.
            if (grid.CellState[c][r] == 1 && page.ShowAnswers != 0 && letter != ' ' && colourOf(c, r) >= 0) {
                const PageRect sq = Square(c, r);
                letters.push_back(
                    PageText{sq.left + LetterOffset.cx, sq.top + LetterOffset.cy, Letter(letter)});
            }
        }
    }
    surface.DrawLines(OutlineRuns(grid, fill, bounds));
    surface.TextOuts(TextsReaching(letters, surface, bounds));

    surface.SelectFont(numFont);
    std::vector<PageText> numbers;
    const int n = std::clamp(int(grid.NoClues), 0, CXWordGrid::kMaxClues);
    for (int k = 0; k < n; ++k) {
        const CXWordGrid::NumberRow& row = grid.NumberRows[k];
        // Row k stands for number k + 1. A down and an across box in the same row share one
        // number, placed by the down box. A row with neither is skipped, and the rows after it
        // keep their numbers.
        const int32_t item = row.down >= 0 ? row.down : row.across;
        if (item < 0)
            continue;
        const ClueItem& box = grid.Items[item];
        // A box left outside a grid that was made smaller has no square to carry its number.
        if (!grid.InsideGrid(box.XPos, box.YPos))
            continue;
        const PageRect sq = Square(box.XPos, box.YPos);
        numbers.push_back(PageText{sq.left + NumberOffset, sq.top + NumberOffset, QByteArray::number(k + 1)});
    }
    surface.TextOuts(TextsReaching(numbers, surface, bounds));

    if (page.ShowGrid != 0 && fill)
        gridLines();

    surface.SetTextColour(page.ClueTextColour);
    if (page.ShowClues != 0) {
        surface.SelectFont(clueFont);
        // Uses the positions that Layout stored at the start of Draw, so the words are not
        // measured into rows a second time.
        surface.TextOuts(TextsReaching(clueWords_, surface, bounds));
    }
    surface.Flush();
}
