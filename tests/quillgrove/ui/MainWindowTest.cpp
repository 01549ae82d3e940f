// The main window as it opens: layout in twips, menus with their access keys, toolbar, labels.
#include "MainWindowFixture.h"

#include "ui/HelpBrowser.h"
#include "ui/HelpWindow.h"
#include "ui/MainWindowBackground.h"
#include "ui/PictureButton.h"
#include "ui/PuzzlePicture.h"
#include "ui/Twips.h"
#include "ui/WindowFit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

// 1440 twips make an inch, so a pixel is 15 twips at 96 dots per inch and 12 at 120. 5175 twips
// come to 5175 / 15 = 345 pixels, and back to 5175 without loss. Rect converts place and size
// alike: 3600, 240 becomes 240, 16.
TEST(Twips, ConvertAtTheScreensDotsPerInch) {
    EXPECT_EQ(Twips::ToPixels(1440, 96), 96);
    EXPECT_EQ(Twips::ToPixels(5175, 96), 345);
    EXPECT_EQ(Twips::ToPixels(1440, 120), 120);
    EXPECT_EQ(Twips::FromPixels(345, 96), 5175);
    EXPECT_EQ(Twips::Rect(3600, 240, 5175, 5175, 96), QRect(240, 16, 345, 345));
}

// The spaces at the start and end of the texts are part of what is compared. The date is month
// first, with two digits for each part.
TEST_F(MainWindowFixture, OpensWithItsCaptionAndIdleTexts) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillgrove 3.0"));
    EXPECT_EQ(window->Label1()->text(), QStringLiteral(" Action:  Idle "));
    EXPECT_EQ(window->Label17()->text(), QStringLiteral(" Event:  Idle"));
    EXPECT_EQ(window->Label18()->text(), QStringLiteral(" Sound:  On"));
    EXPECT_TRUE(window->Label19()->text().startsWith(QStringLiteral(" Date:  ")));
    EXPECT_EQ(MainWindow::DateText(QDate(2026, 3, 7)), QStringLiteral(" Date:  03/07/26"));
    // The date is set by hand, so the label can be checked against a fixed text; before that only
    // its beginning can be, as it depends on the day of the run.
    window->SetToday(QDate(1999, 12, 31));
    EXPECT_EQ(window->Label19()->text(), QStringLiteral(" Date:  12/31/99"));
    EXPECT_TRUE(window->Picture1()->IsBlank());
    EXPECT_EQ(state.WordCount, 0);
    EXPECT_EQ(state.PuzzleBuilt, 0);
}

