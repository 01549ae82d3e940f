// The print windows: the options windows' choices reaching the state and starting the run, the
// preview's paging and zoom, and the main window's hooks.
#include "PrintTestSupport.h"

#include "print/PreviewControl.h"
#include "print/PreviewOptionsWindow.h"
#include "print/PreviewWindow.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"
#include "print/PrintOptionsWindow.h"
#include "print/PrintWindows.h"
#include "ui/HostDialogs.h"
#include "ui/MainWindow.h"
#include "ui/Twips.h"
#include "ui/WordsWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Drives the print options windows, the preview and the main window's print commands by pressing
// their buttons, then reads the outcome from the state, the recording host and the recording
// printer. The fixture builds a puzzle from two words, and its aliases give the tests of the two
// options windows names of their own. The preview tests derive from it and keep the open window.
// Windows made with new go away through deferred deletion, so those events are flushed while the
// host and printer are still installed. The last test stands apart, with a real main window as the
// host.
class PrintWindowsTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        Build({QStringLiteral("HELLO"), QStringLiteral("WORLD")},
              {QStringLiteral("Greeting"), QStringLiteral("Planet")});
        state.PuzzleTitle = QStringLiteral("Pets");
    }
    void TearDown() override {
        // No event loop runs in these tests, and processEvents alone would not carry out deferred
        // deletes posted outside one. They are sent by hand, before the base class takes the host
        // away from the state.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PrintTest::TearDown();
    }
    // Counts the log entries that contain the click sound's name. The count starts over whenever a
    // test assigns a fresh RecordingHost.
    int Clicks() const { return static_cast<int>(host.sounds.filter("click1.wav").size()); }
};

using PrintOptions = PrintWindowsTest;

// The print options open with a choice already ticked, unlike the preview options, which open with
// neither button ticked.
TEST_F(PrintOptions, OpensWithoutSolutionAndOneCopy) {
    auto* w = new PrintOptionsWindow(state);
    EXPECT_EQ(w->windowTitle(), "Print Options");
    EXPECT_TRUE(w->WithoutSolution()->isChecked());
    EXPECT_FALSE(w->WithSolution()->isChecked());
    EXPECT_EQ(w->CopiesBox()->text(), "1");
    w->close();
}

