/*
 * Turns a PDF back into text and checks that lines of a page landed whole on one sheet. SheetTexts
 * and EachOnceWhole keep to the same form of text, single blanks between words and one blank at
 * either end, so a plain substring count finds a line even where the PDF broke it. ClueLines
 * supplies the lines to look for from the crossword file itself. When a tool or file fails, a test
 * failure is recorded and an empty list returned.
 */
#include "puzzle/PdfLines.h"

#include "RequiredTool.h"
#include "crossword/CXWordDoc.h"

#include <QProcess>
#include <QRegularExpression>

namespace PdfLines {

QStringList SheetTexts(const QString& pdfPath) {
    if (const testing::AssertionResult have = HaveTool("pdftotext", "poppler-utils"); !have) {
        ADD_FAILURE() << have.message();
        return {};
    }
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdfPath.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    QStringList sheets = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
        sheets.removeLast(); // after the last sheet's form feed
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (QString& s : sheets)
        s = QLatin1Char(' ') + s.replace(blanks, QStringLiteral(" ")).trimmed() + QLatin1Char(' ');
    return sheets;
}

// With no lines to look for this succeeds, so a caller has to make sure that its list is not
// empty.
testing::AssertionResult EachOnceWhole(const QStringList& sheets, const QStringList& lines) {
    QStringList wrong;
    for (const QString& line : lines) {
        // The end blanks prevent a match inside a longer word: " 1 cat " is not found in " 11 cat
        // ".
        const QString whole = QLatin1Char(' ') + line.simplified() + QLatin1Char(' ');
        QStringList found;
        int total = 0;
        for (const QString& sheet : sheets) {
            const int n = int(sheet.count(whole));
            total += n;
            found << QString::number(n);
        }
        // Zero means lost or cut between two sheets; counts of 1,1 add up to 2, a doubled line.
        if (total != 1)
            wrong << QStringLiteral("\"%1\" found %2 time(s) (by sheet: %3)")
                         .arg(line)
                         .arg(total)
                         .arg(found.join(','));
    }
    if (wrong.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << wrong.size() << " of " << lines.size() << " lines on "
                                       << sheets.size() << " sheet(s) are not whole on one sheet:\n"
                                       << wrong.join('\n').toStdString();
}

QStringList ClueLines(const QString& xwdPath) {
    CXWordDoc doc;
    if (!doc.OnOpenDocument(xwdPath)) {
        ADD_FAILURE() << "cannot open " << xwdPath.toStdString();
        return {};
    }
    QStringList lines;
    const CXWordGrid& grid = doc.Grid();
    for (int i = 0; i < grid.ClueLineCount; ++i) {
        const QString line = QString::fromLatin1(grid.ClueLines[i]);
        if (!line.isEmpty() && line.front().isDigit())
            lines << line;
    }
    return lines;
}

} // namespace PdfLines
