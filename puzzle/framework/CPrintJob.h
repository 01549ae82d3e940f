#pragma once
// Prints the page of a printable document, or shows it in print preview. The page is laid out and
// painted on the printer itself (fonts realised at the printer's resolution, one logical unit per
// printer dot), from the top-left corner of the printable area, or centred there when the page
// settings ask for it; a page longer than the paper goes on over as many sheets as it needs
// (SheetLayout). The dialogs run through replaceable steps so that tests never block.
#include "framework/SheetLayout.h"

#include <QString>
#include <climits>
#include <functional>

class Canvas;
class PrintableDocument;
class QPainter;
class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

class CPrintJob {
public:
    // Paints the page on a prepared canvas (the view's normal paint).
    using PaintFunction = std::function<void(Canvas&)>;
    // Runs the print dialog: true to print. The default runs it modally.
    using DialogStep = std::function<bool(QPrintDialog& dialog)>;
    // Runs the preview window, which asks for the page while it is shown. The default runs it modally.
    using PreviewStep = std::function<void(QPrintPreviewDialog& dialog)>;

    // paint: defaults to the document's own paint.
    CPrintJob(PrintableDocument& document, PaintFunction paint = {}, QWidget* parent = nullptr);

    // The printer all print jobs use (the application's, with its Print Setup choices); not owned.
    // Until one is given, the jobs share one of their own.
    static void SetPrinter(QPrinter* printer);
    static QPrinter& Printer();
    static void SetDialogStep(DialogStep step);
    static void SetPreviewStep(PreviewStep step);

    // Prints the page, after the print dialog when withDialog is set. False when the dialog was
    // cancelled or the printer could not be started (the person is told in that case).
    bool Print(bool withDialog);
    void Preview();

    // Prints the page's sheets on printer (those of the page range chosen in the print dialog, if
    // any). False when the printer could not be started.
    bool PrintPage(QPrinter& printer);
    // The sheets the page takes on printer's paper.
    SheetLayout Sheets(QPrinter& printer);
    // Sheets first to last (from 0) on a painter that is active on printer, each but the first on a
    // new page (also the preview's pages). False when the printer took no new page.
    bool PaintSheets(QPainter& painter, QPrinter& printer, int first = 0, int last = INT_MAX);

    // The shift that centres an extent in an area: half the free space, truncated toward zero, so
    // a page larger than the area is cut off equally on both sides.
    static int CentringShift(int area, int extent) { return SheetLayout::CentringShift(area, extent); }

private:
    PrintableDocument& document_;
    PaintFunction paint_;
    QWidget* parent_;
};
