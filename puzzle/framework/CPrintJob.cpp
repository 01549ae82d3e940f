/*
 * Takes a document's single page to a printer or to a preview window. Print and Preview fetch the
 * shared printer and set its document name first. Both end in PaintPage, which passes the painter,
 * sheet size, resolution and stored paint function to the document. The printer pointer and the
 * two replaceable dialog steps are static, so setting one affects all jobs in the process.
 */
#include "framework/CPrintJob.h"

#include "framework/Canvas.h"
#include "framework/PrintableDocument.h"
#include "framework/Prompter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace {
// Not owned here. While it is null, CPrintJob::Printer falls back to a printer it creates itself,
// so the owner must reset this before destroying the printer.
QPrinter* applicationPrinter = nullptr;

// A function-local static is built on first use, so a step can be set from another file's static
// initialiser whatever the initialisation order.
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
    // The default paint captures this job's address, so the job must stay where it is while the
    // function can still be called.
    if (!paint_)
        paint_ = [this](Canvas& c) { document_.DrawPageOn(c); };
}

void CPrintJob::SetPrinter(QPrinter* printer) {
    applicationPrinter = printer;
}

QPrinter& CPrintJob::Printer() {
    if (applicationPrinter)
        return *applicationPrinter;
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
    // The document has one page; a range or "current page" choice has nothing else to pick.
    printer.setPrintRange(QPrinter::AllPages);
    // The printer is shared between jobs, so a page range left from an earlier one is cleared
    // here.
    printer.setFromTo(0, 0);
    if (withDialog) {
        QPrintDialog dialog(&printer, parent_);
        dialog.setMinMax(1, 1);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        const DialogStep& step = DialogStepSlot();
        // An empty step means the dialog runs modally. A false result leaves before any painter is
        // begun, so nothing reaches the printer.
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
    QPrintPreviewDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print Preview - %1").arg(document_.Title()));
    // The dialog can ask for the page again, for instance after a change of paper or orientation,
    // so each request begins a fresh painter on the printer it is given.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* p) {
        QPainter painter;
        if (painter.begin(p))
            PaintPage(painter, *p);
    });
    const PreviewStep& step = PreviewStepSlot();
    if (step)
        step(dialog);
    else
        dialog.exec();
}

bool CPrintJob::PrintPage(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PaintPage(painter, printer);
    // Ending the painter completes the job, and a false result here is reported by Print just like
    // a failed begin.
    return painter.end();
}

int CPrintJob::CentringShift(int area, int extent) {
    return PrintableDocument::CentringShift(area, extent);
}

void CPrintJob::PaintPage(QPainter& painter, QPrinter& printer) {
    // The painter's origin is the top-left corner of the printable area; one unit is one dot.
    document_.PaintOnSheet(painter, printer, QSize(printer.width(), printer.height()), printer.logicalDpiY(),
                           paint_);
}
