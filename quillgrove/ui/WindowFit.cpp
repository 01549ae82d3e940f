/*
 * Settles the size first and the position second, because how far the window may move depends on
 * its final size.
 */
#include "ui/WindowFit.h"

#include <algorithm>

QRect WindowFit::Fit(const QRect& wanted, const QRect& available, const QSize& minimum) {
    if (available.isEmpty())
        return QRect(wanted.topLeft(), wanted.size().expandedTo(minimum));
    const QSize least = minimum.boundedTo(available.size());
    const QSize size = wanted.size().expandedTo(least).boundedTo(available.size());
    // The size never exceeds the area here, so the upper bound is not below the lower one, as
    // std::clamp requires.
    const int left =
        std::clamp(wanted.left(), available.left(), available.left() + available.width() - size.width());
    const int top =
        std::clamp(wanted.top(), available.top(), available.top() + available.height() - size.height());
    return QRect(QPoint(left, top), size);
}
