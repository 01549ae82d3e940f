#pragma once
// Where a new child window goes in the multi-document area: one title bar down and to the right of
// the last one placed, at the size it asks for, cut to what the area has left; back to the area's
// top left corner once the next step leaves too little room.
#include <QRect>
#include <QSize>
#include <optional>

class ChildPlacement {
public:
    // The least size a child keeps before the cascade starts again at the corner.
    static constexpr QSize kMinimumSize{240, 180};

    // area: the free part of the workspace; last: the last child placed, when one is still there in
    // its normal state; step: how far each child cascades from the one before.
    static QRect Next(const QRect& area, const std::optional<QRect>& last, QSize wanted, int step);
};
