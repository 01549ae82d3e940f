#include "page/CPageDrawer.h"

CPageDrawer::~CPageDrawer() = default;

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
