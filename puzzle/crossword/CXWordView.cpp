/*
 * Turns mouse input on the crossword page into edits of the document's grid. A left press decides
 * between moving an existing box and drawing a new one, mouse moves shift a feedback rectangle
 * over a cached picture of the page, and the release works out the final squares, changes the grid
 * and has it recomputed. In design mode the release flips one square of the outline instead. The
 * drawer with the page's measurements belongs to the document, so the handlers lay the page out
 * for this view before they turn a mouse point into a square.
 */
#include "crossword/CXWordView.h"

#include "crossword/CEditClueDlg.h"
#include "crossword/CXWordDoc.h"
#include "framework/CommandIds.h"
#include "framework/Prompter.h"
#include "page/CPageOutput.h"

// Cursor 155 comes with the program's pictures; until those are built in, the view draws its own.
#include "res/Pictures.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kContextMenu = 154;

// The value goes to TrackPopupMenu together with kContextMenu; a click outside the three regions
// gives 0.
int PopupFor(PageRegion region) {
    switch (region) {
    case PageRegion::Title:
        return 1;
    case PageRegion::Clues:
        return 2;
    case PageRegion::Puzzle:
        return 3;
    case PageRegion::None:
        break;
    }
    return 0;
}
} // namespace

// The longer direction wins and a tie runs down: from (2, 3) to (6, 4), dx is 4 and dy is 1, so
// the box goes across and is 5 squares wide. A drag up and to the left gives a single square. If
// only one direction is negative it counts as 0, so boxes grow only right or down from the start.
CXWordView::BoxShape CXWordView::ShapeOfDrag(QPoint start, QPoint to) {
    int dx = to.x() - start.x();
    int dy = to.y() - start.y();
    if (dx < 0 && dy < 0)
        return BoxShape{true, 1, 1};
    dx = std::max(dx, 0);
    dy = std::max(dy, 0);
    if (dy < dx)
        return BoxShape{true, dx + 1, 1};
    return BoxShape{false, 1, dy + 1}; // also a plain click
}

CXWordView::CXWordView(CXWordDoc* document, QWidget* parent)
    : CView(document, parent), arrowCursor_(Qt::ArrowCursor), designCursor_(DesignCursor()) {
    // Print, print preview, the page exports, and what start-up adds to every page view (Copy and
    // dragging, the exchange files).
    for (const auto& c : CPageOutput::Commands(*this))
        AddCommand(c.id, c.handler, c.update);
    // The menu's check mark is read from designMode_ at each update, so the toggle itself needs to
    // refresh only the cursor.
    AddCommand(
        Cmd::DesignMode, [this] { ToggleDesignMode(); },
        [this](CommandState& s) { s.checked = designMode_; });
    viewport()->setCursor(arrowCursor_);
    // The context menu comes from the right button's release; no parent shows one of its own.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
}

CXWordDoc* CXWordView::GetDocument() const {
    return static_cast<CXWordDoc*>(CView::GetDocument());
}

QCursor CXWordView::DesignCursor() {
    return Pictures::DesignCursor();
}

void CXWordView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    designMode_ = false;
    dragging_ = false;
}

// Edits made here pass this view as the sender, and by then their own drag is already over. Any
// other sender may have moved or removed the box being dragged.
void CXWordView::OnUpdate(QObject* sender) {
    if (sender != this)
        CancelDrag();
    CView::OnUpdate(sender);
}

void CXWordView::OnZoomChanged() {
    CancelDrag();
}

// Drops the drag without touching the grid. The repaint removes the feedback rectangle, since
// paintEvent then takes the ordinary path.
void CXWordView::CancelDrag() {
    if (!dragging_)
        return;
    dragging_ = false;
    pageCache_ = QPixmap();
    viewport()->update();
}

void CXWordView::OnDraw(Canvas& canvas) {
    ++pagePaints_;
    CView::OnDraw(canvas);
}

// The document gets the command only when this view reports that it did not handle it.
void CXWordView::RouteCommand(int id) {
    if (!OnCommand(id))
        GetDocument()->OnCommand(id);
}

void CXWordView::ToggleDesignMode() {
    designMode_ = !designMode_;
    UpdateCursor();
}

void CXWordView::UpdateCursor() {
    viewport()->setCursor(designMode_ ? designCursor_ : arrowCursor_);
}

// Integer division truncates, so with squares of 20 units a point 15 left of the grid still counts
// as column 0, and one 25 left as column -1. Before a layout has set CellSize the result is (0,
// 0), which also avoids a division by zero.
QPoint CXWordView::SquareAt(QPoint page) const {
    const CXWordDrawer& d = GetDocument()->XWordDrawer();
    if (d.CellSize <= 0)
        return {};
    return QPoint((page.x() - d.GridRect.left) / d.CellSize, (page.y() - d.GridRect.top) / d.CellSize);
}

