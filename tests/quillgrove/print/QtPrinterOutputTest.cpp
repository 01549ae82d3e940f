// The kept pages played on a real Qt printer (a PDF file here): one PDF page per kept page, and
// the preview's picture painted from the same pages.
#include "PrintTestSupport.h"

#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "print/QtPrinterOutput.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class QtPrinterOutputTest : public PrintTest {};

TEST_F(QtPrinterOutputTest, PrintsEveryKeptPage) {
    TextMeasurer::Install(nullptr); // the real fonts, as on paper
    Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")},
          {QStringLiteral("Greeting"), QStringLiteral("Planet")});
    state.PuzzleTitle = QStringLiteral("Pets");
    state.WithSolution = 1;
    for (int layout : {1, 2}) {
        SCOPED_TRACE(layout);
        SetPageLayout(layout);
        state.CopyCount = 2;
        const QString path = QDir::current().filePath(QStringLiteral("print%1.pdf").arg(layout));
        QtPrinterOutput pdf(path);
        PrintControl control(host, nullptr, &pdf);
        PrintLayout(state, control).PrintPuzzle();
        EXPECT_TRUE(host.boxes.isEmpty());
        EXPECT_EQ(PdfPages(path), 2 * layout);
    }
}

TEST_F(QtPrinterOutputTest, AFileThatCannotBeWrittenIsReported) {
    PrintDocument doc;
    doc.AddPage();
    PrintOp op;
    op.text = QStringLiteral("x");
    doc.Add(op);
    QtPrinterOutput pdf(QStringLiteral("/nonexistent-folder/out.pdf"));
    EXPECT_EQ(pdf.Print(doc), QString::fromLatin1(QtPrinterOutput::NotStartedText));
}

} // namespace
