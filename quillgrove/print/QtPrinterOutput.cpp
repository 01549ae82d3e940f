#include "print/QtPrinterOutput.h"

#include "print/PagePlayer.h"
#include "print/PrintDocument.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

QString QtPrinterOutput::Print(const PrintDocument& document) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Quillgrove"));
    if (!pdfPath_.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath_);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty() || !printer.isValid()) {
        return QString::fromLatin1(NoPrinterText);
    }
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
