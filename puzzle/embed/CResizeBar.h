#pragma once
// The border of an object active in place: a hatched band around the object with eight handles.
// Dragging a handle asks for a new size of the object; the band itself does nothing else. It fills
// the in-place frame, which lays the view out inside the band.
#include <QRect>
#include <QWidget>

class CResizeBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBorder = 7;   // the band's width; the handles are as wide
    static constexpr int kMinimum = 16; // the smallest object the handles make

    explicit CResizeBar(QWidget* parent = nullptr);

    // The handle (0 to 7 clockwise from the top-left) under a point of this widget, or -1.
    int HandleAt(QPoint point) const;
    // The object's rectangle in this widget's coordinates (inside the band).
    QRect ObjectRect() const;
    // Where the object would go when handle were dragged by delta (this widget's coordinates).
    QRect Resized(int handle, QPoint delta) const;

Q_SIGNALS:
    // The person dragged a handle: the object's new rectangle, in this widget's coordinates.
    void ResizeRequested(QRect rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect HandleRect(int handle) const;

    int dragHandle_ = -1;
    QPoint dragStart_;
    QRect dragRect_;
};
