// Printing: copies as separate sets of pages, the status texts and pointer of a run, nothing sent
// for no copies, and a printer that does not take the job reported to the user.
#include "PrintTestSupport.h"

#include "print/PrintControl.h"
#include "print/PrintLayout.h"

namespace {

class PrintPuzzleTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")},
              {QStringLiteral("Greeting"), QStringLiteral("Planet")});
        state.PuzzleTitle = QStringLiteral("Pets");
    }
    void Print() {
        PrintControl control(host);
        PrintLayout(state, control).PrintPuzzle();
    }
};

TEST_F(PrintPuzzleTest, CopiesStartOnPagesOfTheirOwn) {
    const struct {
        int layout;
        int copies;
        int pages;
    } cases[] = {{1, 1, 1}, {1, 2, 2}, {2, 1, 2}, {2, 2, 4}, {1, 3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("layout %1, %2 copies").arg(c.layout).arg(c.copies).toStdString());
        printer.printed.clear();
        SetPageLayout(c.layout);
        state.CopyCount = static_cast<int16_t>(c.copies);
        Print();
        ASSERT_EQ(printer.printed.size(), 1); // one document
        const PrintDocument& doc = printer.printed.first();
        ASSERT_EQ(doc.PageCount(), c.pages);
        // The box numbers' emphasis stays on to the end of the document, so later copies' texts are
        // all drawn transparent; what lands where is the same for every copy.
        auto pageText = [&doc](int n) { return doc.PageText(n).replaceInStrings(" transparent", ""); };
        const int perCopy = c.pages / c.copies;
        for (int copy = 0; copy < c.copies; ++copy) {
            const QStringList first = TextOps(doc, copy * perCopy + 1);
            ASSERT_FALSE(first.isEmpty());
            EXPECT_TRUE(first.first().startsWith(R"(text 5270,500 "Pets" Times New Roman 24)"));
            for (int page = 1; page <= perCopy; ++page)
                EXPECT_EQ(pageText(copy * perCopy + page), pageText(page));
        }
        EXPECT_EQ(state.CluesTop, c.layout == 1 ? 9000 : 1000);
        EXPECT_EQ(state.PreviewMode, 0);
    }
}

TEST_F(PrintPuzzleTest, StatusTextsPointerAndPauses) {
    state.WithSolution = 1;
    Print();
    EXPECT_EQ(host.eventLabels, (QStringList{
                                    " Event:  Sending Title to Printer",
                                    " Event:  Sending Solution to Printer",
                                    " Event:  Drawing 'Boxes' to Printer",
                                    " Event:  Sending Clues to Printer",
                                    " Event:  Idle",
                                }));
    EXPECT_EQ(host.actionLabels, QStringList{" Action:  Idle"});
    EXPECT_EQ(host.yields, 200 + 4); // the start, then solution, boxes, clues and the end
    EXPECT_EQ(host.pointer, HostPointer::Arrow);
    EXPECT_TRUE(host.log.contains("pointer hourglass"));
}

TEST_F(PrintPuzzleTest, NoTitleSkipsItsStatusText) {
    state.PuzzleTitle.clear();
    Print();
    EXPECT_FALSE(host.eventLabels.contains(" Event:  Sending Title to Printer"));
    ASSERT_EQ(printer.printed.size(), 1);
}

TEST_F(PrintPuzzleTest, NoCopiesSendNothing) {
    for (int copies : {0, -3}) {
        SCOPED_TRACE(copies);
        state.CopyCount = static_cast<int16_t>(copies);
        Print();
        EXPECT_TRUE(printer.printed.isEmpty());
        EXPECT_TRUE(host.boxes.isEmpty());
    }
}

TEST_F(PrintPuzzleTest, PrinterFailureIsReported) {
    printer.failure = QString::fromLatin1(PrinterOutput::NoPrinterText);
    Print();
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(host.boxes[0].text, "No printer is available, so nothing was printed.");
    EXPECT_EQ(host.boxes[0].title, "Print");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.pointer, HostPointer::Arrow); // the run still ends tidily
}

TEST_F(PrintPuzzleTest, WithoutAnInstalledPrinterNothingIsPrintedAndTheUserIsTold) {
    PrinterOutput::Install(nullptr);
    Print();
    ASSERT_EQ(host.boxes.size(), 1);
    EXPECT_EQ(host.boxes[0].text, QString::fromLatin1(PrinterOutput::NoPrinterText));
    PrinterOutput::Install(&printer);
}

} // namespace
