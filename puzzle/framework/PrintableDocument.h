#pragma once
// A document the framework can show and print: it makes a canvas on a painter, lays its page out
// and paints it there, and tells how large the page came out and whether a printed page is centred.
// The framework's views, print job and application deal in these; the program's documents
// implement them.
#include "framework/CDocument.h"

#include <QSize>
#include <functional>
#include <memory>

class Canvas;
class QPaintDevice;
class QPainter;

class PrintableDocument : public CDocument {
    Q_OBJECT
public:
    explicit PrintableDocument(QObject* parent = nullptr);
    ~PrintableDocument() override;

    // A canvas on painter: one logical unit per dot of the painter's device, measured on reference
    // (the painter's own device when null) with fonts realised at dpiY (0: reference's own).
    virtual std::unique_ptr<Canvas> CanvasOn(QPainter& painter, QPaintDevice* reference, int dpiY) const = 0;
    // Lays the page out on canvas without painting it (for hit tests and for centring).
    virtual void LayoutPageOn(Canvas& canvas) = 0;
    // Lays the page out and paints it on canvas.
    virtual void DrawPageOn(Canvas& canvas) = 0;
    // The page's size in the units of the canvas it was last laid out on.
    virtual QSize PageExtent() = 0;
    // Whether a printed page is centred in the printable area rather than set at its top left.
    virtual bool CentredWhenPrinted() const = 0;

    // The page on a sheet as printing places it, with paint drawing it on a canvas at dpi: at the
    // top-left corner of the printable area (painter's origin, one unit a dot of device), or
    // centred in it when the page asks for that (a page larger than the area is cut off equally on
    // both sides). Printing and the PDF sheets of an export both place pages through it.
    void PaintOnSheet(QPainter& painter, QPaintDevice& device, QSize printable, int dpi,
                      const std::function<void(Canvas&)>& paint);
    // The shift that centres extent in area: half the free space, truncated toward zero.
    static int CentringShift(int area, int extent) { return (area - extent) / 2; }
};
