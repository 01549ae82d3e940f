#pragma once
// A scrolling view of one printable document. It paints the page through the document on a canvas
// that the document makes on the view (one logical unit per device dot, y down, shifted by the
// scroll position), converts mouse positions to page units, repaints when the document asks, and
// handles its own commands; commands it does not handle go on to its document, its frame, the main
// frame and the application. It zooms by laying the page out for a screen of a higher or lower
// resolution, so that letters and lines are drawn sharp at every size and the page units stay
// device dots for hit tests.
#include "framework/CommandTarget.h"

#include <QAbstractScrollArea>
#include <functional>

class Canvas;
class PrintableDocument;

class CView : public QAbstractScrollArea, public CommandTarget {
    Q_OBJECT
public:
    explicit CView(PrintableDocument* document, QWidget* parent = nullptr);
    ~CView() override;

    PrintableDocument* GetDocument() const { return document_; }

    // Paints the page; the default asks the document.
    virtual void OnDraw(Canvas& canvas);
    // Called once before the view is first shown: the scrollable area (8.2 by 11.6 inches).
    virtual void OnInitialUpdate();
    // The document changed; sender is the view that made the change, if any. Default: repaint all.
    virtual void OnUpdate(QObject* sender);

    // Page (logical) coordinates of a point in the viewport, and back.
    QPoint ClientToPage(QPoint client) const;
    QPoint PageToClient(QPoint page) const;
    // The page size in device dots that the scroll bars cover: the size set, or the page last
    // painted where that is larger.
    QSize ScrollSize() const { return scrollSize_; }
    void SetScrollSize(QSize size);

    // Shows popup popupIndex of menu resource menuId as a context menu centred horizontally on
    // globalPos; its commands go through the normal routing. The main frame supplies the menus.
    void TrackPopupMenu(int menuId, int popupIndex, QPoint globalPos);
    using PopupMenuHandler = std::function<void(CView* view, int menuId, int popupIndex, QPoint globalPos)>;
    static void SetPopupMenuHandler(PopupMenuHandler handler);

    // Lays the page out on a canvas prepared like the view's own paint (for hit testing before
    // the first paint).
    void LayoutOnScreen();

    // The zoom in percent of the screen's resolution, one of kZoomSteps (Zoom In and Zoom Out go
    // from one to the next; Actual Size is 100).
    static constexpr int kZoomSteps[] = {25, 33, 50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400};
    int Zoom() const { return zoom_; }
    // Sets the zoom, keeping the page point under anchor (a viewport point) where it is.
    void SetZoom(int percent, QPoint anchor);
    void SetZoom(int percent);
    // Zoom 100 with the page's top left corner in view.
    void ActualSize();
    void ZoomIn();
    void ZoomOut();
    // The vertical resolution the page is laid out and painted for: the screen's, zoomed.
    int PageDpiY() const;

protected:
    // The zoom changed; the page is repainted.
    virtual void OnZoomChanged() {}
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();
    void FitScrollToPage();

    PrintableDocument* document_;
    QSize scrollSize_;
    QSize minimumScrollSize_; // at the actual size
    int zoom_ = 100;
    int wheelAngle_ = 0; // wheel turns not yet a whole step
    bool initialUpdateDone_ = false;
};
