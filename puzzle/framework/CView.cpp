#include "framework/CView.h"

#include "framework/Canvas.h"
#include "framework/CommandIds.h"
#include "framework/PrintableDocument.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStatusTipEvent>
#include <QWheelEvent>
#include <algorithm>

namespace {
CView::PopupMenuHandler& PopupHandler() {
    static CView::PopupMenuHandler handler;
    return handler;
}
// The zoom step after zoom, larger or smaller; zoom itself at either end.
int NextZoom(int zoom, bool larger) {
    // Both searches rely on kZoomSteps being in ascending order. From 100 the larger step is 110
    // and the smaller 90; from 400 the larger search finds nothing and 400 comes back.
    if (larger) {
        for (int step : CView::kZoomSteps) {
            if (step > zoom)
                return step;
        }
    } else {
        for (auto it = std::rbegin(CView::kZoomSteps); it != std::rend(CView::kZoomSteps); ++it) {
            if (*it < zoom)
                return *it;
        }
    }
    return zoom;
}
} // namespace

CView::CView(PrintableDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
    connect(document_, &CDocument::ViewsNeedUpdate, this, [this](QObject* sender) { OnUpdate(sender); });
    AddCommand(
        Cmd::ZoomIn, [this] { ZoomIn(); },
        [this](CommandState& s) { s.enabled = zoom_ < std::end(kZoomSteps)[-1]; });
    AddCommand(
        Cmd::ZoomOut, [this] { ZoomOut(); }, [this](CommandState& s) { s.enabled = zoom_ > kZoomSteps[0]; });
    AddCommand(
        Cmd::ZoomActual, [this] { ActualSize(); }, [this](CommandState& s) { s.enabled = zoom_ != 100; });
}

CView::~CView() = default;

void CView::OnDraw(Canvas& canvas) {
    document_->DrawPageOn(canvas);
}

void CView::OnInitialUpdate() {
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    // Sizes are in hundredths of an inch: at 96 dpi this gives 787 by 1113 dots, with fractions
    // cut off.
    SetScrollSize(QSize(820 * dpiX / 100, 1160 * dpiY / 100));
}

void CView::OnUpdate(QObject*) {
    viewport()->update();
}

void CView::SetScrollSize(QSize size) {
    // The size is remembered as the one for 100 percent; FitScrollToPage scales it by the current
    // zoom at the next paint.
    minimumScrollSize_ = size;
    scrollSize_ = size;
    UpdateScrollBars();
}

void CView::FitScrollToPage() {
    // The page grows with its fonts and grid; a page larger than the set area must still be
    // reachable with the scroll bars.
    const QSize wanted = (minimumScrollSize_ * zoom_ / 100).expandedTo(document_->PageExtent());
    // This runs after each paint, so an unchanged size leaves the scroll bars alone.
    if (wanted == scrollSize_)
        return;
    scrollSize_ = wanted;
    UpdateScrollBars();
}

int CView::PageDpiY() const {
    // A 96 dpi screen at 150 percent gives 144. The lower bound of 1 keeps the resolution from
    // reaching zero.
    return std::max(1, viewport()->logicalDpiY() * zoom_ / 100);
}

void CView::SetZoom(int percent) {
    // The page starts at the top left corner: keep the part shown there where it is.
    SetZoom(percent, QPoint(0, 0));
}

void CView::SetZoom(int percent, QPoint anchor) {
    percent = std::clamp(percent, kZoomSteps[0], std::end(kZoomSteps)[-1]);
    if (percent == zoom_)
        return;
    // The page point under the anchor, scaled: the page grows with the resolution it is laid out for.
    const QPoint page = ClientToPage(anchor);
    const int old = zoom_;
    zoom_ = percent;
    // The new extent is unknown until the page is painted again, so the old one is scaled as an
    // estimate. The ranges must grow before the values are set below, because a scroll bar clamps
    // its value to its range.
    scrollSize_ = (minimumScrollSize_ * zoom_ / 100).expandedTo(scrollSize_ * zoom_ / old);
    UpdateScrollBars();
    // With the view scrolled to 100 and the anchor at 200, the page point is 300. Going from 100
    // to 150 percent moves it to 450, so the bar is set to 250 and the point stays at 200. The
    // product is 64-bit so that it cannot overflow.
    horizontalScrollBar()->setValue(int(int64_t(page.x()) * zoom_ / old) - anchor.x());
    verticalScrollBar()->setValue(int(int64_t(page.y()) * zoom_ / old) - anchor.y());
    OnZoomChanged();
    viewport()->update();
    QStatusTipEvent tip(QStringLiteral("Zoom %1%").arg(zoom_));
    QCoreApplication::sendEvent(this, &tip);
}

