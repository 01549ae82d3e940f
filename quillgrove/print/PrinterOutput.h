#pragma once
// Where the print control sends a finished document when it is not kept for the preview. The
// windows install the Qt printer; tests install a recorder. With nothing installed there is no
// printer to send to, which the control reports like any failed job.
#include <QString>

class PrintDocument;

class PrinterOutput {
public:
    virtual ~PrinterOutput();
    // Prints every page of the document; an empty text when it went to the printer, else what
    // went wrong, in words for the user.
    virtual QString Print(const PrintDocument& document) = 0;

    static constexpr const char* NoPrinterText = "No printer is available, so nothing was printed.";

    // The output in use (one without a printer unless one was installed).
    static PrinterOutput& Current();
    // Installs an output (not owned); nullptr goes back to none. Returns the previous one.
    static PrinterOutput* Install(PrinterOutput* output);
};
