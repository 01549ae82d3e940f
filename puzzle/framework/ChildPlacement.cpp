#include "framework/ChildPlacement.h"

#include <algorithm>

QRect ChildPlacement::Next(const QRect& area, const std::optional<QRect>& last, QSize wanted, int step) {
    const QSize least = kMinimumSize.boundedTo(area.size());
    QPoint at = area.topLeft();
    if (last) {
        const QPoint next = last->topLeft() + QPoint(step, step);
        // The cascade goes on from wherever the last child is now while the step leaves room for
        // the least size.
        if (next.x() >= area.left() && next.y() >= area.top() &&
            next.x() + least.width() <= area.right() + 1 && next.y() + least.height() <= area.bottom() + 1)
            at = next;
    }
    const QSize room(area.right() + 1 - at.x(), area.bottom() + 1 - at.y());
    const QSize size(std::clamp(wanted.width(), least.width(), room.width()),
                     std::clamp(wanted.height(), least.height(), room.height()));
    return QRect(at, size);
}
