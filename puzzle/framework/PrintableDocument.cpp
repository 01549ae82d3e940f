/*
 * Places a page on a printable sheet by moving the painter's origin, then lets the caller's paint
 * function draw it.
 */
#include "framework/PrintableDocument.h"

#include "framework/Canvas.h"

#include <QPainter>

PrintableDocument::PrintableDocument(QObject* parent) : CDocument(parent) {}

PrintableDocument::~PrintableDocument() = default;

void PrintableDocument::PaintOnSheet(QPainter& painter, QPaintDevice& device, QSize printable, int dpi,
                                     const std::function<void(Canvas&)>& paint) {
    painter.save();
    if (CentredWhenPrinted()) {
        // The probe canvas only measures: PageExtent answers for the last layout, so LayoutPageOn
        // has to run first.
        const std::unique_ptr<Canvas> probe = CanvasOn(painter, &device, dpi);
        LayoutPageOn(*probe);
        const QSize extent = PageExtent();
        // An area of 600 and an extent of 500 shift by 50; an extent of 700 shifts by -50.
        painter.translate(CentringShift(printable.width(), extent.width()),
                          CentringShift(printable.height(), extent.height()));
    }
    const std::unique_ptr<Canvas> canvas = CanvasOn(painter, &device, dpi);
    paint(*canvas);
    painter.restore();
}