TEST_F(MainWindowFixture, PlacesItsPartsAtTheirTwipPositions) {
    // The tests run at whatever density the screen has, so each expected place is converted with
    // this value and not written in pixels.
    const qreal dpi = Twips::ScreenDpi();
    // The labels are as wide as their texts need, at least their design width; Picture1 stands
    // right of them.
    auto expectPlace = [](const QWidget* w, const QRect& design) {
        SCOPED_TRACE(w->objectName().toStdString());
        // Vertical places must match exactly. Across, the design values are only lower bounds,
        // because wider label texts push things to the right.
        EXPECT_EQ(w->y(), design.y());
        EXPECT_EQ(w->height(), design.height());
        EXPECT_GE(w->x(), design.x());
        EXPECT_GE(w->width(), design.width());
    };
    expectPlace(window->Picture1(), Twips::Rect(3600, 240, 5175, 5175, dpi));
    // expectPlace would let the picture be wider than designed. It has to keep its exact width,
    // and only its left edge may move.
    EXPECT_EQ(window->Picture1()->width(), Twips::ToPixels(5175, dpi));
    expectPlace(window->Label1(), Twips::Rect(240, 5040, 3135, 255, dpi));
    expectPlace(window->Label17(), Twips::Rect(240, 5400, 3135, 255, dpi));
    expectPlace(window->Label18(), Twips::Rect(240, 5760, 1455, 255, dpi));
    expectPlace(window->Label19(), Twips::Rect(1920, 5760, 1455, 255, dpi));
    EXPECT_EQ(window->Label1()->x(), Twips::ToPixels(240, dpi));
    // QRect's right() is the last column inside the rectangle, so a greater x means that the two
    // labels in the bottom row don't overlap, however wide their texts get.
    EXPECT_GT(window->Label19()->x(), window->Label18()->geometry().right());

    // Rows and columns count from 0 here, while the remarks further down count them from 1.
    struct Cell {
        Command command;
        int row, column;
        const char* caption;
    };
    const Cell cells[] = {
        {Command::Words, 0, 0, "Words"},     {Command::Build, 0, 1, "Build"},
        {Command::New, 0, 2, "New"},         {Command::Descriptions, 1, 0, "Descriptions"},
        {Command::Title, 1, 1, "Title"},     {Command::Print, 1, 2, "Print"},
        {Command::SaveAs, 2, 0, "Save As"},  {Command::Open, 2, 1, "Open"},
        {Command::Preview, 2, 2, "Preview"}, {Command::Settings, 3, 0, "Settings"},
        {Command::Sound, 3, 1, "Sound"},     {Command::Help, 3, 2, "Help"},
        {Command::About, 4, 0, "About"},     {Command::Quit, 4, 2, "Quit"},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.caption);
        PictureButton* b = window->ToolbarButton(c.command);
        ASSERT_NE(b, nullptr);
        // Columns are 1080 twips apart and rows 960. Print, in row 1 and column 2, stands at 480 +
        // 2160 = 2640 across and 560 + 960 = 1520 down.
        EXPECT_EQ(b->geometry(), Twips::Rect(480 + 1080 * c.column, 560 + 960 * c.row, 495, 495, dpi));
        EXPECT_TRUE(b->HasPictures());
        EXPECT_FALSE(b->ShowsPressed());
        QLabel* caption = window->ToolbarCaption(c.command);
        EXPECT_EQ(caption->text(), QString::fromLatin1(c.caption));
        // The design width is a minimum here too: 975 twips for the long word Descriptions, 735
        // for the others, which is 65 and 49 pixels at 96 dots per inch.
        EXPECT_GE(caption->width(), Twips::ToPixels(c.command == Command::Descriptions ? 975 : 735, dpi));
        // One pixel of play, since the centres of an odd and an even width can't fall on the same
        // whole pixel.
        EXPECT_LE(std::abs(caption->geometry().center().x() - b->geometry().center().x()), 1);
        EXPECT_LT(caption->geometry().bottom(), b->geometry().top());
    }
    // Fourteen buttons; the cell in row 5, column 2 stays empty.
    EXPECT_EQ(window->findChildren<PictureButton*>().size(), 14);

    const auto frames = MainWindowBackground::FrameLines();
    // Four sides for each of 5 x 3 cells make 60 lines, so the cell without a button has a frame
    // as well. The check has to stop the test on failure, because back() on an empty list is
    // undefined.
    ASSERT_EQ(frames.size(), 60u);
    const MainWindowBackground::FrameLine last = frames.back(); // row 5, column 3: the right side
    // In twips the line stands at x = 3360 and runs from y = 4080 down to 4935.
    EXPECT_EQ(last.x1, 240 + 1080 * 2 + 960);
    EXPECT_EQ(last.y1, 240 + 960 * 4);
    EXPECT_EQ(last.y2, 240 + 960 * 4 + 855);
    EXPECT_TRUE(last.light);
}

TEST_F(MainWindowFixture, TakesItsSizeAndPlaceFromTheSettings) {
    // The window takes its size and place from the state when it opens, so the fixture's window is
    // taken down, the state refilled and a new window opened. SetUp must follow each such
    // TearDown, as the checks below use the window.
    TearDown();
    state = GeneratorState();
    state.WindowWidth = 10000;
    state.WindowHeight = 8000;
    state.WindowLeft = 1440;
    state.WindowTop = 720;
    SetUp();
    const std::optional<HostWindowTwips> twips = window->MainWindowTwips();
    ASSERT_TRUE(twips.has_value());
    // The stored size is the outer one: it comes back unchanged, so it never creeps between runs.
    EXPECT_NEAR(twips->width, 10000, 15);
    EXPECT_NEAR(twips->height, 8000, 15);
    EXPECT_NEAR(twips->left, 1440, 15);
    EXPECT_NEAR(twips->top, 720, 15);
}

TEST_F(MainWindowFixture, APlaceOffEveryScreenBringsTheWindowBackIntoSight) {
    TearDown();
    state = GeneratorState();
    // 30000 twips are 2000 pixels at 96 dots per inch, both across and down.
    state.WindowLeft = 30000;
    state.WindowTop = 30000;
    SetUp();
    // screenAt gives null for a point that is on no screen. Only the centre of the frame is tested
    // here; the whole frame is tested further down.
    EXPECT_NE(QGuiApplication::screenAt(window->frameGeometry().center()), nullptr);
}

