#pragma once
// Keeps a window's outer rectangle, as the settings file gives it, within a screen: at least a
// minimum size (so that a size of 0 in the file cannot make the window vanish), at most the
// screen's free area, and moved so that all of it lies on that area.
#include <QRect>
#include <QSize>

class WindowFit {
public:
    // wanted: the outer rectangle asked for; available: the screen's free area; minimum: the
    // smallest outer size that still shows the window's parts (itself capped by the area).
    static QRect Fit(const QRect& wanted, const QRect& available, const QSize& minimum);
};
