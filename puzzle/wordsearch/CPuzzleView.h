#pragma once
// The window of a word search: the page painted by the document's drawer, a context menu and a
// double-click action chosen by the page region under the mouse, and the shape design mode in which
// a click on a square cuts it out of the puzzle or puts it back.
#include "framework/CView.h"
#include "page/CPageDrawer.h"

#include <QCursor>

class CPuzzleDoc;

class CPuzzleView : public CView {
    Q_OBJECT
public:
    static constexpr int kContextMenu = 155;
    // Popups of the context menu by region.
    static constexpr int kPopupNone = 0;
    static constexpr int kPopupTitle = 2;
    static constexpr int kPopupClues = 3;
    static constexpr int kPopupPuzzle = 4;

    explicit CPuzzleView(CPuzzleDoc* document, QWidget* parent = nullptr);
    ~CPuzzleView() override;

    CPuzzleDoc* GetPuzzleDocument() const { return puzzle_; }

    // Irregular-shape design mode, one flag per view; never stored.
    int32_t DesignMode = 0;

    // The region (and square) under a point of the viewport, laid out on the screen first so the
    // answer does not depend on what was painted or printed last.
    PageHit HitTestClient(QPoint client);
    // The popup of the context menu for a region.
    static int PopupFor(PageRegion region);
    // The command a double click runs in a region.
    static int DoubleClickCommand(PageRegion region);

    // The cursor shown over the page in design mode: the program's cursor resource 155.
    static QCursor DesignCursor();

    void OnInitialUpdate() override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnDesignMode();
    void ShowCursorForMode();

    CPuzzleDoc* puzzle_;
    QCursor arrowCursor_;
    QCursor designCursor_;
};
