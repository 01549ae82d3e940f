#pragma once
// Sends the print control's pages to the printer or PDF file of the choice made (the system's
// default printer until then), on its paper: each notional page is scaled into the paper's
// printable area, centred across it. The job (and a PDF's title) is named after the document's
// title, "Quillgrove" when it has none.
#include "print/PrinterOutput.h"

#include <QString>

class QtPrinterOutput : public PrinterOutput {
public:
    static constexpr const char* NotStartedText = "The printer could not be started, so nothing was printed.";

    // pdfPath not empty: prints into that PDF file until another choice is made.
    explicit QtPrinterOutput(const QString& pdfPath = {});
    QString Print(const PrintDocument& document) override;
    bool HasSystemPrinter() const override;
};
