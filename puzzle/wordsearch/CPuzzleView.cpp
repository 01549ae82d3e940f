/*
 * Connects the mouse and the menu commands to a word search document. HitTestClient turns a click
 * into a page region, and the region picks the context menu, the double-click command or, in
 * design mode, the square to toggle. The document makes the change and lays the words out again;
 * the view holds the design flag and the two cursors, which ShowCursorForMode has to bring into
 * line whenever the flag changes.
 */
#include "wordsearch/CPuzzleView.h"

#include "framework/CommandIds.h"
#include "page/CPageOutput.h"
#include "res/Pictures.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QMouseEvent>

QCursor CPuzzleView::DesignCursor() {
    return Pictures::DesignCursor(); // cursor resource 155
}

CPuzzleView::CPuzzleView(CPuzzleDoc* document, QWidget* parent)
    : CView(document, parent), puzzle_(document), arrowCursor_(Qt::ArrowCursor),
      designCursor_(DesignCursor()) {
    AddCommand(
        Cmd::DesignMode, [this] { OnDesignMode(); },
        [this](CommandState& s) { s.checked = DesignMode != 0; });
    // Print, print preview, the page exports, and what start-up adds to every page view (Copy and
    // dragging, the exchange files); the word search records its metafile with extents of 1.
    for (const auto& c : CPageOutput::Commands(*this))
        AddCommand(c.id, c.handler, c.update);
    viewport()->setCursor(arrowCursor_);
}

CPuzzleView::~CPuzzleView() = default;

void CPuzzleView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // A view that is initialised again falls back to normal mode, so clicks leave the shape alone
    // until design mode is chosen again.
    DesignMode = 0;
    ShowCursorForMode();
    viewport()->update();
}

int CPuzzleView::PopupFor(PageRegion region) {
    switch (region) {
    case PageRegion::Title:
        return kPopupTitle;
    case PageRegion::Clues:
        return kPopupClues;
    case PageRegion::Puzzle:
        return kPopupPuzzle;
    case PageRegion::None:
        break;
    }
    return kPopupNone;
}

int CPuzzleView::DoubleClickCommand(PageRegion region) {
    switch (region) {
    case PageRegion::Title:
        return Cmd::PageLayoutProps;
    case PageRegion::Clues:
    case PageRegion::Puzzle:
        return Cmd::WordList;
    case PageRegion::None:
        break;
    }
    return Cmd::Properties;
}

PageHit CPuzzleView::HitTestClient(QPoint client) {
    LayoutOnScreen();
    return puzzle_->Drawer().HitTest(ClientToPage(client));
}

void CPuzzleView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        // The menu comes up whatever the lock or the mode; those are tested for left clicks only.
        const PageHit hit = HitTestClient(pos);
        TrackPopupMenu(kContextMenu, PopupFor(hit.region), viewport()->mapToGlobal(pos));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A locked document ignores design clicks without asking to unlock.
    if (puzzle_->Page().Locked != 0 || DesignMode == 0)
        return;
    const PageHit hit = HitTestClient(pos);
    if (hit.region != PageRegion::Puzzle)
        return;
    // False means the square lies outside the grid and nothing changed, so there is nothing to
    // paint. Otherwise the new layout is painted at once, not at the next paint event.
    if (puzzle_->ToggleShape(hit.column, hit.row, this))
        viewport()->repaint();
}

void CPuzzleView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const PageHit hit = HitTestClient(event->position().toPoint());
    puzzle_->OnCommand(DoubleClickCommand(hit.region));
}

void CPuzzleView::mouseMoveEvent(QMouseEvent* event) {
    // Runs before the base class handles the move, so a cursor the base class sets has the last
    // word.
    ShowCursorForMode();
    CView::mouseMoveEvent(event);
}

void CPuzzleView::OnDesignMode() {
    DesignMode = Toggled(DesignMode);
    ShowCursorForMode();
}

void CPuzzleView::ShowCursorForMode() {
    viewport()->setCursor(DesignMode ? designCursor_ : arrowCursor_);
}
