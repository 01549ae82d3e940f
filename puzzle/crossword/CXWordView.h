#pragma once
// The crossword page in a window, edited with the mouse: drag across empty squares to make a box (its
// direction follows the drag), drag a box to move it, drag its first square off the grid to delete
// it, Shift-drag to make a box over others; in design mode a click cuts a square out of the outline
// or puts it back. Double clicks open the dialog of the region, the right button its context menu.
#include "framework/CView.h"
#include "page/PageGeometry.h"

#include <QCursor>
#include <QPixmap>
#include <QPoint>

class CXWordDoc;

class CXWordView : public CView {
    Q_OBJECT
public:
    explicit CXWordView(CXWordDoc* document, QWidget* parent = nullptr);

    CXWordDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnDraw(Canvas& canvas) override;
    // A change made elsewhere (another view, Undo) ends a drag begun on the old layout.
    void OnUpdate(QObject* sender) override;

    bool DesignMode() const { return designMode_; }
    bool Dragging() const { return dragging_; }
    // The feedback rectangle of the current drag, in page units.
    const PageRect& DragRect() const { return dragRect_; }
    // How often the page itself has been painted (drag feedback reuses a cached picture of it).
    int PagePaintCount() const { return pagePaints_; }

    // Runs a command the way its menu would: this view first, then its document.
    void RouteCommand(int id);

    // Cursor 155, the design cursor: an arrow with a small paint brush, hot spot (5, 5).
    static QCursor DesignCursor();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // A drag begun at the old size ends.
    void OnZoomChanged() override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void CancelDrag();

    struct BoxShape {
        bool across;
        int width; // in squares
        int height;
    };
    // The box a drag from square start to square to would make, before any check.
    static BoxShape ShapeOfDrag(QPoint start, QPoint to);
    // The square under a page point while dragging, from the grid's corner and square size; also
    // outside the grid (truncated toward zero).
    QPoint SquareAt(QPoint page) const;
    PageRect SquareRect(QPoint square) const;
    void ToggleDesignMode();
    void UpdateCursor();
    void CachePage();
    void FinishDrag(QPoint page);
    // Recompute, modified, repaint this view and the others, update embedded copies.
    void EditNotification();

    bool designMode_ = false;
    QPoint dragStart_;
    QCursor arrowCursor_;
    QCursor designCursor_;
    int movingItem_ = -1;
    QPoint lastSquare_;
    PageRect dragRect_;
    bool moving_ = false;
    bool dragging_ = false;
    QPixmap pageCache_;
    int pagePaints_ = 0;
};
