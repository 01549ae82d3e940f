#pragma once
// The eight handles of a frame that a person drags to resize it, numbered clockwise from the
// top-left corner (0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom, 6
// bottom-left, 7 left): the in-place resize bar and a container's frames around objects alike.
#include <QPoint>
#include <QRect>

class FrameHandles {
public:
    // rect after handle was dragged by delta: only the handle's sides move, and neither side
    // passes the other by less than minimum.
    static QRect Resized(const QRect& rect, int handle, QPoint delta, int minimum);
    static Qt::CursorShape Cursor(int handle);
};
