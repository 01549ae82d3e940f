#pragma once
// Where the generator prints and on what paper, as the print dialog leaves it: a printer of the
// system (no name: its default printer) or a PDF file, the paper size and its orientation, and
// the number of copies asked for there.
#include <QPageLayout>
#include <QPageSize>
#include <QString>

struct PrinterChoice {
    QString printerName;
    QString pdfPath;    // not empty: print into this PDF file instead of on a printer
    QPageSize pageSize; // not valid: the printer's own paper
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int copies = 1;

    bool ToPdf() const { return !pdfPath.isEmpty(); }
    bool operator==(const PrinterChoice&) const = default;
};
