#include "framework/CView.h"

#include "framework/Canvas.h"
#include "framework/PrintableDocument.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
CView::PopupMenuHandler& PopupHandler() {
    static CView::PopupMenuHandler handler;
    return handler;
}
} // namespace

CView::CView(PrintableDocument* document, QWidget* parent)
    : QAbstractScrollArea(parent), document_(document) {
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(true);
    connect(document_, &CDocument::ViewsNeedUpdate, this, [this](QObject* sender) { OnUpdate(sender); });
}

CView::~CView() = default;

void CView::OnDraw(Canvas& canvas) { document_->DrawPageOn(canvas); }

void CView::OnInitialUpdate() {
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    SetScrollSize(QSize(820 * dpiX / 100, 1160 * dpiY / 100));
}

void CView::OnUpdate(QObject*) { viewport()->update(); }

void CView::SetScrollSize(QSize size) {
    minimumScrollSize_ = size;
    scrollSize_ = size;
    UpdateScrollBars();
}

void CView::FitScrollToPage() {
    // The page grows with its fonts and grid; a page larger than the set area must still be
    // reachable with the scroll bars.
    const QSize wanted = minimumScrollSize_.expandedTo(document_->PageExtent());
    if (wanted == scrollSize_)
        return;
    scrollSize_ = wanted;
    UpdateScrollBars();
}

void CView::UpdateScrollBars() {
    const QSize vp = viewport()->size();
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

void CView::SetPopupMenuHandler(PopupMenuHandler handler) { PopupHandler() = std::move(handler); }

void CView::LayoutOnScreen() {
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(viewport()->logicalDpiX() * 10000 / 254);
    probe.setDotsPerMeterY(viewport()->logicalDpiY() * 10000 / 254);
    QPainter painter(&probe);
    const std::unique_ptr<Canvas> canvas =
        document_->CanvasOn(painter, viewport(), viewport()->logicalDpiY());
    document_->LayoutPageOn(*canvas);
}

void CView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const std::unique_ptr<Canvas> canvas =
        document_->CanvasOn(painter, viewport(), viewport()->logicalDpiY());
    OnDraw(*canvas);
    FitScrollToPage();
}

void CView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CView::showEvent(QShowEvent* event) {
    if (!initialUpdateDone_) {
        initialUpdateDone_ = true;
        OnInitialUpdate();
    }
    QAbstractScrollArea::showEvent(event);
}

// The pixels still in view move; only the strip that comes into view is painted.
void CView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }
