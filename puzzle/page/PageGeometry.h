#pragma once
// Rectangles and sizes in a surface's logical units. A rectangle includes its left and top edges and
// excludes its right and bottom edges.
#include <cstdint>

struct PageSize {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const PageSize&) const = default;
};

struct PageRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool Contains(int32_t x, int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const PageRect&) const = default;
};
