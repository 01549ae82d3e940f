/*
 * Draws the page's objects in list order, the last on top, and turns mouse input into selection,
 * move and resize requests. A press picks a handle of the selected object, or else the topmost
 * object under the pointer, and stores where the drag began; moves derive a preview rectangle from
 * that start, which paintEvent shows as the frame while the object itself stays put. The document
 * is only read here: a release reports the final rectangle through ItemPlaced. Decoded pictures
 * are cached by list index, so PictureChanged or ItemsChanged has to follow a change to the
 * objects.
 */
#include "PageCanvas.h"

#include "embed/FrameHandles.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kMove = 8;

// handle must be 0 to 7; kMove would index past the array. QRect::right() and bottom() name the
// last pixel inside, hence the + 1: a rectangle at 10,20 of 100 by 50 has its right edge at 110
// and handle 3 at 110,45.
QPoint HandlePoint(const QRect& r, int handle) {
    const int left = r.left(), right = r.right() + 1, top = r.top(), bottom = r.bottom() + 1;
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    const QPoint points[8] = {{left, top},     {midX, top},    {right, top},   {right, midY},
                              {right, bottom}, {midX, bottom}, {left, bottom}, {left, midY}};
    return points[handle];
}
} // namespace

PageCanvas::PageCanvas(ContainerDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setAttribute(Qt::WA_NativeWindow);
    setFixedSize(ContainerDocument::kPageWidth, ContainerDocument::kPageHeight);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

PageCanvas::~PageCanvas() = default;

QSize PageCanvas::sizeHint() const {
    return QSize(ContainerDocument::kPageWidth, ContainerDocument::kPageHeight);
}

void PageCanvas::Select(int index) {
    if (index < -1 || index >= document_.items.size())
        index = -1;
    if (selected_ == index)
        return;
    selected_ = index;
    update();
    Q_EMIT SelectionChanged(index);
}

void PageCanvas::PictureChanged(int index) {
    pictures_.Forget(index);
    update();
}

void PageCanvas::ItemsChanged() {
    pictures_.Clear();
    // Unlike Select, this drops the selection without emitting SelectionChanged.
    if (selected_ >= document_.items.size())
        selected_ = -1;
    update();
}

// A hit is within 7 / 2 + 1 = 4 pixels of the handle's point on both axes, inside or outside the
// rectangle. Where the handles of a small frame overlap, the lowest number wins.
int PageCanvas::HandleAt(const QRect& rect, QPoint point) {
    for (int h = 0; h < 8; ++h) {
        const QPoint c = HandlePoint(rect, h);
        if (std::abs(point.x() - c.x()) <= kHandle / 2 + 1 && std::abs(point.y() - c.y()) <= kHandle / 2 + 1)
            return h;
    }
    return -1;
}

int PageCanvas::ItemAt(QPoint point) const {
    // The last drawn is on top.
    for (int i = int(document_.items.size()) - 1; i >= 0; --i) {
        if (document_.items[i].rect.contains(point))
            return i;
    }
    return -1;
}

void PageCanvas::DrawPicture(QPainter& painter, int index) {
    const ContainerItem& item = document_.items[index];
    const QRectF target(item.rect);
    // Asked for in device pixels to stay sharp: a 200 by 100 frame at a ratio of 1.5 wants 300 by
    // 150.
    const QSize pixels = (QSizeF(item.rect.size()) * devicePixelRatioF()).toSize();
    const QImage picture = pictures_.Picture(index, item, pixels);
    if (!picture.isNull()) {
        painter.drawImage(target, picture);
        return;
    }
    // A picture this container cannot draw: the frame and the kind of object.
    painter.setPen(Qt::gray);
    painter.drawRect(item.rect.adjusted(0, 0, -1, -1));
    painter.drawText(item.rect, Qt::AlignCenter, item.type);
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int i = 0; i < document_.items.size(); ++i) {
        DrawPicture(painter, i);
        const ContainerItem& item = document_.items[i];
        if (item.open) {
            // Open in the editor's own window: hatched, as containers show it.
            painter.fillRect(item.rect, QBrush(QColor(0, 0, 0, 90), Qt::BDiagPattern));
        }
    }
    if (selected_ >= 0 && selected_ < document_.items.size()) {
        const QRect r = dragHandle_ >= 0 ? dragNow_ : document_.items[selected_].rect;
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        for (int h = 0; h < 8; ++h) {
            const QPoint c = HandlePoint(r, h);
            // The one-pixel pen adds a pixel, so a side of kHandle - 1 covers kHandle pixels,
            // centred on c.
            painter.drawRect(QRect(c.x() - kHandle / 2, c.y() - kHandle / 2, kHandle - 1, kHandle - 1));
        }
    }
}

QRect PageCanvas::Dragged(QPoint to) const {
    // Measured from the press, not from the last move, so rounding and limits do not add up during
    // a drag.
    const QPoint d = to - dragStart_;
    if (dragHandle_ == kMove)
        return dragOriginal_.translated(d);
    return FrameHandles::Resized(dragOriginal_, dragHandle_, d, 8);
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    int handle = -1;
    // Handles are tried before objects because they reach outside the frame and may lie over
    // another object.
    if (selected_ >= 0)
        handle = HandleAt(document_.items[selected_].rect, p);
    int index = selected_;
    if (handle < 0) {
        index = ItemAt(p);
        handle = index >= 0 ? kMove : -1;
    }
    if (index < 0) {
        Select(-1);
        Q_EMIT ClickedOutside();
        return;
    }
    Select(index);
    dragHandle_ = handle;
    dragStart_ = p;
    dragOriginal_ = dragNow_ = document_.items[index].rect;
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (dragHandle_ < 0) {
        setCursor(FrameHandles::Cursor(selected_ >= 0 ? HandleAt(document_.items[selected_].rect, p) : -1));
        return;
    }
    dragNow_ = Dragged(p);
    update();
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragHandle_ < 0)
        return;
    // Dragged reads dragHandle_, so it runs before the drag is ended; the drag ends before the
    // signal, so a repaint shows the item's own rectangle again.
    dragNow_ = Dragged(event->position().toPoint());
    dragHandle_ = -1;
    const int index = selected_;
    if (index >= 0 && dragNow_ != document_.items[index].rect)
        Q_EMIT ItemPlaced(index, dragNow_);
    update();
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int index = ItemAt(event->position().toPoint());
    if (index >= 0) {
        // With no drag left, the release that follows a double click places nothing.
        dragHandle_ = -1;
        Select(index);
        Q_EMIT ActivateRequested(index);
    }
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event) {
    const int index = ItemAt(event->pos());
    Select(index);
    Q_EMIT ContextMenuRequested(index, event->globalPos());
}
