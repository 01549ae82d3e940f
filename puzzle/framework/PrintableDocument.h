#pragma once
// A document the framework can show and print: it makes a canvas on a painter, lays its page out
// and paints it there, and tells how large the page came out and whether a printed page is centred.
// The framework's views, print job and application deal in these; the program's documents
// implement them.
#include "framework/CDocument.h"
#include "framework/SheetLayout.h"

#include <QSize>
#include <climits>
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

    // What the last layout tells about the page for placing it on sheets: its extent, the width
    // that must fit across a sheet and where it may be cut.
    virtual SheetLayout::Page PageForSheets() = 0;
    // Texts of the page are painted only where their top lies in rows top to bottom (bottom
    // excluded) of the page, until set back to everything: a sheet then holds only its own lines,
    // also for a reader that ignores clipping (text search, copy, pdftotext).
    virtual void LimitTextsTo(int top, int bottom) = 0;
    void LimitTextsToAll() { LimitTextsTo(INT_MIN, INT_MAX); }

    // The sheets the page takes as printing places it on paper whose printable area is printable
    // dots, laid out on device at dpi (see SheetLayout).
    SheetLayout SheetsOn(QPaintDevice& device, QSize printable, int dpi);
    // Sheet number sheet (from 0) of sheets on painter, whose origin is the top-left corner of the
    // printable area, with paint drawing the page on a canvas at dpi (one unit a dot of device).
    // Printing, the print preview and the PDF sheets of an export all place pages through it.
    void PaintSheet(QPainter& painter, QPaintDevice& device, int dpi, const SheetLayout& sheets, int sheet,
                    const std::function<void(Canvas&)>& paint);
};
