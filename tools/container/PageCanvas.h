#pragma once
// The page of the reference container: every object drawn from its last picture (decoded on demand
// within a budget, see PictureCache), scaled to the frame the person gave it; the selected object with
// handles to move and resize it; objects open in the editor's own window hatched. The canvas has a native
// window of its own, the window an object active in place sits in.
#include "ContainerDocument.h"
#include "PictureCache.h"

#include <QWidget>

class PageCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PageCanvas(ContainerDocument& document, QWidget* parent = nullptr);
    ~PageCanvas() override;

    int Selected() const { return selected_; }
    void Select(int index);
    // The picture of item index changed (or the list did): draw it again.
    void PictureChanged(int index);
    void ItemsChanged();

    QSize sizeHint() const override;

    // The handle of a rectangle under point (0 to 7 clockwise from the top-left), or -1.
    static int HandleAt(const QRect& rect, QPoint point);
    static constexpr int kHandle = 7;

Q_SIGNALS:
    void SelectionChanged(int index);
    // The person moved or resized the object to rect.
    void ItemPlaced(int index, QRect rect);
    void ActivateRequested(int index);
    // A press on the page outside every object.
    void ClickedOutside();
    void ContextMenuRequested(int index, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int ItemAt(QPoint point) const;
    void DrawPicture(QPainter& painter, int index);
    QRect Dragged(QPoint to) const;

    ContainerDocument& document_;
    PictureCache pictures_;
    int selected_ = -1;
    int dragHandle_ = -1; // -1 none, 8 move
    QPoint dragStart_;
    QRect dragOriginal_;
    QRect dragNow_;
};