void CView::ActualSize() {
    // Back to the page as it first came up, whatever a zoom about the mouse scrolled to.
    SetZoom(100);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void CView::ZoomIn() {
    SetZoom(NextZoom(zoom_, true));
}

void CView::ZoomOut() {
    SetZoom(NextZoom(zoom_, false));
}

void CView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        // A part turn collected with Ctrl held must not count towards a later zoom.
        wheelAngle_ = 0;
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Ctrl and the wheel zoom about the mouse, one step for each notch (120 eighths of a degree).
    event->accept();
    // Fine-grained wheels send less than a notch at a time. Three events of 50 add up to 150,
    // which zooms one step and leaves 30 for the next event.
    wheelAngle_ += event->angleDelta().y();
    const QPoint at = event->position().toPoint(); // the viewport's events come here
    for (; wheelAngle_ >= 120; wheelAngle_ -= 120)
        SetZoom(NextZoom(zoom_, true), at);
    for (; wheelAngle_ <= -120; wheelAngle_ += 120)
        SetZoom(NextZoom(zoom_, false), at);
}

void CView::UpdateScrollBars() {
    const QSize vp = viewport()->size();
    // The range is the part that does not fit: a 787-dot page in a 600-dot viewport scrolls from 0
    // to 187, and a page that fits gets 0.
    horizontalScrollBar()->setRange(0, std::max(0, scrollSize_.width() - vp.width()));
    horizontalScrollBar()->setPageStep(vp.width());
    horizontalScrollBar()->setSingleStep(std::max(1, logicalDpiX() / 10));
    verticalScrollBar()->setRange(0, std::max(0, scrollSize_.height() - vp.height()));
    verticalScrollBar()->setPageStep(vp.height());
    verticalScrollBar()->setSingleStep(std::max(1, logicalDpiY() / 10));
}

QPoint CView::ClientToPage(QPoint client) const {
    return client + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint CView::PageToClient(QPoint page) const {
    return page - QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CView::TrackPopupMenu(int menuId, int popupIndex, QPoint globalPos) {
    if (PopupHandler())
        PopupHandler()(this, menuId, popupIndex, globalPos);
}

void CView::SetPopupMenuHandler(PopupMenuHandler handler) {
    PopupHandler() = std::move(handler);
}

void CView::LayoutOnScreen() {
    // Layout needs an active painter, and outside a paint event the viewport cannot supply one. A
    // one-pixel image stands in with the screen's resolution: 96 dpi becomes 3779 dots per metre.
    // The zoom enters through PageDpiY, as in paintEvent.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(viewport()->logicalDpiX() * 10000 / 254);
    probe.setDotsPerMeterY(viewport()->logicalDpiY() * 10000 / 254);
    QPainter painter(&probe);
    const std::unique_ptr<Canvas> canvas = document_->CanvasOn(painter, viewport(), PageDpiY());
    document_->LayoutPageOn(*canvas);
}

void CView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    // After this shift drawing uses page coordinates, the same ones ClientToPage returns.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const std::unique_ptr<Canvas> canvas = document_->CanvasOn(painter, viewport(), PageDpiY());
    OnDraw(*canvas);
    // This must follow OnDraw, since the page's extent is settled by the layout done while
    // painting.
    FitScrollToPage();
}

void CView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CView::showEvent(QShowEvent* event) {
    // Waiting for the first show lets a derived class's OnInitialUpdate run, which a call from the
    // constructor would not reach. Later shows keep the scroll size.
    if (!initialUpdateDone_) {
        initialUpdateDone_ = true;
        OnInitialUpdate();
    }
    QAbstractScrollArea::showEvent(event);
}

// The pixels still in view move; only the strip that comes into view is painted.
void CView::scrollContentsBy(int dx, int dy) {
    viewport()->scroll(dx, dy);
}