TEST(WindowFit, KeepsTheRectangleOnTheAreaAndAtLeastTheMinimum) {
    const QRect area(0, 0, 800, 600);
    // 9225 x 6960 twips at 96 dots per inch, the size that the corner case of the next test asks
    // for.
    const QSize least(615, 464);
    const struct {
        const char* name;
        QRect wanted;
        QRect fitted;
    } cases[] = {
        {"as asked", QRect(14, 0, 700, 500), QRect(14, 0, 700, 500)},
        {"size 0", QRect(14, 0, 0, 0), QRect(14, 0, 615, 464)},
        {"negative size", QRect(14, 0, -8, -27), QRect(14, 0, 615, 464)},
        {"larger than the area", QRect(0, 0, 2000, 2000), QRect(0, 0, 800, 600)},
        {"off the right and bottom", QRect(700, 550, 650, 480), QRect(150, 120, 650, 480)},
        {"off the left and top", QRect(-500, -300, 650, 480), QRect(0, 0, 650, 480)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size is settled before the place, which depends on it. A box of 650 x 480 asked for
        // at 700, 550 moves to 800 - 650 = 150 and 600 - 480 = 120, so that it ends at the edges
        // of the area.
        EXPECT_EQ(WindowFit::Fit(c.wanted, area, least), c.fitted);
    }
    // A minimum larger than the area gives way to the area.
    EXPECT_EQ(WindowFit::Fit(QRect(0, 0, 0, 0), QRect(0, 0, 400, 300), least), QRect(0, 0, 400, 300));
    // On a second screen right of the first.
    EXPECT_EQ(WindowFit::Fit(QRect(900, 10, 0, 0), QRect(800, 0, 1024, 768), least),
              QRect(900, 10, 615, 464));
}

// A settings file with a window size of 0 made the program run invisibly (160 x 160, never
// mapped); sizes and places from the file are kept within the screen and at least the design size.
TEST_F(MainWindowFixture, SizesAndPlacesFromTheSettingsAreKeptOnTheScreen) {
    const struct {
        const char* name;
        // The values are 16-bit, so 32000 is close to the largest a setting can hold (32767). It
        // comes to about 2133 pixels at 96 dots per inch.
        int16_t width, height, left, top;
    } cases[] = {{"size 0", 0, 0, 210, 0},
                 {"negative", -500, -9000, -30000, -30000},
                 {"larger than the screen", 32000, 32000, 0, 0},
                 {"hanging off the corner", 9225, 6960, 11500, 8500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own window, and the old one must be gone before the state beneath it
        // is replaced.
        TearDown();
        state = GeneratorState();
        state.WindowWidth = c.width;
        state.WindowHeight = c.height;
        state.WindowLeft = c.left;
        state.WindowTop = c.top;
        SetUp();
        // The available area leaves out panels and task bars, and frameGeometry includes the title
        // bar and borders, so the whole outer window has to fit into the usable part of the
        // screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer = window->frameGeometry();
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
        // On a screen smaller than the design the screen's width is the bound instead. The 1
        // allows for a pixel lost in rounding.
        EXPECT_GE(outer.width(), std::min(screen.width(), Twips::ToPixels(MainWindow::DesignWidthTwips) - 1));
        EXPECT_GE(outer.height(),
                  std::min(screen.height(), Twips::ToPixels(MainWindow::DesignHeightTwips) - 1));
        // Every part of the window is there to be seen.
        EXPECT_TRUE(window->centralWidget()->rect().contains(window->Picture1()->geometry()));
        // These two parts stand for the rest: by design Picture1 reaches furthest right (3600 +
        // 5175 = 8775 twips) and the bottom row of labels furthest down (5760 + 255 = 6015).
        EXPECT_TRUE(window->centralWidget()->rect().contains(window->Label19()->geometry()));
    }
}

// Picture1 grows with a larger (maximised) window, square and in the room right of the toolbar,
// and the puzzle drawn in it grows along.
TEST_F(MainWindowFixture, ThePuzzlePictureGrowsWithAMaximisedWindow) {
    // The puzzle is built first so that there is a drawing whose survival can be checked after the
    // resize.
    MakeBuilt();
    const QRect design = window->Picture1()->geometry();
    EXPECT_DOUBLE_EQ(window->Picture1()->Growth(), 1.0);
    window->showMaximized();
    // The new size reaches the layout through events, so they are handled before the geometry is
    // read.
    QCoreApplication::processEvents();
    const QRect grown = window->Picture1()->geometry();
    EXPECT_EQ(grown.topLeft(), design.topLeft());
    EXPECT_EQ(grown.width(), grown.height());
    // Whole-number arithmetic, multiplied first: for 345 pixels the bound is 1725 / 4 = 431, so
    // the picture must be at least 432 wide.
    EXPECT_GT(grown.width(), design.width() * 5 / 4);
    EXPECT_TRUE(window->centralWidget()->rect().contains(grown));
    EXPECT_GT(window->Picture1()->Growth(), 1.25);
    EXPECT_FALSE(window->Picture1()->IsBlank()) << "the drawing is kept, larger";
    window->showNormal();
    QCoreApplication::processEvents();
    // Going back must restore the exact rectangle, so nothing of the enlarged layout may stay
    // behind.
    EXPECT_EQ(window->Picture1()->geometry(), design);
}

TEST_F(MainWindowFixture, HasTheMenusWithTheirAccessKeys) {
    QStringList seen;
    // Each menu becomes one string with its entries in order, so a moved, missing or renamed entry
    // shows up in the comparison. The & stands before the access key, which differs between the
    // entries of one menu: Print has P, so Print Preview uses R.
    for (QAction* top : window->menuBar()->actions()) {
        QStringList entries;
        for (QAction* a : top->menu()->actions())
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
        seen << top->text() + QStringLiteral(": ") + entries.join(QStringLiteral(" | "));
    }
    EXPECT_EQ(seen,
              (QStringList{
                  QStringLiteral("&File: &New | - | &Open... | &Save As... | - | &Quit"),
                  QStringLiteral(
                      "&Crossword: &Words | &Descriptions | &Title | - | &Build | &Arrange for Most Words"),
                  QStringLiteral("&Options: &Print Crossword | Print P&review | - | &Settings | So&und"),
                  QStringLiteral("&Help: &Contents | - | &About..."),
              }));
}

// Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+Q and F1 run their menu entries from the keyboard, each
// pressed in a freshly opened window.
TEST_F(MainWindowFixture, TheUsualKeysRunTheirMenuEntries) {
    const struct {
        QKeySequence keys;
        Command command;  // Help for the Contents entry
        // Null means that no form is expected. Save As and Print are refused because no word list
        // has been built in this test.
        const char* form; // the refusal an unbuilt puzzle shows, if any
    } entries[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), Command::New, nullptr},
        {QKeySequence(Qt::CTRL | Qt::Key_O), Command::Open, nullptr},
        {QKeySequence(Qt::CTRL | Qt::Key_S), Command::SaveAs, "Save"},
        {QKeySequence(Qt::CTRL | Qt::Key_P), Command::Print, "Print"},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), Command::Quit, nullptr},
        {QKeySequence(Qt::Key_F1), Command::Help, nullptr},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.keys.toString().toStdString());
        TearDown();
        SetUp();
        // The dialogs outlive the windows and are shared by all rounds, so the records of the
        // previous key must go before the next is counted.
        ClearRecords();
        QAction* action =
            e.command == Command::Help ? window->HelpContentsAction() : window->MenuAction(e.command);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), e.keys);
        window->activateWindow();
        // Qt runs a window's shortcuts only while that window is active, and activation may take a
        // moment.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        int triggered = 0;
        QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
        QTest::keySequence(window.get(), e.keys);
        // Exactly one: a key bound to two actions is ambiguous in Qt and triggers neither, which
        // would leave the count at 0.
        EXPECT_EQ(triggered, 1);
        EXPECT_EQ(dialogs.Clicks(), e.form != nullptr ? 1 : 0) << "a menu entry, without the press effect";
        EXPECT_EQ(dialogs.FormCaptions(),
                  e.form != nullptr ? QStringList{QString::fromLatin1(e.form)} : QStringList{});
        // Only Open gets as far as asking for a file. Save As is refused before that, so it must
        // leave no request.
        EXPECT_EQ(dialogs.fileRequests.size(), e.command == Command::Open ? 1 : 0);
        EXPECT_EQ(dialogs.programEnds, e.command == Command::Quit ? 1 : 0) << "Quit when nothing is unsaved";
        if (e.command == Command::Help) {
            ASSERT_NE(window->Help(), nullptr);
            EXPECT_TRUE(window->Help()->isVisible());
        }
    }
}

