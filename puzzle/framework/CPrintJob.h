#pragma once
// Prints the one page of a printable document, or shows it in print preview. The page is laid out and
// painted on the printer itself (fonts realised at the printer's resolution, one logical unit per
// printer dot), from the top-left corner of the printable area, or centred there when the page
// settings ask for it. The dialogs run through replaceable steps so that tests never block.
#include <QString>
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

    // Paints the one page on printer, centred when the document asks for it. False when the
    // printer could not be started.
    bool PrintPage(QPrinter& printer);
    // The page on a painter that is active on printer (also the preview's pages).
    void PaintPage(QPainter& painter, QPrinter& printer);

    // The shift that centres an extent in an area: half the free space, truncated toward zero, so
    // a page larger than the area is cut off equally on both sides.
    static int CentringShift(int area, int extent);

private:
    PrintableDocument& document_;
    PaintFunction paint_;
    QWidget* parent_;
};
