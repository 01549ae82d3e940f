#include "page/CPageDrawer.h"

CPageDrawer::~CPageDrawer() = default;

void CPageDrawer::LayoutTitleAndGrid(Surface& surface, const QByteArray& title, int32_t columns, int32_t rows) {
    const PageSize extent = surface.TextExtent(title);
    TitleRect = PageRect{LineWidth, 0, LineWidth + extent.cx, extent.cy};
    GridGap = title.isEmpty() ? LineWidth : (2 * CellSize) / 3;
    const int32_t gridTop = TitleRect.bottom + GridGap;
    GridRect = PageRect{TitleRect.left, gridTop, TitleRect.left + columns * CellSize, gridTop + rows * CellSize};
}

PageHit CPageDrawer::HitTest(int32_t x, int32_t y) const {
    PageHit hit;
    if (TitleRect.Contains(x, y)) {
        hit.region = PageRegion::Title;
    } else if (GridRect.Contains(x, y)) {
        hit.region = PageRegion::Puzzle;
        if (CellSize > 0) {
            hit.column = (x - GridRect.left) / CellSize;
            hit.row = (y - GridRect.top) / CellSize;
        }
    } else if (TextRect.Contains(x, y)) {
        hit.region = PageRegion::Clues;
    }
    return hit;
}