PageRect CXWordView::SquareRect(QPoint square) const {
    return GetDocument()->XWordDrawer().Square(square.x(), square.y());
}

void CXWordView::CachePage() {
    // One picture of the page for the whole drag; each move draws the rectangle over it.
    pageCache_ = QPixmap();
    // grab() paints the viewport through paintEvent. With dragging_ off, that call paints the real
    // page without the feedback rectangle; the flag is put back afterwards because scrolling calls
    // this in the middle of a drag.
    const bool wasDragging = dragging_;
    dragging_ = false;
    pageCache_ = viewport()->grab();
    dragging_ = wasDragging;
}

void CXWordView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        return; // the context menu follows the button's release
    if (event->button() != Qt::LeftButton) {
        CView::mousePressEvent(event);
        return;
    }
    CXWordDoc* doc = GetDocument();
    // Design mode does nothing on the press; its square is flipped on the release.
    if (doc->Page().Locked != 0 || designMode_)
        return;
    LayoutOnScreen();
    const QPoint page = ClientToPage(event->position().toPoint());
    const PageHit hit = doc->XWordDrawer().HitTest(page);
    if (hit.region != PageRegion::Puzzle)
        return;
    const CXWordGrid& grid = doc->Grid();
    const QPoint square(hit.column, hit.row);
    dragStart_ = lastSquare_ = square;
    // Where an across and a down box cross, the across box is the one picked up.
    int owner = grid.AcrossOwner[hit.column][hit.row];
    if (owner < 0)
        owner = grid.DownOwner[hit.column][hit.row];
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    // An uncovered square or Shift starts a new box. The owner test also keeps an index that is
    // not a current box from reaching Items.
    if (grid.CellState[hit.column][hit.row] == 0 || shift || owner < 0 || owner >= grid.NoClues) {
        moving_ = false;
        dragRect_ = SquareRect(square);
    } else {
        moving_ = true;
        movingItem_ = owner;
        const ClueItem& item = grid.Items[owner];
        const PageRect first = SquareRect(QPoint(item.XPos, item.YPos));
        const int32_t cell = doc->XWordDrawer().CellSize;
        // The rectangle spans the whole box from its first square, whichever square was grabbed:
        // Length squares along its direction and one square the other way.
        dragRect_ =
            PageRect{first.left, first.top, first.left + (item.Across != 0 ? item.Length * cell : cell),
                     first.top + (item.Across != 0 ? cell : item.Length * cell)};
    }
    CachePage();
    dragging_ = true;
    viewport()->update();
}

void CXWordView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) {
        // Another view of the document, at another zoom, may have laid the page out since.
        LayoutOnScreen();
        const QPoint square = SquareAt(ClientToPage(event->position().toPoint()));
        // Nothing is redrawn until the pointer reaches another square.
        if (square != lastSquare_) {
            const int32_t cell = GetDocument()->XWordDrawer().CellSize;
            if (moving_) {
                // A moved box shifts by the squares crossed since the last move: from column 4 to
                // 6 with squares of 20 units adds 40 to left and right. A new box is instead
                // rebuilt from its start square each time, because its direction may change.
                const QPoint step = (square - lastSquare_) * cell;
                dragRect_ = PageRect{dragRect_.left + step.x(), dragRect_.top + step.y(),
                                     dragRect_.right + step.x(), dragRect_.bottom + step.y()};
            } else {
                const BoxShape shape = ShapeOfDrag(dragStart_, square);
                const PageRect start = SquareRect(dragStart_);
                dragRect_ = PageRect{start.left, start.top, start.left + shape.width * cell,
                                     start.top + shape.height * cell};
            }
            lastSquare_ = square;
            viewport()->update();
        }
    }
    UpdateCursor();
}

void CXWordView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        LayoutOnScreen();
        const PageHit hit = GetDocument()->XWordDrawer().HitTest(ClientToPage(event->position().toPoint()));
        TrackPopupMenu(kContextMenu, PopupFor(hit.region),
                       viewport()->mapToGlobal(event->position().toPoint()));
        return;
    }
    if (event->button() != Qt::LeftButton) {
        CView::mouseReleaseEvent(event);
        return;
    }
    CXWordDoc* doc = GetDocument();
    if (doc->Page().Locked != 0)
        return;
    const QPoint page = ClientToPage(event->position().toPoint());
    if (designMode_) {
        LayoutOnScreen();
        const PageHit hit = doc->XWordDrawer().HitTest(page);
        if (hit.region != PageRegion::Puzzle)
            return;
        int8_t& shape = doc->Grid().Shape[hit.column][hit.row];
        // Only the outline changes here; the boxes and their answers stay as they are.
        shape = shape == 0 ? 1 : 0;
        // The outline is read straight by the drawer: no recompute.
        doc->SetModifiedFlag(true);
        viewport()->update();
        doc->UpdateAllViews(this);
        doc->UpdateAllItems();
        return;
    }
    // Qt sends a double click in place of the second press, so the release that follows it arrives
    // with no drag to finish.
    if (!dragging_)
        return;
    // The drag state is cleared before FinishDrag, so a repaint while its message is showing draws
    // the ordinary page.
    dragging_ = false;
    pageCache_ = QPixmap();
    LayoutOnScreen();
    FinishDrag(page);
    EditNotification();
}

