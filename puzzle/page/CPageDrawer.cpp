/*
 * Places the title and grid of a page, maps points back to them, and supplies the helpers that cut
 * down what is sent to a surface. HitTest and FillSquares work from the rectangles and CellSize of
 * the last layout, so LayoutTitleAndGrid has to run first. The two filters take their lists by
 * value and return what is left, in the same order.
 */
#include "page/CPageDrawer.h"

#include <algorithm>
#include <array>

CPageDrawer::~CPageDrawer() = default;

void CPageDrawer::LayoutTitleAndGrid(Surface& surface, const QByteArray& title, int32_t columns,
                                     int32_t rows) {
    const PageSize extent = surface.TextExtent(title);
    TitleRect = PageRect{LineWidth, 0, LineWidth + extent.cx, extent.cy};
    // Multiplying before dividing loses less to truncation: a CellSize of 20 gives 40 / 3 = 13,
    // where 2 * (20 / 3) would give 12.
    GridGap = title.isEmpty() ? LineWidth : (2 * CellSize) / 3;
    const int32_t gridTop = TitleRect.bottom + GridGap;
    GridRect =
        PageRect{TitleRect.left, gridTop, TitleRect.left + columns * CellSize, gridTop + rows * CellSize};
}

PageHit CPageDrawer::HitTest(int32_t x, int32_t y) const {
    PageHit hit;
    if (TitleRect.Contains(x, y)) {
        hit.region = PageRegion::Title;
    } else if (GridRect.Contains(x, y)) {
        hit.region = PageRegion::Puzzle;
        // Guards the division while no cell size is set; the hit then keeps square 0, 0. With
        // GridRect.left 10 and CellSize 20, x = 55 gives 45 / 20 = column 2.
        if (CellSize > 0) {
            hit.column = (x - GridRect.left) / CellSize;
            hit.row = (y - GridRect.top) / CellSize;
        }
    } else if (TextRect.Contains(x, y)) {
        hit.region = PageRegion::Clues;
    }
    return hit;
}

const QByteArray& CPageDrawer::Letter(char letter) {
    // Built once, on the first call, and kept until the program ends, so the returned references
    // stay valid.
    static const std::array<QByteArray, 256> letters = [] {
        std::array<QByteArray, 256> all;
        for (int c = 0; c < 256; ++c)
            all[size_t(c)] = QByteArray(1, char(c));
        return all;
    }();
    // char may be signed: byte 0xE9 would index at -23 without the cast, and at 233 with it.
    return letters[uint8_t(letter)];
}

std::vector<PageText> CPageDrawer::TextsReaching(std::vector<PageText> texts, Surface& surface,
                                                 const PageRect& bounds) const {
    // The range is half open: a text whose top equals bottom belongs to the next range, so
    // adjoining ranges neither repeat nor lose a line.
    std::erase_if(texts, [&](const PageText& t) { return t.y < TextRows.top || t.y >= TextRows.bottom; });
    if (bounds == Surface::Everywhere)
        return texts;
    std::erase_if(texts, [&](const PageText& t) {
        const PageSize ext = surface.TextExtent(t.text);
        // Letters may reach past their advance and height (italics, accents): one line height more.
        const PageRect box = PageRect{t.x, t.y, t.x + ext.cx, t.y + ext.cy}.Inflated(std::max(ext.cy, 1));
        return !box.Intersects(bounds);
    });
    return texts;
}

std::vector<PageLine> CPageDrawer::LinesReaching(std::vector<PageLine> lines, int32_t lineWidth,
                                                 const PageRect& bounds) {
    if (bounds == Surface::Everywhere)
        return lines;
    std::erase_if(lines, [&](const PageLine& l) {
        // A line may run in either direction, so its ends are sorted into a proper box first.
        const PageRect box{std::min(l.x0, l.x1), std::min(l.y0, l.y1), std::max(l.x0, l.x1),
                           std::max(l.y0, l.y1)};
        // A horizontal or vertical line has a box without height or width; the margin gives it an
        // area that can intersect. A width of 0 counts as 1, a margin of 3.
        return !box.Inflated(std::max(lineWidth, 1) + 2).Intersects(bounds);
    });
    return lines;
}

void CPageDrawer::FillSquares(Surface& surface, int32_t columns, int32_t rows,
                              const std::function<int64_t(int32_t, int32_t)>& colourOf) const {
    struct Run {
        int32_t first; // columns first to last
        int32_t last;
        int64_t colour;
        int32_t top; // the row it started in
    };
    std::vector<Run> open; // runs of the rows above that the next row may continue
    auto fillRun = [&](const Run& run, int32_t endRow) {
        surface.FillRect(PageRect{GridRect.left + run.first * CellSize, GridRect.top + run.top * CellSize,
                                  GridRect.left + (run.last + 1) * CellSize,
                                  GridRect.top + endRow * CellSize},
                         ColourRef(run.colour));
    };
    // One pass beyond the last row: it collects no squares, so every run still open ends there and
    // is filled. Three rows of one colour, four columns wide, become a single rectangle filled at
    // r = 3.
    for (int32_t r = 0; r <= rows; ++r) {
        std::vector<Run> row;
        for (int32_t c = 0; r < rows && c < columns; ++c) {
            const int64_t colour = colourOf(c, r);
            if (colour < 0)
                continue;
            // The check on last keeps a skipped square from being bridged by equal colours on both
            // sides of it.
            if (!row.empty() && row.back().last == c - 1 && row.back().colour == colour)
                row.back().last = c;
            else
                row.push_back(Run{c, c, colour, r});
        }
        // A run exactly like one of the row above continues its rectangle; the others end.
        std::vector<Run> next;
        for (Run& run : row) {
            const auto same = std::find_if(open.begin(), open.end(), [&](const Run& o) {
                return o.first == run.first && o.last == run.last && o.colour == run.colour;
            });
            if (same != open.end()) {
                run.top = same->top;
                // Removing the matched run leaves in open just those that ended above this row;
                // their rectangles stop at the top of row r.
                open.erase(same);
            }
            next.push_back(run);
        }
        for (const Run& ended : open)
            fillRun(ended, r);
        open = std::move(next);
    }
}
