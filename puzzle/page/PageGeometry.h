#pragma once
// Rectangles and sizes in a surface's logical units. A rectangle includes its left and top edges and
// excludes its right and bottom edges.
#include <algorithm>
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
    // Whether the two rectangles share any point (an empty rectangle shares none).
    bool Intersects(const PageRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // Grown by d on every side (shrunk when d is negative), in 64 bits so that no edge wraps.
    PageRect Inflated(int32_t d) const;
    bool operator==(const PageRect&) const = default;
};

inline PageRect PageRect::Inflated(int32_t d) const {
    auto clamp = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return PageRect{clamp(int64_t(left) - d), clamp(int64_t(top) - d), clamp(int64_t(right) + d),
                    clamp(int64_t(bottom) + d)};
}

// A straight line from (x0, y0) to (x1, y1).
struct PageLine {
    int32_t x0 = 0;
    int32_t y0 = 0;
    int32_t x1 = 0;
    int32_t y1 = 0;
    bool operator==(const PageLine&) const = default;
};
