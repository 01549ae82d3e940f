/*
 * Lays the page out on the target device to find its sheets, then paints them one by one; both
 * steps need the same device and dpi for the bands to fit.
 */
#include "framework/PrintableDocument.h"

#include "framework/Canvas.h"

#include <QImage>
#include <QPainter>

PrintableDocument::PrintableDocument(QObject* parent) : CDocument(parent) {}

PrintableDocument::~PrintableDocument() = default;

SheetLayout PrintableDocument::SheetsOn(QPaintDevice& device, QSize printable, int dpi) {
    // Measured on device; the painter only carries the canvas and paints nothing.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    const std::unique_ptr<Canvas> probe = CanvasOn(painter, &device, dpi);
    // PageForSheets tells about the last layout, so this comes first.
    LayoutPageOn(*probe);
    SheetLayout::Page page = PageForSheets();
    page.centred = CentredWhenPrinted();
    return SheetLayout(page, printable);
}

void PrintableDocument::PaintSheet(QPainter& painter, QPaintDevice& device, int dpi,
                                   const SheetLayout& sheets, int sheet,
                                   const std::function<void(Canvas&)>& paint) {
    painter.save();
    sheets.Place(painter, sheet);
    const SheetLayout::Band& band = sheets.BandAt(sheet);
    // The outer sheets are open-ended: with bands 0-900 and 900-1500, texts above 0 or below 1500
    // are still painted.
    LimitTextsTo(band.first ? INT_MIN : band.top, band.last ? INT_MAX : band.bottom);
    {
        const std::unique_ptr<Canvas> canvas = CanvasOn(painter, &device, dpi);
        paint(*canvas);
    }
    // The limit is the document's state and would otherwise outlast this sheet.
    LimitTextsToAll();
    painter.restore();
}