void CXWordView::FinishDrag(QPoint page) {
    CXWordDoc* doc = GetDocument();
    CXWordGrid& grid = doc->Grid();
    const QPoint release = SquareAt(page);
    if (moving_) {
        if (movingItem_ < 0 || movingItem_ >= grid.NoClues)
            return;
        ClueItem& item = grid.Items[movingItem_];
        // The box moves by the distance between press and release, not to the release square
        // itself: a box at column 4 grabbed at column 6 and released at column 3 goes to column 1.
        // The 64-bit sums cannot overflow.
        const int64_t column = int64_t(item.XPos) + (release.x() - dragStart_.x());
        const int64_t row = int64_t(item.YPos) + (release.y() - dragStart_.y());
        if (column < 0 || column >= grid.XSize || row < 0 || row >= grid.YSize) {
            // Later boxes move down a slot here, so item no longer refers to the dragged box after
            // this call.
            grid.DeleteItem(movingItem_); // its first square went off the grid
        } else if (item.Across != 0 ? column + item.Length <= grid.XSize : row + item.Length <= grid.YSize) {
            // Reached only when the last square fits too; otherwise the box keeps its old place.
            item.XPos = int32_t(column);
            item.YPos = int32_t(row);
        }
        return;
    }
    const BoxShape shape = ShapeOfDrag(dragStart_, release);
    const bool across = shape.across;
    // One side is always 1, so the larger one is the length.
    const int length = std::max(shape.width, shape.height);
    // A plain click ends here, so the first click of a double click adds no box.
    if (length < 2)
        return;
    // In a grid 10 wide, a box from column 7 may have 3 squares but not 4. AppendItem relies on
    // this check and on the capacity check below.
    if (across ? dragStart_.x() + length > grid.XSize : dragStart_.y() + length > grid.YSize)
        return;
    if (grid.NoClues >= CXWordGrid::kMaxClues) {
        prompter().Message(QStringLiteral("The crossword is full, you cannot add more clues"), MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return;
    }
    grid.AppendItem(dragStart_.x(), dragStart_.y(), length, across);
}

void CXWordView::EditNotification() {
    CXWordDoc* doc = GetDocument();
    // Recomputing comes first, because the repaints and embedded copies show the numbers, letters
    // and owners derived from the boxes.
    doc->Grid().Recompute();
    doc->SetModifiedFlag(true);
    viewport()->update();
    doc->UpdateAllViews(this);
    doc->UpdateAllItems();
}

void CXWordView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        CView::mouseDoubleClickEvent(event);
        return;
    }
    CXWordDoc* doc = GetDocument();
    LayoutOnScreen();
    const PageHit hit = doc->XWordDrawer().HitTest(ClientToPage(event->position().toPoint()));
    switch (hit.region) {
    case PageRegion::Title:
        RouteCommand(Cmd::PageLayoutProps);
        break;
    case PageRegion::Clues:
        RouteCommand(Cmd::WordList);
        break;
    case PageRegion::Puzzle: {
        const CXWordGrid& grid = doc->Grid();
        // Only a covered square without a conflict opens the clue editor, for the across box if
        // there is one. Empty and conflicting squares lead to the Layout command.
        if (grid.CellState[hit.column][hit.row] == 1) {
            int owner = grid.AcrossOwner[hit.column][hit.row];
            if (owner < 0)
                owner = grid.DownOwner[hit.column][hit.row];
            CEditClueDlg::EditClue(doc->Grid(), owner, this);
            EditNotification();
        } else {
            RouteCommand(Cmd::Layout);
        }
        break;
    }
    case PageRegion::None:
        RouteCommand(Cmd::Properties);
        break;
    }
}

void CXWordView::paintEvent(QPaintEvent* event) {
    if (!dragging_ || pageCache_.isNull()) {
        CView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.drawPixmap(0, 0, pageCache_);
    // A dotted outline that inverts what it covers, so it shows on blocks and on paper alike.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QPoint topLeft = PageToClient(QPoint(dragRect_.left, dragRect_.top));
    // A one-pixel pen draws one pixel past the given width and height, so both are reduced by 1.
    painter.drawRect(QRect(topLeft, QSize(dragRect_.Width(), dragRect_.Height())).adjusted(0, 0, -1, -1));
}

void CXWordView::scrollContentsBy(int dx, int dy) {
    // The cached picture is fixed to the viewport's corner, so scrolling makes it out of date.
    if (dragging_)
        CachePage();
    CView::scrollContentsBy(dx, dy);
}
