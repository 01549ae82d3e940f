/*
 * Paints one page of a document it does not own as a sheet with a thin grey frame. The setters
 * store a value and ask for a repaint; the document is read only in paintEvent, so it must live as
 * long as it is set here.
 */
#include "print/PreviewControl.h"

#include "print/PagePlayer.h"
#include "print/PrintDocument.h"
#include "ui/Twips.h"

#include <QPainter>

PreviewControl::PreviewControl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("vsPrinter1"));
    SetZoom(zoom_);
}

void PreviewControl::SetDocument(const PrintDocument* document) {
    document_ = document;
    update();
}

void PreviewControl::ShowPage(int page) {
    page_ = page;
    update();
}

void PreviewControl::SetZoom(double zoom) {
    zoom_ = zoom;
    setFixedSize(Twips::Size(static_cast<int>(PrintDocument::PageWidth * zoom),
                             static_cast<int>(PrintDocument::PageHeight * zoom)));
    update();
}

void PreviewControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF paper(rect());
    painter.fillRect(paper, Qt::white);
    // With no document the sheet stays blank but keeps its frame.
    if (document_ != nullptr)
        PagePlayer::Play(painter, document_->PageAt(page_), paper);
    painter.setPen(QColor(96, 96, 96));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond its rectangle, so the right and bottom sides
    // are drawn in by one to stay visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