TEST_F(PrintOptions, DoneTakesTheChoicesAndPrints) {
    // Each copy of this small puzzle takes one page, so the page count equals the copy count. The
    // blanks around 3 show that the number is accepted with spaces on both sides.
    const struct {
        bool withSolution;
        const char* copies;
        int pages;
    } cases[] = {{false, "1", 1}, {true, "2", 2}, {true, " 3 ", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copies);
        printer.printed.clear();
        // Assigned in place, so the state's pointer to the host stays valid while the labels, log
        // and clicks of the previous case are forgotten.
        host = RecordingHost();
        auto* w = new PrintOptionsWindow(state);
        w->show();
        (c.withSolution ? w->WithSolution() : w->WithoutSolution())->setChecked(true);
        w->CopiesBox()->setText(QString::fromLatin1(c.copies));
        QTest::mouseClick(w->DoneButton(), Qt::LeftButton);

        EXPECT_EQ(state.WithSolution, c.withSolution ? 1 : 0);
        EXPECT_EQ(state.CopyCount, c.pages);
        EXPECT_EQ(state.PreviewMode, 0);
        ASSERT_EQ(printer.printed.size(), 1);
        EXPECT_EQ(printer.printed[0].PageCount(), c.pages);
        // W occurs once in the grid of HELLO and WORLD, and the quotes match only a text that is
        // exactly that letter. One hit therefore means the solution's letters were drawn, and none
        // means the boxes are empty.
        const bool letters = printer.printed[0].PageText(1).filter("\"W\"").size() == 1;
        EXPECT_EQ(letters, c.withSolution);
        EXPECT_TRUE(host.log.contains("status window [Task:  Print Puzzle]"));
        EXPECT_FALSE(host.statusWindowOpen);
        // The first and last event labels frame the whole run: the options window announces it,
        // and the run's end sets the status back to idle.
        EXPECT_EQ(host.eventLabels.first(), " Event:  Preparing to Print Puzzle");
        EXPECT_EQ(host.eventLabels.last(), " Event:  Idle");
        EXPECT_EQ(Clicks(), 1);
        EXPECT_FALSE(w->isVisible());
        // Removes this round's closed window before the next one is made.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A full path goes in, while the destination label is expected to show the bare file name. A5
// landscape gives the label and the recorded choice something definite to carry through.
PrinterChoice PdfChoice(const QString& name, int copies = 1) {
    PrinterChoice c;
    c.pdfPath = QDir::current().filePath(name);
    c.pageSize = QPageSize(QPageSize::A5);
    c.orientation = QPageLayout::Landscape;
    c.copies = copies;
    return c;
}

// Print went straight to the default queue. Printer... opens the print dialog (through the host,
// so nothing blocks here), which chooses the printer or a PDF file and the paper for the run; its
// copies become the copy count.
TEST_F(PrintOptions, PrinterChoosesThePrinterOrAPdfFileAndThePaper) {
    // An empty choice names no PDF file, so the label falls back to the system's printer.
    printer.SetChoice(PrinterChoice());
    auto* w = new PrintOptionsWindow(state);
    w->show();
    EXPECT_EQ(w->DestinationLabel()->text(), " Print to:  the default printer");
    w->CopiesBox()->setText(QStringLiteral("3"));
    // The answer has to be queued before the click, because the host answers the request during
    // the click itself.
    host.printerAnswers << PdfChoice(QStringLiteral("puzzle.pdf"), 2);
    QTest::mouseClick(w->PrinterButton(), Qt::LeftButton);

    ASSERT_EQ(host.printerRequests.size(), 1);
    EXPECT_EQ(host.printerRequests[0].copies, 3) << "the dialog starts from the copy box";
    EXPECT_EQ(w->DestinationLabel()->text(), " Print to:  PDF file puzzle.pdf, A5 landscape");
    EXPECT_EQ(w->CopiesBox()->text(), "2");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(printer.printed.isEmpty()) << "choosing prints nothing yet";

    QTest::mouseClick(w->DoneButton(), Qt::LeftButton);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].PageCount(), 2);
    // The recorded choice still says 2 copies, and the document already holds both of them as
    // pages.
    EXPECT_EQ(printer.choices[0], PdfChoice(QStringLiteral("puzzle.pdf"), 2));
    EXPECT_EQ(host.printerRequests.size(), 1) << "Done asks nothing more";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The choice holds for the rest of the run; a cancelled dialog keeps it.
    auto* again = new PrintOptionsWindow(state);
    EXPECT_EQ(again->DestinationLabel()->text(), " Print to:  PDF file puzzle.pdf, A5 landscape");
    // No further answer is queued, so this request counts as cancelled.
    again->PrinterButton()->click();
    EXPECT_EQ(printer.Choice(), PdfChoice(QStringLiteral("puzzle.pdf"), 2));
    again->close();
}

