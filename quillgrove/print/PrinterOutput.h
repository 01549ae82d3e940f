#pragma once
// Where the print control sends a finished document when it is not kept for the preview, and the
// choice of printer or PDF file and paper it prints with. The windows install the Qt printer;
// tests install a recorder. With nothing installed there is no printer to send to, which the
// control reports like any failed job.
#include "core/PrinterChoice.h"

#include <QString>

class GeneratorHost;
class PrintDocument;

class PrinterOutput {
public:
    virtual ~PrinterOutput();
    // Prints every page of the document as Choice() says; an empty text when it went to the
    // printer, else what went wrong, in words for the user.
    virtual QString Print(const PrintDocument& document) = 0;
    // True when the system has a printer to print on.
    virtual bool HasSystemPrinter() const { return false; }

    static constexpr const char* NoPrinterText = "No printer is available, so nothing was printed.";

    // The printer or PDF file and the paper prints go to (the system's default printer and its
    // paper until a choice is made).
    const PrinterChoice& Choice() const { return choice_; }
    void SetChoice(const PrinterChoice& choice) { choice_ = choice; }
    // A print can go somewhere: a PDF file is chosen, or the system has a printer.
    bool HasDestination() const { return choice_.ToPdf() || HasSystemPrinter(); }
    // The print dialog through host, from the choice made so far and copies; a choice confirmed
    // there is kept. False when it is cancelled.
    bool Choose(GeneratorHost& host, int copies = 1);
    // Before a print: when there is nowhere to print, the print dialog (which offers a PDF file)
    // is asked first. False when it is cancelled, and nothing is to be printed then.
    bool Ready(GeneratorHost& host);

    // The output in use (one without a printer unless one was installed).
    static PrinterOutput& Current();
    // Installs an output (not owned); nullptr goes back to none. Returns the previous one.
    static PrinterOutput* Install(PrinterOutput* output);

private:
    PrinterChoice choice_;
};
