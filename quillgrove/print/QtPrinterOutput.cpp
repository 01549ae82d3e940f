#include "print/QtPrinterOutput.h"

#include "print/PagePlayer.h"
#include "print/PrintDocument.h"
#include "ui/PrinterSettings.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QtPrinterOutput::QtPrinterOutput(const QString& pdfPath) {
    PrinterChoice choice;
    choice.pdfPath = pdfPath;
    SetChoice(choice);
}

bool QtPrinterOutput::HasSystemPrinter() const {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString QtPrinterOutput::Print(const PrintDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    // The job and a PDF are named after the puzzle, as the editor names them after its page.
    printer.setDocName(document.Title().isEmpty() ? QStringLiteral("Quillgrove") : document.Title());
    const PrinterChoice& choice = Choice();
    // Only a printer can be missing: a PDF file can always be made.
    if (!choice.ToPdf() && (!HasSystemPrinter() || !printer.isValid()))
        return QString::fromLatin1(NoPrinterText);
    PrinterSettings::Apply(choice, printer);
    if (!choice.ToPdf() && !printer.isValid())
        return QString::fromLatin1(NoPrinterText); // the printer chosen has gone
    printer.setCopyCount(1);                       // the layout makes the copies, each on pages of its own
    QPainter painter;
    if (!painter.begin(&printer))
        return QString::fromLatin1(NotStartedText);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution()).toRectF();
    const QRectF target = PagePlayer::TargetOnPaper(area.size());
    for (int n = 1; n <= document.PageCount(); ++n) {
        if (n > 1 && !printer.newPage()) {
            painter.end();
            return QString::fromLatin1(NotStartedText);
        }
        PagePlayer::Play(painter, document.PageAt(n), target);
    }
    if (!painter.end())
        return QString::fromLatin1(NotStartedText);
    return {};
}
