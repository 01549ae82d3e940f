#pragma once
// Sends the print control's pages to the current printer with Qt (or, given a file name, into a
// PDF file): each notional page is scaled into the paper's printable area, centred across it.
#include "print/PrinterOutput.h"

#include <QString>

class QtPrinterOutput : public PrinterOutput {
public:
    static constexpr const char* NotStartedText = "The printer could not be started, so nothing was printed.";

    // pdfPath empty: the system's current printer.
    explicit QtPrinterOutput(QString pdfPath = {}) : pdfPath_(std::move(pdfPath)) {}
    QString Print(const PrintDocument& document) override;

private:
    QString pdfPath_;
};
