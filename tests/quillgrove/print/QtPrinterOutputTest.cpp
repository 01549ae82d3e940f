// The kept pages played on a real Qt printer (a PDF file here): one PDF page per kept page, and
// the preview's picture painted from the same pages.
#include "PrintTestSupport.h"
#include "RequiredTool.h"

#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "print/QtPrinterOutput.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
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

// The paper chosen in the print dialog is the paper of the print; a PDF file can always be made,
// with or without a printer on the system.
TEST_F(QtPrinterOutputTest, PrintsOnThePaperChosen) {
    TextMeasurer::Install(nullptr);
    Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    const struct {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        const char* box; // the PDF's page box in points, rounded
    } cases[] = {{QPageSize::A5, QPageLayout::Landscape, "595 420"},
                 {QPageSize::Letter, QPageLayout::Portrait, "612 792"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const QString path = QDir::current().filePath(QStringLiteral("paper.pdf"));
        QFile::remove(path);
        QtPrinterOutput output;
        PrinterChoice choice;
        choice.pdfPath = path;
        choice.pageSize = QPageSize(c.size);
        choice.orientation = c.orientation;
        output.SetChoice(choice);
        EXPECT_TRUE(output.HasDestination());
        PrintControl control(host, nullptr, &output);
        PrintLayout(state, control).PrintPuzzle();
        EXPECT_TRUE(host.boxes.isEmpty());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(f.readAll());
        const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
        const QRegularExpressionMatch m = box.match(text);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(QStringLiteral("%1 %2")
                      .arg(qRound(m.captured(1).toDouble()))
                      .arg(qRound(m.captured(2).toDouble())),
                  QString::fromLatin1(c.box));
    }
    // Without a choice it is the system's printer, which exists exactly when Qt lists one.
    QtPrinterOutput system;
    EXPECT_EQ(system.HasDestination(), !QPrinterInfo::availablePrinterNames().isEmpty());
    if (!system.HasSystemPrinter()) {
        PrintDocument doc;
        PrintOp op;
        op.text = QStringLiteral("x");
        doc.Add(op);
        EXPECT_EQ(system.Print(doc), QString::fromLatin1(PrinterOutput::NoPrinterText));
    }
}

// The print job, and so the PDF's title, is named after the puzzle, whether printed at once or
// from the preview; a puzzle without a title is printed as the program's.
TEST_F(QtPrinterOutputTest, PdfIsTitledAfterThePuzzle) {
    ASSERT_TRUE(HaveTool("pdfinfo", "poppler-utils"));
    Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    auto titleOf = [](const QString& path) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {path});
        p.waitForFinished(30000);
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QLatin1String("Title:")))
                return line.mid(6).trimmed();
        return QString();
    };
    for (const QString& title : {QStringLiteral("Pets & Friends"), QString()}) {
        SCOPED_TRACE(title.toStdString());
        state.PuzzleTitle = title;
        const QString expected = title.isEmpty() ? QStringLiteral("Quillgrove") : title;
        const QString printed = QDir::current().filePath(QStringLiteral("printed.pdf"));
        QtPrinterOutput pdf(printed);
        PrintControl control(host, nullptr, &pdf);
        PrintLayout(state, control).PrintPuzzle();
        EXPECT_EQ(titleOf(printed), expected);

        const QString previewed = QDir::current().filePath(QStringLiteral("previewed.pdf"));
        QtPrinterOutput fromPreview(previewed);
        PrintControl preview(host, nullptr, &fromPreview);
        PrintLayout(state, preview).PreviewPuzzle();
        ASSERT_TRUE(preview.PrintDocumentNow());
        EXPECT_EQ(titleOf(previewed), expected);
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
