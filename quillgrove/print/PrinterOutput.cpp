/*
 * Keeps the printer choice and a pointer to the installed output; with none installed, Current
 * falls back to a NoPrinter whose Print only returns the error text.
 */
#include "print/PrinterOutput.h"

#include "core/GeneratorHost.h"

namespace {

class NoPrinter final : public PrinterOutput {
public:
    QString Print(const PrintDocument&) override { return QString::fromLatin1(NoPrinterText); }
};

PrinterOutput* installedOutput = nullptr;

} // namespace

PrinterOutput::~PrinterOutput() = default;

bool PrinterOutput::Choose(GeneratorHost& host, int copies) {
    // The dialog works on a copy, so cancelling it leaves choice_ as it was, copies included.
    PrinterChoice choice = choice_;
    choice.copies = copies;
    if (!host.ChoosePrinter(choice))
        return false;
    choice_ = choice;
    return true;
}

bool PrinterOutput::Ready(GeneratorHost& host) {
    return HasDestination() || Choose(host);
}

PrinterOutput& PrinterOutput::Current() {
    static NoPrinter none;
    return installedOutput != nullptr ? *installedOutput : none;
}

PrinterOutput* PrinterOutput::Install(PrinterOutput* output) {
    PrinterOutput* previous = installedOutput;
    installedOutput = output;
    return previous;
}
