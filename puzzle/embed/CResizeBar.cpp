/*
 * Draws the border and turns a drag of a handle into a wanted rectangle. A press picks the handle,
 * moves update only the dotted preview, and the release emits the request; the bar never resizes
 * itself but waits for its owner to do so.
 */
#include "embed/CResizeBar.h"

#include "embed/FrameHandles.h"

#include <QMouseEvent>
#include <QPainter>

CResizeBar::CResizeBar(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves would arrive only with a button down and the cursor could not change
    // over a handle.
    setMouseTracking(true);
}

QRect CResizeBar::ObjectRect() const {
    return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

// The middle handles are centred: in a bar 214 wide the columns start at 0, (214 - 7) / 2 = 103
// and 207.
QRect CResizeBar::HandleRect(int handle) const {
    const QRect r = rect();
    const int x[3] = {0, (r.width() - kBorder) / 2, r.width() - kBorder};
    const int y[3] = {0, (r.height() - kBorder) / 2, r.height() - kBorder};
    // Clockwise from the top-left: column and row of each handle.
    static const int at[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    return QRect(x[at[handle][0]], y[at[handle][1]], kBorder, kBorder);
}

int CResizeBar::HandleAt(QPoint point) const {
    for (int h = 0; h < 8; ++h) {
        if (HandleRect(h).contains(point))
            return h;
    }
    return -1;
}

QRect CResizeBar::Resized(int handle, QPoint delta) const {
    return FrameHandles::Resized(ObjectRect(), handle, delta, kMinimum);
}

void CResizeBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = ObjectRect();
    const QRegion band = QRegion(rect()).subtracted(QRegion(inner));
    painter.setClipRegion(band);
    painter.fillRect(rect(), palette().window());
    painter.fillRect(rect(), QBrush(palette().windowText().color(), Qt::BDiagPattern));
    // The preview may cross the object's area, so it is drawn unclipped.
    painter.setClipping(false);
    for (int h = 0; h < 8; ++h)
        painter.fillRect(HandleRect(h), palette().windowText());
    if (dragHandle_ >= 0) {
        painter.setPen(QPen(palette().windowText().color(), 1, Qt::DotLine));
        painter.drawRect(dragRect_.adjusted(0, 0, -1, -1));
    }
}

void CResizeBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Off the handles this is -1, and no drag starts.
    dragHandle_ = HandleAt(event->position().toPoint());
    dragStart_ = event->position().toPoint();
    dragRect_ = ObjectRect();
}

void CResizeBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (dragHandle_ < 0) {
        setCursor(FrameHandles::Cursor(HandleAt(p)));
        return;
    }
    // Measured from the press, not the last move, so steps do not add up.
    dragRect_ = Resized(dragHandle_, p - dragStart_);
    update();
}

void CResizeBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragHandle_ < 0)
        return;
    const QRect wanted = Resized(dragHandle_, event->position().toPoint() - dragStart_);
    // Ended before the signal, whose receiver may resize this bar.
    dragHandle_ = -1;
    update();
    if (wanted != ObjectRect())
        Q_EMIT ResizeRequested(wanted);
}
