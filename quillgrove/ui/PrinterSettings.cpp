/*
 * Copies a PrinterChoice onto a QPrinter and back. Apply leaves the copy count alone while Read
 * returns it, so a caller that wants its copies kept must set them on the printer between the two.
 */
#include "ui/PrinterSettings.h"

#include <QPrinter>

void PrinterSettings::Apply(const PrinterChoice& choice, QPrinter& printer) {
    if (choice.ToPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.pdfPath);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        // An empty name keeps the printer that the QPrinter already has.
        if (!choice.printerName.isEmpty())
            printer.setPrinterName(choice.printerName);
    }
    if (choice.pageSize.isValid())
        printer.setPageSize(choice.pageSize);
    printer.setPageOrientation(choice.orientation);
}

PrinterChoice PrinterSettings::Read(const QPrinter& printer) {
    PrinterChoice choice;
    // PDF output without a file name is read as a printer name instead.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        choice.pdfPath = printer.outputFileName();
    else
        choice.printerName = printer.printerName();
    choice.pageSize = printer.pageLayout().pageSize();
    choice.orientation = printer.pageLayout().orientation();
    choice.copies = printer.copyCount();
    return choice;
}
