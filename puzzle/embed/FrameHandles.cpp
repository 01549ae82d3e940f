/*
 * The handle number alone decides which sides of a rectangle move and which cursor is shown;
 * nothing is kept between calls.
 */
#include "embed/FrameHandles.h"

#include <algorithm>

QRect FrameHandles::Resized(const QRect& rect, int handle, QPoint delta, int minimum) {
    // QRect::right() is left + width - 1, so the far edges are computed here to keep widths exact.
    int left = rect.left(), top = rect.top(), right = rect.left() + rect.width(),
        bottom = rect.top() + rect.height();
    // With x from 10 to 110 and a minimum of 20, dragging handle 0 by 200 gives min(210, 90) = 90,
    // leaving width 20.
    if (handle == 0 || handle == 6 || handle == 7)
        left = std::min(left + delta.x(), right - minimum);
    if (handle >= 2 && handle <= 4)
        right = std::max(right + delta.x(), left + minimum);
    if (handle >= 0 && handle <= 2)
        top = std::min(top + delta.y(), bottom - minimum);
    if (handle >= 4 && handle <= 6)
        bottom = std::max(bottom + delta.y(), top + minimum);
    return QRect(left, top, right - left, bottom - top);
}

Qt::CursorShape FrameHandles::Cursor(int handle) {
    // Opposite handles share a cursor.
    static const Qt::CursorShape shapes[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                              Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                              Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    return handle >= 0 && handle < 8 ? shapes[handle] : Qt::ArrowCursor;
}
