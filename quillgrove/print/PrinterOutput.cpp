#include "print/PrinterOutput.h"

namespace {

class NoPrinter final : public PrinterOutput {
public:
    QString Print(const PrintDocument&) override { return QString::fromLatin1(NoPrinterText); }
};

PrinterOutput* installed = nullptr;

} // namespace

PrinterOutput::~PrinterOutput() = default;

PrinterOutput& PrinterOutput::Current() {
    static NoPrinter none;
    return installed != nullptr ? *installed : none;
}

PrinterOutput* PrinterOutput::Install(PrinterOutput* output) {
    PrinterOutput* previous = installed;
    installed = output;
    return previous;
}