// Only a printer can be missing: with none on the system and no PDF file chosen, Done opens the
// print dialog first; its Cancel prints nothing and says nothing, and a PDF file chosen there
// prints.
TEST_F(PrintOptions, WithoutAPrinterDoneAsksWhereToPrint) {
    // Both settings are needed: with a system printer or a PDF path there would be a destination,
    // and Done would print without asking.
    printer.systemPrinter = false;
    printer.SetChoice(PrinterChoice());
    auto* w = new PrintOptionsWindow(state);
    w->show();
    EXPECT_EQ(w->DestinationLabel()->text(), " Print to:  no printer; choose Printer... for a PDF file");
    // With no answer queued the dialog counts as cancelled. The window then stays open, so the
    // same Done button can be pressed again below.
    w->DoneButton()->click();
    EXPECT_EQ(host.printerRequests.size(), 1);
    EXPECT_TRUE(printer.printed.isEmpty());
    EXPECT_TRUE(host.boxes.isEmpty());
    EXPECT_TRUE(w->isVisible());

    host.printerAnswers << PdfChoice(QStringLiteral("out.pdf"));
    // One press covers both steps: the dialog supplies the PDF file and the print follows without
    // another click.
    w->DoneButton()->click();
    EXPECT_EQ(host.printerRequests.size(), 2);
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_TRUE(printer.choices[0].ToPdf());
    EXPECT_TRUE(host.boxes.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PrintOptions, ACopyCountThatIsNoWholeNumberIsAskedForAgain) {
    // An empty box does not count as zero, 1.5 is not rounded, and 40000 is a whole number but
    // beyond the 32767 that the 16-bit copy count can hold.
    for (const char* text : {"two", "", "1.5", "40000"}) {
        SCOPED_TRACE(text);
        host = RecordingHost();
        state.CopyCount = 1;
        state.WithSolution = 0;
        PrintOptionsWindow w(state);
        w.show();
        // Ticked so that the check of WithSolution below means something: the count is tested
        // before any choice is stored, so a bad count leaves the solution setting at 0 as well.
        w.WithSolution()->setChecked(true);
        w.CopiesBox()->setText(QString::fromLatin1(text));
        w.DoneButton()->click();

        ASSERT_EQ(host.boxes.size(), 1);
        EXPECT_EQ(host.boxes[0].text, "Please type the number of copies as a whole number.");
        EXPECT_EQ(host.boxes[0].title, "Print Options");
        EXPECT_EQ(host.beeps, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(state.WithSolution, 0); // nothing taken
        EXPECT_TRUE(printer.printed.isEmpty());
        // This window lives on the stack, so closing it must not delete it. The attribute has to
        // be cleared before close.
        w.setAttribute(Qt::WA_DeleteOnClose, false);
        w.close();
    }
}

TEST_F(PrintOptions, NoCopiesRunsButPrintsNothing) {
    auto* w = new PrintOptionsWindow(state);
    // Zero is a whole number, so it passes the check that rejects the texts above and reaches the
    // state. The run then produces no document and no message.
    w->CopiesBox()->setText(QStringLiteral("0"));
    w->DoneButton()->click();
    EXPECT_EQ(state.CopyCount, 0);
    EXPECT_TRUE(printer.printed.isEmpty());
    EXPECT_TRUE(host.boxes.isEmpty());
}

TEST_F(PrintOptions, CancelPrintsNothingAndSetsTheStatusIdle) {
    auto* w = new PrintOptionsWindow(state);
    w->show();
    w->CancelButton()->click();
    EXPECT_TRUE(printer.printed.isEmpty());
    // The comparison is exact down to the blanks: one after the colon here, two in the event label
    // and in the preview options' action label.
    EXPECT_EQ(host.actionLabel, " Action: Idle");
    EXPECT_EQ(host.eventLabel, " Event:  Idle");
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(w->isVisible());
}

using PreviewOptions = PrintWindowsTest;

TEST_F(PreviewOptions, DoneTakesTheChoiceAndOpensThePreview) {
    // With nothing ticked, Done still goes ahead and the state ends with the solution on. The
    // later rows turn it off and on again, so each of them has to change the value left by the one
    // before.
    const struct {
        const char* name;
        int choice; // 0 none, 1 without, 2 with
        int withSolution;
    } cases[] = {{"nothing chosen", 0, 1}, {"without", 1, 0}, {"with", 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        int opened = 0;
        bool statusShownWhenOpened = false;
        // The status window is closed again by the time the click returns, so whether it was open
        // has to be noted inside the callback.
        auto* w = new PreviewOptionsWindow(state, [&] {
            ++opened;
            statusShownWhenOpened = host.statusWindowOpen;
        });
        w->show();
        EXPECT_FALSE(w->WithoutSolution()->isChecked());
        EXPECT_FALSE(w->WithSolution()->isChecked());
        if (c.choice == 1)
            w->WithoutSolution()->setChecked(true);
        if (c.choice == 2)
            w->WithSolution()->setChecked(true);
        w->DoneButton()->click();

        EXPECT_EQ(state.PreviewMode, 1);
        EXPECT_EQ(state.WithSolution, c.withSolution);
        EXPECT_EQ(opened, 1);
        EXPECT_TRUE(statusShownWhenOpened);
        EXPECT_TRUE(host.log.contains("status window [Task:  Print Preview]"));
        EXPECT_FALSE(host.statusWindowOpen);
        // The host was replaced at the start of the round, so this counts the pauses of a single
        // Done.
        EXPECT_EQ(host.yields, 200 + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PreviewOptions, CancelOpensNothingAndSetsTheStatusIdle) {
    int opened = 0;
    auto* w = new PreviewOptionsWindow(state, [&] { ++opened; });
    w->show();
    w->CancelButton()->click();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(host.eventLabel, " Event:  Idle");
    EXPECT_EQ(host.actionLabel, " Action:  Idle");
}

// Keeps the preview in a QPointer, which turns null if the window is deleted on its own, so the
// teardown neither deletes twice nor leaves a window behind.
class Preview : public PrintWindowsTest {
protected:
    // The window is given nothing but the state, so the page layout and preview mode are set there
    // before it is made.
    PreviewWindow* Open(int layout) {
        SetPageLayout(layout);
        state.PreviewMode = 1;
        window = new PreviewWindow(state);
        window->Open();
        return window;
    }
    void TearDown() override {
        // Comes before the base teardown because the preview holds on to the state and its host.
        // Deleting a null pointer does nothing, and Qt drops events still posted to a deleted
        // object.
        delete window.data();
        PrintWindowsTest::TearDown();
    }
    QPointer<PreviewWindow> window;
};

TEST_F(Preview, OpeningOnePage) {
    PreviewWindow* w = Open(1);
    EXPECT_EQ(w->windowTitle(), "Print Preview");
    EXPECT_FALSE(w->NextPageButton()->isEnabled());
    EXPECT_FALSE(w->PreviousButton()->isEnabled());
    EXPECT_EQ(w->PageLabel()->text(), "1");
    EXPECT_EQ(w->ZoomLabel()->text(), "50%");
    QStringList zooms;
    for (int k = 0; k < w->ZoomList()->count(); ++k)
        zooms << w->ZoomList()->item(k)->text();
    EXPECT_EQ(zooms, QStringList({"33%", "50%", "75%", "100%", "150%", "200%", "Fit Page", "Fit Width"}))
        << "sorted by size, the fitted ones last";
    EXPECT_EQ(state.PreviewPage, 1);
    EXPECT_EQ(w->Document().PageCount(), 1);
    // A full page is 11500 by 15000 twips, so the opening zoom of 50% gives 5750 by 7500.
    EXPECT_EQ(w->Control()->size(), Twips::Size(5750, 7500));
}

TEST_F(Preview, PagingTwoPages) {
    PreviewWindow* w = Open(2);
    EXPECT_TRUE(w->NextPageButton()->isEnabled());
    EXPECT_FALSE(w->PreviousButton()->isEnabled());

    const struct {
        QPushButton* button;
        int page;
        bool next;
        bool previous;
    } steps[] = {
        {w->NextPageButton(), 2, false, true},
        {w->NextPageButton(), 2, false, true}, // never beyond page 2
        {w->PreviousButton(), 1, true, false},
        {w->PreviousButton(), 1, true, false},
    };
    int step = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(step++);
        // QPushButton::click does nothing on a disabled button, so without this the second press
        // at either end would never reach the window's handler.
        s.button->setEnabled(true); // pressed even where it would be greyed, to check the guard
        s.button->click();
        EXPECT_EQ(state.PreviewPage, s.page);
        EXPECT_EQ(w->PageLabel()->text(), QString::number(s.page));
        EXPECT_EQ(w->Control()->Page(), s.page);
        EXPECT_EQ(w->NextPageButton()->isEnabled(), s.next);
        EXPECT_EQ(w->PreviousButton()->isEnabled(), s.previous);
    }
    // The presses at the first and last page change nothing but still play the click sound.
    EXPECT_EQ(Clicks(), 4);
}

TEST_F(Preview, AnOverflowingClueListMakesNextPageAvailable) {
    // Twenty-two short words on one line of letters would not cross; give the state a long list
    // of across clues instead, over the built grid.
    state.WordCount = 24;
    state.AcrossCount = 24;
    // The state's word lists count from 1, as in Build, so entry 0 is left alone.
    for (int k = 1; k <= 24; ++k) {
        state.Descriptions[k] = QStringLiteral("Clue %1").arg(k);
        state.AcrossPlacements[k] = WordPlacement{30, 30, static_cast<int16_t>(k), static_cast<int16_t>(k)};
    }
    PreviewWindow* w = Open(1);
    // Layout 1 puts the clues on the same page as the grid, and 24 of them run over to a second
    // page. The Next button follows the page count of the document, not the chosen layout.
    EXPECT_EQ(w->Document().PageCount(), 2);
    EXPECT_TRUE(w->NextPageButton()->isEnabled());
    EXPECT_FALSE(w->PreviousButton()->isEnabled());
    w->NextPageButton()->click();
    EXPECT_EQ(w->Control()->Page(), 2);
}

TEST_F(Preview, ZoomSizesThePictureAndTheViewportScrolls) {
    PreviewWindow* w = Open(1);
    w->show();
    // Each size is the percentage of 11500 by 15000 twips: 75% gives 8625 by 11250, and 33% means
    // 0.33, not a third, giving 3795 by 4950. The opening 50% comes last so that choosing it is a
    // real change.
    const struct {
        const char* text;
        int width, height;
    } cases[] = {{"75%", 8625, 11250}, {"33%", 3795, 4950}, {"50%", 5750, 7500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QList<QListWidgetItem*> items =
            w->ZoomList()->findItems(QString::fromLatin1(c.text), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        // visualItemRect answers in the coordinates of the list's viewport, so the click goes to
        // the viewport and not to the list itself.
        const QRect r = w->ZoomList()->visualItemRect(items[0]);
        QTest::mouseClick(w->ZoomList()->viewport(), Qt::LeftButton, {}, r.center());
        EXPECT_EQ(w->ZoomLabel()->text(), c.text);
        EXPECT_EQ(w->Control()->size(), Twips::Size(c.width, c.height));
    }
    w->ChooseZoom(QStringLiteral("75%"));
    // Lets the scroll area take in the new picture size before its scroll ranges are read.
    QCoreApplication::processEvents();
    EXPECT_GT(w->Viewport()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(w->Viewport()->verticalScrollBar()->maximum(), 0);
}

// The page can be enlarged beyond the three steps, and fitted to the viewport; a larger window
// gives the viewport more room, and a fitted page grows with it.
TEST_F(Preview, ThePageCanBeEnlargedAndFittedToALargerWindow) {
    PreviewWindow* w = Open(1);
    w->show();
    const QSize page = Twips::Size(PrintDocument::PageWidth, PrintDocument::PageHeight);
    w->ChooseZoom(QStringLiteral("200%"));
    EXPECT_EQ(w->Control()->size(), Twips::Size(23000, 30000));
    EXPECT_EQ(w->ZoomLabel()->text(), "200%");
    w->ChooseZoom(QStringLiteral("100%"));
    EXPECT_EQ(w->Control()->size(), page);

    // maximumViewportSize is the room there would be without scroll bars. The picture must stay
    // within it both ways and come within 2 pixels of it in at least one; the other may have space
    // left, since the page keeps its proportions.
    auto fitsWhole = [&] {
        const QSize room = w->Viewport()->maximumViewportSize();
        const QSize shown = w->Control()->size();
        return shown.width() <= room.width() && shown.height() <= room.height() &&
               (shown.width() >= room.width() - 2 || shown.height() >= room.height() - 2);
    };
    w->ChooseZoom(QStringLiteral("Fit Page"));
    EXPECT_TRUE(fitsWhole());
    const int before = w->Control()->height();
    // A fitted page shows its actual percentage in the label, not the name of the choice: a
    // picture half as high as the full page would read 50%.
    EXPECT_EQ(w->ZoomLabel()->text(), QStringLiteral("%1%").arg(qRound(100.0 * before / page.height())));

    const QSize small = w->size();
    const QRect viewportBefore = w->Viewport()->geometry();
    const QRect doneBefore = w->DoneButton()->geometry();
    w->resize(small + QSize(300, 400));
    QCoreApplication::processEvents();
    // The viewport takes all of the added width and height, while the Done button moves by the
    // same amount and so keeps its distance from the lower right corner.
    EXPECT_EQ(w->Viewport()->size(), viewportBefore.size() + QSize(300, 400));
    EXPECT_EQ(w->DoneButton()->geometry().topLeft(), doneBefore.topLeft() + QPoint(300, 400));
    EXPECT_TRUE(fitsWhole());
    // 300 more pixels of width allow 300 * 15000 / 11500, about 391, more of height, and the
    // window itself gives 400. Whichever side limits the page, it grows by clearly more than 300.
    EXPECT_GT(w->Control()->height(), before + 300);

    w->ChooseZoom(QStringLiteral("Fit Width"));
    QCoreApplication::processEvents();
    // Measured against the real viewport, which is narrower once the vertical scroll bar is there.
    // Using the room without scroll bars would make the page too wide and bring up the horizontal
    // bar.
    EXPECT_NEAR(w->Control()->width(), w->Viewport()->viewport()->width(), 2);
    EXPECT_EQ(w->Viewport()->horizontalScrollBar()->maximum(), 0) << "no scrolling across";
    EXPECT_GT(w->Control()->height(), w->Viewport()->viewport()->height()) << "the rest scrolls";

    // A step ends the fitting: the size stays when the window changes.
    w->ChooseZoom(QStringLiteral("50%"));
    w->resize(small);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Control()->size(), Twips::Size(5750, 7500));
    // The window had opened at its minimum size, so resizing it back lands exactly there.
    EXPECT_EQ(w->size(), w->minimumSize()) << "no smaller than designed";
}

TEST_F(Preview, PrintSendsThePreviewedPagesAndDoneCloses) {
    state.WithSolution = 1;
    PreviewWindow* w = Open(2);
    w->PrintButton()->click();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].PageCount(), 2);
    // The print comes out the same as the page on display, solution included, so both have to be
    // laid out from the same state.
    EXPECT_EQ(printer.printed[0].PageText(1), w->Document().PageText(1));

    w->DoneButton()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(host.actionLabel, " Action: Idle");
    EXPECT_EQ(host.eventLabel, " Event:  Idle");
    EXPECT_EQ(Clicks(), 2);
}

TEST_F(Preview, PrintWithoutAPrinterAsksWhereToPrint) {
    printer.systemPrinter = false;
    printer.SetChoice(PrinterChoice());
    PreviewWindow* w = Open(1);
    // No answer is queued, so the dialog is cancelled and nothing is printed. The second press,
    // with a PDF file as the answer, asks again and prints at once.
    w->PrintButton()->click();
    EXPECT_EQ(host.printerRequests.size(), 1);
    EXPECT_TRUE(printer.printed.isEmpty());
    host.printerAnswers << PdfChoice(QStringLiteral("preview.pdf"));
    w->PrintButton()->click();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.choices[0].pdfPath, QDir::current().filePath(QStringLiteral("preview.pdf")));
    EXPECT_TRUE(host.boxes.isEmpty());
}

TEST_F(Preview, ThePicturePaintsThePage) {
    PreviewWindow* w = Open(1);
    // grab paints the control into an image without the window ever being shown.
    const QImage shot = w->Control()->grab().toImage();
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 200); // box lines and text, not a blank sheet
}

// The main window's Print and Preview commands reach these windows once installed.
class QuietDialogs : public HostDialogs {
public:
    void Beep() override {}
    void PlaySound(const QString&, bool) override {}
    void MessageBox(QWidget*, const QString&, const QString&, HostIcon) override {}
    int RunMessageForm(QWidget*, const MessageFormContent& content) override {
        // Answers with the last button's index, so a form with three buttons gets 2, and no test
        // run waits for a user.
        return int(content.buttons.size()) - 1;
    }
    QString ChooseFile(QWidget*, const HostFileRequest&) override { return {}; }
    void EndProgram() override {}
};

TEST(PrintWindowsInstall, MainWindowCommandsOpenThePrintWindows) {
    GeneratorState state;
    QuietDialogs dialogs;
    auto window = std::make_unique<MainWindow>(state, dialogs);
    // The main window itself is the host here, so the state must let go of it before it is
    // destroyed at the end.
    state.SetHost(window.get());
    window->SetVisiblePauses(false);
    window->Open();
    // Remembered by address before Install, which is expected to put another output in its place.
    PrinterOutput* before = &PrinterOutput::Current();
    PrintWindows* windows = PrintWindows::Install(*window);
    EXPECT_NE(&PrinterOutput::Current(), before); // the system's printer now

    WordsWindow::TakeWords(state, {QStringLiteral("HELLO"), QStringLiteral("WORLD")});
    window->Run(Command::Build, CommandOrigin::Menu);
    // Printing and previewing below rely on a built puzzle, so the test stops here if the build
    // failed.
    ASSERT_EQ(state.PuzzleBuilt, 1);

    window->Run(Command::Print, CommandOrigin::Menu);
    ASSERT_NE(windows->PrintOptions(), nullptr);
    EXPECT_TRUE(windows->PrintOptions()->isVisible());
    windows->PrintOptions()->CancelButton()->click();

    window->Run(Command::Preview, CommandOrigin::Menu);
    ASSERT_NE(windows->PreviewOptions(), nullptr);
    // The preview opens within this click, so it can be looked up straight after.
    windows->PreviewOptions()->DoneButton()->click();
    ASSERT_NE(windows->Preview(), nullptr);
    EXPECT_TRUE(windows->Preview()->isVisible());
    EXPECT_GE(windows->Preview()->Document().PageCount(), 1);

    // The order matters: the installed printer and the state's host are cleared first, so neither
    // is left pointing at something that goes with the window. The deferred deletes are flushed
    // last, while the state and dialogs still exist.
    PrinterOutput::Install(nullptr);
    state.SetHost(nullptr);
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