TEST_F(MainWindowFixture, ShowsTheSoundSettingAndOpensHelpPagesFromToolbarAndContents) {
    state.SoundOn = 0;
    // Setting the state directly doesn't touch the label, so it is refreshed by hand.
    window->ShowSoundLabel();
    EXPECT_EQ(window->Label18()->text(), QStringLiteral(" Sound:  Off"));
    window->Run(Command::Help, CommandOrigin::Toolbar);
    ASSERT_NE(window->Help(), nullptr);
    EXPECT_TRUE(window->Help()->isVisible());
    window->Help()->close();
    // Lets the closing finish before the second way in is tried. The help window is then fetched
    // afresh, because the earlier one may be gone.
    QCoreApplication::processEvents();
    window->HelpContentsAction()->trigger();
    ASSERT_NE(window->Help(), nullptr);
    EXPECT_TRUE(window->Help()->isVisible());
}

TEST_F(MainWindowFixture, EscapeAndCtrlWCloseTheHelpWindow) {
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        // Opened anew for each key, as the previous round has closed it.
        HelpWindow* help = window->OpenHelp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        // As typed: to the widget with the keyboard, the page.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == help->Browser(); }, 2000));
        // Sent to the page and not to the window, so the test would notice if the page kept the
        // keys for itself.
        QTest::keySequence(help->Browser(), keys);
        QCoreApplication::processEvents();
        // A closed help window may be deleted or just hidden, and both count. The null test has to
        // come first.
        EXPECT_TRUE(window->Help() == nullptr || !window->Help()->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
}

} // namespace
