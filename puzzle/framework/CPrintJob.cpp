/*
 * Drives a print run or a preview on one shared printer. Print resets that printer, lets the
 * dialog step accept or cancel, and then PrintPage turns the chosen range into sheet numbers for
 * PaintSheets; Preview goes to PaintSheets directly whenever its window asks for pages. The
 * printer pointer and the two replaceable steps are process-wide, so setting one affects later
 * jobs too.
 */
#include "framework/CPrintJob.h"

#include "framework/Canvas.h"
#include "framework/PrintableDocument.h"
#include "framework/Prompter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>
#include <memory>

namespace {
QPrinter* applicationPrinter = nullptr;

CPrintJob::DialogStep& DialogStepSlot() {
    static CPrintJob::DialogStep step;
    return step;
}

CPrintJob::PreviewStep& PreviewStepSlot() {
    static CPrintJob::PreviewStep step;
    return step;
}
} // namespace

CPrintJob::CPrintJob(PrintableDocument& document, PaintFunction paint, QWidget* parent)
    : document_(document), paint_(std::move(paint)), parent_(parent) {
    // The fallback reaches document_ through this job, so it can be called only while the job
    // exists.
    if (!paint_)
        paint_ = [this](Canvas& c) { document_.DrawPageOn(c); };
}

void CPrintJob::SetPrinter(QPrinter* printer) {
    applicationPrinter = printer;
}

QPrinter& CPrintJob::Printer() {
    if (applicationPrinter)
        return *applicationPrinter;
    // Made at the first request that finds no printer set, and kept for later ones.
    static std::unique_ptr<QPrinter> own;
    if (!own)
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *own;
}

void CPrintJob::SetDialogStep(DialogStep step) {
    DialogStepSlot() = std::move(step);
}

void CPrintJob::SetPreviewStep(PreviewStep step) {
    PreviewStepSlot() = std::move(step);
}

bool CPrintJob::Print(bool withDialog) {
    QPrinter& printer = Printer();
    printer.setDocName(document_.Title());
    printer.setPrintRange(QPrinter::AllPages);
    // The printer is shared, so a page range left by an earlier job would otherwise carry over
    // into this one.
    printer.setFromTo(0, 0);
    if (withDialog) {
        QPrintDialog dialog(&printer, parent_);
        // The sheets on the paper as it is set up now; the dialog may change it, and the page is
        // placed again on the paper chosen.
        dialog.setMinMax(1, Sheets(printer).SheetCount());
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        const DialogStep& step = DialogStepSlot();
        const bool accepted = step ? step(dialog) : dialog.exec() == QDialog::Accepted;
        if (!accepted)
            return false;
    }
    if (!PrintPage(printer)) {
        prompter().Message(QStringLiteral("The puzzle could not be printed: the printer did not start."),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

void CPrintJob::Preview() {
    QPrinter& printer = Printer();
    printer.setDocName(document_.Title());
    printer.setPrintRange(QPrinter::AllPages);
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Preview - %1").arg(document_.Title()));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) {
        QPainter painter;
        if (painter.begin(p))
            PaintSheets(painter, *p);
    });
    const PreviewStep& step = PreviewStepSlot();
    if (step)
        step(dialog);
    else
        dialog.exec();
}

bool CPrintJob::PrintPage(QPrinter& printer) {
    int first = 0;
    int last = INT_MAX;
    // The dialog counts pages from 1, the sheets count from 0: pages 2 to 3 give first 1 and last
    // 2. A range that ends before it starts is cut to its first page, so 3 to 1 gives sheet 2
    // alone.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage() - 1;
        last = std::max(first, printer.toPage() - 1);
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool printed = PaintSheets(painter, printer, first, last);
    // end() stands first so that the painter is finished even when a new page was refused.
    return painter.end() && printed;
}

SheetLayout CPrintJob::Sheets(QPrinter& printer) {
    return document_.SheetsOn(printer, QSize(printer.width(), printer.height()), printer.logicalDpiY());
}

bool CPrintJob::PaintSheets(QPainter& painter, QPrinter& printer, int first, int last) {
    // The painter's origin is the top-left corner of the printable area; one unit is one dot.
    const SheetLayout sheets = Sheets(printer);
    last = std::min(last, sheets.SheetCount() - 1);
    // A range past the end prints the last sheet: pages 5 to 6 of 2 sheets start as 4 and 5, and
    // both become 1.
    first = std::min(first, last);
    for (int sheet = first; sheet <= last; ++sheet) {
        // The painter's begin has already opened the first page; a new page before the first sheet
        // would leave a blank one.
        if (sheet > first && !printer.newPage())
            return false;
        document_.PaintSheet(painter, printer, printer.logicalDpiY(), sheets, sheet, paint_);
    }
    return true;
}
