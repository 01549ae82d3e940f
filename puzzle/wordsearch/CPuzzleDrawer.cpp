/*
 * Turns a word search document into page geometry and then into paint calls. Draw runs Layout
 * first, so the sizes and rectangles it paints from fit the surface at hand; the drawing helpers
 * read those fields and are of no use before a Layout. Layout measures the text font first, then
 * goes from the grid to the word list to the page extent, since each part is placed from the one
 * before it. The painting order decides what covers what: title, squares and letters, grid lines,
 * answer lines, word list, border.
 */
#include "wordsearch/CPuzzleDrawer.h"

#include "wordsearch/CPuzzleDoc.h"

#include <algorithm>

namespace {
// Saturates instead of wrapping, so the end of a line far off the page stays far off on the same
// side.
int32_t Clamp32(int64_t v) {
    return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// Keeps the loops below inside the 30 by 30 arrays whatever Width holds: 0 counts as 1 and 45 as
// 30.
int GridWidth(const CPuzzleDoc& doc) {
    return std::clamp(int(doc.Width), 1, CPuzzleDoc::kMaxSize);
}
int GridHeight(const CPuzzleDoc& doc) {
    return std::clamp(int(doc.Height), 1, CPuzzleDoc::kMaxSize);
}
// A count above 40 is cut to the size of the word arrays.
int WordCount(const CPuzzleDoc& doc) {
    return std::min(int(doc.NoWords), CPuzzleDoc::kMaxWords);
}
} // namespace

void CPuzzleDrawer::Layout(Surface& surface, const CPuzzleDoc& doc) {
    const PageSettings& page = doc.Page();
    const int dpi = surface.DpiY();
    const FontRecord titleFont = page.titlefont.Realised(dpi);
    const FontRecord textFont = page.textfont.Realised(dpi);

    surface.SelectFont(textFont);
    const TextMetrics tm = surface.GetTextMetrics();
    const int32_t H = tm.height;
    const int32_t A = tm.aveCharWidth;
    const int32_t M = tm.maxCharWidth;
    // LayoutTitleAndGrid is handed the surface but no font, so the title font has to be the
    // selected one when it runs.
    surface.SelectFont(titleFont);

    CellSize = (12 * std::max(H, M)) / 10;
    LineWidth = M / 8;
    ListInset = PageSize{(CellSize - A) / 2, (CellSize - H) / 2};
    TextGap = CellSize;

    LayoutTitleAndGrid(surface, page.Title, GridWidth(doc), GridHeight(doc));

    // Back to the text font before the words are measured; widths taken in the title font would
    // give wrong columns.
    surface.SelectFont(textFont);
    const int words = WordCount(doc);
    int32_t widest = 1;
    for (int k = 0; k < words; ++k)
        widest = std::max(widest, surface.TextExtent(doc.Word(k)).cx);
    ColumnWidth = widest + A;
    RowHeight = (5 * H) / 4;

    // As many whole columns as fit under the grid, but at least one, even when the longest word is
    // wider than the grid; WordList divides by this number. A grid 240 wide with columns of 70
    // gives 3 per row, and 10 words then need (10 + 2) / 3 = 4 rows.
    WordsPerRow = ColumnWidth > 0 ? std::max(1, (GridRect.right - GridRect.left) / ColumnWidth) : 1;
    RowCount = (words + WordsPerRow - 1) / WordsPerRow;

    TextRect = PageRect{GridRect.left, GridRect.bottom + CellSize, GridRect.left + ColumnWidth * WordsPerRow,
                        GridRect.bottom + CellSize + RowHeight * RowCount};

    PageExtent.cx = GridRect.right + LineWidth;
    // A hidden or empty word list takes no room: the page then ends just below the grid.
    PageExtent.cy = (page.ShowClues && words > 0) ? TextRect.bottom : GridRect.bottom + LineWidth;

    // A printed page may go on to another sheet above any row of the word list.
    PageCuts.clear();
    if (page.ShowClues && words > 0) {
        for (int r = 0; r < RowCount; ++r) {
            // The same height at which WordList starts row r. The two formulas must stay alike, or
            // a cut could run through a word.
            const int32_t top = TextRect.top + ListInset.cy + r * RowHeight;
            PageCuts.push_back({top, top});
        }
    }
}

void CPuzzleDrawer::Draw(Surface& surface, const CPuzzleDoc& doc) {
    Layout(surface, doc);
    const PageSettings& page = doc.Page();
    const int dpi = surface.DpiY();
    const PageRect bounds = surface.PaintBounds();

    surface.SelectPen(page.OutlineColour, LineWidth);

    if (!page.Title.isEmpty()) {
        surface.SelectFont(page.titlefont.Realised(dpi));
        surface.SetTextColour(page.TitleColour);
        surface.TextOuts(TextsReaching({PageText{0, 0, page.Title}}, surface, bounds));
    }

    // The word list further down relies on this font too; only the colour is changed there.
    surface.SelectFont(page.textfont.Realised(dpi));
    surface.SetTextColour(page.PuzzleTextColour);
    surface.SetTransparentBackground();
    DrawGrid(surface, doc, bounds);

    if (page.ShowGrid) {
        const int width = GridWidth(doc);
        const int height = GridHeight(doc);
        surface.SelectPen(page.GridColour, LineWidth);
        std::vector<PageLine> lines;
        // Inner lines only: both loops leave out the outer edges, which belong to the border. Each
        // line runs the full length of the grid, across cut-out squares as well.
        for (int c = 1; c < width; ++c) {
            const int32_t x = GridRect.left + c * CellSize;
            lines.push_back(PageLine{x, GridRect.top, x, GridRect.top + height * CellSize});
        }
        for (int r = 1; r < height; ++r) {
            const int32_t y = GridRect.top + r * CellSize;
            lines.push_back(PageLine{GridRect.left, y, GridRect.left + width * CellSize, y});
        }
        surface.DrawLines(LinesReaching(std::move(lines), LineWidth, bounds));
    }

    if (page.ShowAnswers) {
        surface.SelectPen(page.OutlineColour, LineWidth);
        surface.DrawLines(LinesReaching(AnswerLines(doc), LineWidth, bounds));
    }

    if (page.ShowClues) {
        surface.SetTextColour(page.ClueTextColour);
        surface.TextOuts(TextsReaching(WordList(doc), surface, bounds));
    }

    if (page.ShowBorder) {
        surface.SelectPen(page.OutlineColour, LineWidth);
        surface.FrameRect(GridRect);
    }
    surface.Flush();
}

void CPuzzleDrawer::DrawGrid(Surface& surface, const CPuzzleDoc& doc, const PageRect& bounds) const {
    // All fills, then all letters: the same picture as square by square, since each letter stays
    // inside its square.
    const PageSettings& page = doc.Page();
    const int width = GridWidth(doc);
    const int height = GridHeight(doc);
    // Grown by one unit, so that a square at the very edge of the painted area is not dropped.
    const PageRect near = bounds.Inflated(1);
    // Fills and letters share this test, so a square cut out of the shape gets neither.
    auto visible = [&](int32_t c, int32_t r) {
        const int32_t left = GridRect.left + c * CellSize;
        const int32_t top = GridRect.top + r * CellSize;
        return doc.ShapeMask[size_t(c)][size_t(r)] != 0 &&
               PageRect{left, top, left + CellSize, top + CellSize}.Intersects(near);
    };
    FillSquares(surface, width, height,
                [&](int32_t c, int32_t r) { return visible(c, r) ? int64_t(page.BackgroundColour) : -1; });
    std::vector<PageText> letters;
    for (int c = 0; c < width; ++c) {
        for (int r = 0; r < height; ++r) {
            if (!visible(c, r))
                continue;
            const QByteArray& letter = Letter(doc.GridLetters[size_t(c)][size_t(r)]);
            const PageSize size = surface.TextExtent(letter);
            // Centred by the letter's own extent: one 8 wide in a square of 24 starts 8 from its
            // left edge.
            letters.push_back(PageText{GridRect.left + c * CellSize + (CellSize - size.cx) / 2,
                                       GridRect.top + r * CellSize + (CellSize - size.cy) / 2, letter});
        }
    }
    surface.TextOuts(TextsReaching(std::move(letters), surface, bounds));
}

std::vector<PageLine> CPuzzleDrawer::AnswerLines(const CPuzzleDoc& doc) const {
    std::vector<PageLine> lines;
    // Limits the count to the words in the list, so it can serve as an index into the placement
    // arrays.
    const int words = std::clamp(doc.PlacedWords, 0, WordCount(doc));
    const int64_t cell = CellSize;
    for (int k = 0; k < words; ++k) {
        const int64_t dx = doc.WordDX[size_t(k)];
        const int64_t dy = doc.WordDY[size_t(k)];
        // A file may hold a word with no step: one that was never placed when it was written.
        if (dx == 0 && dy == 0)
            continue;
        // The line runs from a quarter step before the middle of the first letter to a quarter
        // step past the middle of the last. With squares of 20, a word of 4 letters going right
        // from column 2 starts at (8 - 1 + 2) * 20 / 4 = 45 and ends at 45 + 7 * 20 / 2 = 115,
        // around middles at 50 and 110.
        const int64_t len = doc.Word(k).size();
        // 64-bit sums: placements come from files and are drawn, never used as indexes.
        const int64_t x0 = ((4 * int64_t(doc.WordX[size_t(k)]) - dx + 2) * cell) / 4 + GridRect.left;
        const int64_t y0 = ((4 * int64_t(doc.WordY[size_t(k)]) - dy + 2) * cell) / 4 + GridRect.top;
        const int64_t x1 = x0 + ((2 * len - 1) * dx * cell) / 2;
        const int64_t y1 = y0 + ((2 * len - 1) * dy * cell) / 2;
        lines.push_back(PageLine{Clamp32(x0), Clamp32(y0), Clamp32(x1), Clamp32(y1)});
    }
    return lines;
}

std::vector<PageText> CPuzzleDrawer::WordList(const CPuzzleDoc& doc) const {
    std::vector<PageText> texts;
    const int words = WordCount(doc);
    for (int i = 0; i < words; ++i) {
        // Fills a row before starting the next: with 3 words per row, i = 7 lands in column 1 of
        // row 2, counted from 0.
        const int32_t x = TextRect.left + ListInset.cx + (i % WordsPerRow) * ColumnWidth;
        const int32_t y = TextRect.top + ListInset.cy + (i / WordsPerRow) * RowHeight;
        texts.push_back(PageText{x, y, doc.Word(i)});
    }
    return texts;
}
