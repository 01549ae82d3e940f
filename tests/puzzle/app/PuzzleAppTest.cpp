/*
 * Checks the puzzle program from start-up to close: command line, tips, splash window, hand-over
 * to a running instance, help pages and the stored window place. The fixture builds an application
 * on a settings file in a temporary folder, so a second start within one test reads what the first
 * one stored. Dialogs go to a replaced runner that only notes their titles, and questions go to a
 * scripted prompter whose answers must be queued before the command that asks. Fake documents
 * record in a static member whether the wizard ran, so that check belongs right after the document
 * is made.
 */
#include "../framework/FakePageDocument.h"
#include "app/AboutDialog.h"
#include "app/CPuzzleApp.h"
#include "app/InstanceChannel.h"
#include "app/SplashWindow.h"
#include "app/TipDialog.h"
#include "app/WindowPlacement.h"
#include "embed/EmbedServer.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/DialogRunner.h"
#include "framework/QtPrompter.h"
#include "puzzle/ScriptedPrompter.h"
#include "puzzle/SocketPairConnection.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {
// Runs the real start-up code with fake document types and a socket pair in place of a container,
// so an OLE start needs no second program.
class TestPuzzleApp : public CPuzzleApp {
public:
    using CPuzzleApp::CPuzzleApp;

    // The far end of the socket pair belongs to this class. It stays -1 unless an OLE start
    // connected, and 0 is a valid descriptor, hence the test for >= 0.
    ~TestPuzzleApp() override {
        if (containerEnd >= 0)
            ::close(containerEnd);
    }

protected:
    // The order matters: word search is type 0 and crossword type 1, and the tests pass these
    // numbers to AnswerChoice and NewDocument.
    void AddTemplates() override {
        AddDocTemplate(FakeTemplate(CPageDocument::Kind::WordSearch));
        AddDocTemplate(FakeTemplate(CPageDocument::Kind::Crossword));
    }
    // The test stands in for the container: one end of a socket pair each.
    bool ConnectEmbedding(EmbedServer& server) override {
        containerEnd = ConnectToSocketPair(server);
        return containerEnd >= 0;
    }

public:
    int containerEnd = -1;
};

class PuzzleAppTest : public ::testing::Test {
protected:
    // A modal dialog would wait for a user, so the runner only notes the title and answers
    // Rejected. nextNewSucceeds is static and may still hold what another test set.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        FakePageDocument::nextNewSucceeds = true;
        SetDialogRunner([this](QDialog& d) {
            dialogs << d.windowTitle();
            return int(QDialog::Rejected);
        });
    }
    // The runner goes first because its lambda holds this fixture. The application is destroyed
    // before the posted events are sent, so that objects it left to deleteLater are freed here and
    // not in the middle of the next test.
    void TearDown() override {
        SetDialogRunner({});
        app.reset();
        SplashWindow::EnableSplashScreen(false);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString ProfilePath() const { return dir.filePath("puzzle.INI"); }
    // The new application is built before the assignment destroys the old one, so a test that
    // starts twice calls app.reset() first. The result is checked with EXPECT_EQ because a fatal
    // assertion cannot be used in a function that returns a value.
    TestPuzzleApp& Start(const QStringList& args) {
        app = std::make_unique<TestPuzzleApp>(ProfilePath());
        EXPECT_EQ(app->InitInstance(args), CPuzzleApp::Start::Run);
        SplashWindow::EnableSplashScreen(false);
        return *app;
    }
    // Writes a fake word search file and returns its path.
    QString MakeFile(const QString& name) {
        // A separate application with its own settings file, gone on return, so that making a file
        // leaves puzzle.INI as the test set it up.
        CWinApp maker(dir.filePath("maker.INI"));
        FakePageDocument doc(CPageDocument::Kind::WordSearch);
        doc.value = 5;
        const QString path = dir.filePath(name);
        EXPECT_TRUE(doc.OnSaveDocument(path));
        return path;
    }

    // Declared first and therefore destroyed last: the settings and puzzle files stay on disk
    // until the application is gone.
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    QStringList dialogs;
    std::unique_ptr<TestPuzzleApp> app;
};
} // namespace

// With no settings file the defaults count: the wizards are on and the tip is shown.
TEST_F(PuzzleAppTest, FirstRunShowsTheEmptyMainWindowAndTheTip) {
    Start({});
    ASSERT_NE(app->MainFrame(), nullptr);
    EXPECT_TRUE(app->MainFrame()->isVisible());
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Puzzle"));
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_EQ(dialogs, QStringList{"Tip of the Day"});
    EXPECT_EQ(app->WizardsEnabled, 1);
    // File New asks for the type and runs the wizard.
    prompter.AnswerChoice(0);
    ASSERT_NE(app->FileNew(), nullptr);
    EXPECT_EQ(prompter.AskedList()[0].items, (QStringList{"Word Search", "Crossword"}));
    EXPECT_TRUE(FakePageDocument::lastRunWizard);
}

TEST_F(PuzzleAppTest, AnOleStartIsHiddenQuietAndWritesNothing) {
    // The stored 1 differs both from the 0 that an OLE start uses in memory and from the -1 read
    // for a missing entry, so reading 1 afterwards shows that the entry was neither changed nor
    // removed.
    IniFile(ProfilePath()).WriteInt("wizard", "enable", 1);
    Start({"-Embedding"});
    EXPECT_TRUE(app->CommandLine().OleStart());
    EXPECT_FALSE(app->MainFrame()->isVisible());
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_EQ(SplashWindow::Current(), nullptr);
    EXPECT_EQ(app->WizardsEnabled, 0);
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("wizard", "enable", -1), 1);
    app->NewDocument(0);
    EXPECT_FALSE(FakePageDocument::lastRunWizard);
}

// An argument that is not recognised as a switch is treated as a file name. The failed open costs
// one message and no more: the program still starts, with a visible window and no document.
TEST_F(PuzzleAppTest, ALowerCaseSwitchIsAPathThatFailsToOpen) {
    Start({"/embedding"});
    EXPECT_FALSE(app->CommandLine().OleStart());
    EXPECT_TRUE(app->MainFrame()->isVisible());
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith(QStringLiteral("Cannot open /embedding")));
    EXPECT_TRUE(app->Documents().empty());
}

// The quotes are part of the argument itself, so the program has to strip them before it looks for
// the file. The value 5 comes from MakeFile and shows that the content was read, not just the
// name.
TEST_F(PuzzleAppTest, APathWithBlanksOpensRelativeToTheWorkingFolder) {
    MakeFile("cats and dogs.pzl");
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process. It is needed only while InitInstance opens
    // the file, and is put back before the first assertion that could leave the test early.
    QDir::setCurrent(dir.path());
    Start({"\"cats and dogs.pzl\""});
    QDir::setCurrent(before);
    ASSERT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(app->Documents()[0]->Title(), QStringLiteral("cats and dogs.pzl"));
    EXPECT_EQ(static_cast<FakePageDocument*>(app->Documents()[0])->value, 5);
}

// The setting is read back through a new IniFile while the application is still running, so a
// value that was only saved on exit would fail here. The wizard flag of a new document shows that
// the toggle also takes effect without a restart.
TEST_F(PuzzleAppTest, WizardsToggleIsWrittenAtOnce) {
    IniFile(ProfilePath()).WriteInt("wizard", "enable", 0);
    Start({});
    EXPECT_EQ(app->WizardsEnabled, 0);
    CMDIFrameWnd* frame = app->MainFrame();
    EXPECT_FALSE(*frame->RouteUpdate(Cmd::Wizards).checked);
    prompter.AnswerChoice(1);
    app->FileNew();
    EXPECT_FALSE(FakePageDocument::lastRunWizard);

    frame->RouteCommand(Cmd::Wizards);
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("wizard", "enable", -1), 1);
    EXPECT_TRUE(*frame->RouteUpdate(Cmd::Wizards).checked);
    prompter.AnswerChoice(1);
    app->FileNew();
    EXPECT_TRUE(FakePageDocument::lastRunWizard);
    frame->RouteCommand(Cmd::Wizards);
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("wizard", "enable", -1), 0);
}

TEST_F(PuzzleAppTest, TipCommandShowsTheTipWhateverStartUpSays) {
    // The entry is stored the other way round from its name: 1 means that no tip is shown at
    // start-up. The menu command ignores it.
    IniFile(ProfilePath()).WriteInt("Tip", "StartUp", 1);
    Start({});
    EXPECT_TRUE(dialogs.isEmpty());
    app->MainFrame()->RouteCommand(Cmd::TipOfTheDay);
    EXPECT_EQ(dialogs, QStringList{"Tip of the Day"});
    app->MainFrame()->RouteCommand(Cmd::AppAbout);
    EXPECT_EQ(dialogs.last(), QStringLiteral("About Brambly Ravelwick"));
}

TEST_F(PuzzleAppTest, TheWindowSystemIsGivenNoSecondProgramNameForTheCaptions) {
    // The application name is shared by the whole process. Only non-fatal checks stand between
    // here and the line that restores it, so a failure cannot pass the name "probe" on to later
    // tests.
    const QString testName = QCoreApplication::applicationName();
    CPuzzleApp::SetUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("puzzle"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("puzzle"));
    // Qt adds a display name that was set after every caption that does not end with it ("Tip of
    // the Day \u2014 Puzzle"); one that was never set follows the application name.
    QCoreApplication::setApplicationName(QStringLiteral("probe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("probe"));
    QCoreApplication::setApplicationName(testName);

    Start({});
    EXPECT_EQ(app->MainFrame()->windowTitle(), QStringLiteral("Puzzle"));
    EXPECT_EQ(dialogs, QStringList{"Tip of the Day"});
}

TEST_F(PuzzleAppTest, OpenStartsOnEveryPuzzleFile) {
    Start({});
    app->MainFrame()->RouteCommand(Cmd::FileOpen);
    ASSERT_EQ(prompter.AskedList().size(), 1);
    const ScriptedPrompter::Asked& open = prompter.AskedList()[0];
    EXPECT_EQ(open.kind, ScriptedPrompter::Asked::Kind::OpenFile);
    EXPECT_EQ(open.request.initialFilter, 0);
    // At least four: the combined filter, one for each of the two types, and the one for all
    // files, which must stay last. Other filters may stand between them.
    ASSERT_GE(open.request.filters.size(), 4);
    EXPECT_EQ(open.request.filters.mid(0, 3),
              (QStringList{"Puzzles (*.pzl *.xwd)", "Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)"}));
    EXPECT_EQ(open.request.filters.last(), QStringLiteral("All Files (*.*)"));

    // The files of other programs that a type reads are among them.
    CWinApp importing(dir.filePath("importing.INI"));
    importing.allDocumentsFilterName = QStringLiteral("Puzzles");
    importing.AddDocTemplate(FakeTemplate(CPageDocument::Kind::WordSearch));
    // A type can also read foreign files. Their extensions join the combined filter after the
    // types' own, so *.ipuz and *.puz follow *.pzl and *.xwd.
    CDocTemplate crossword = FakeTemplate(CPageDocument::Kind::Crossword);
    crossword.importFilter = QStringLiteral("Other Crosswords (*.ipuz *.puz)");
    crossword.importExtensions = QStringList{QStringLiteral(".ipuz"), QStringLiteral(".puz")};
    crossword.importDocument = [](PrintableDocument&, const QString&) { return false; };
    importing.AddDocTemplate(crossword);
    // Drops the question asked by the first FileOpen, so that the list holds exactly one entry
    // again and index 0 is the new one.
    prompter.Clear();
    importing.FileOpen();
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].request.filters.value(0),
              QStringLiteral("Puzzles (*.pzl *.xwd *.ipuz *.puz)"));
}

TEST_F(PuzzleAppTest, AboutBoxShowsTheVersion) {
    // No application version is set at this point, so the box has no suite label at all rather
    // than an empty one.
    AboutDialog about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Brambly Ravelwick"));
    EXPECT_EQ(about.VersionLabel()->text(), QStringLiteral("Brambly Ravelwick V2.0"));
    EXPECT_TRUE(about.VersionLabel()->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(about.SuiteVersionLabel(), nullptr);

    // The program sets the suite's version, which the box shows under its own fixed text.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.3"));
    // The version is read while the box is built. It can therefore be cleared again on the next
    // line, before the checks, which keeps it from leaking into other tests.
    AboutDialog versioned;
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(versioned.VersionLabel()->text(), QStringLiteral("Brambly Ravelwick V2.0"));
    ASSERT_NE(versioned.SuiteVersionLabel(), nullptr);
    EXPECT_EQ(versioned.SuiteVersionLabel()->text(), QStringLiteral("Puzzle suite 7.3"));
}

TEST_F(PuzzleAppTest, TheFirstKeyClosesTheSplashAndStillReachesItsWindow) {
    class KeyCounter : public QWidget {
    public:
        int keys = 0;

    protected:
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } target;
    target.show();
    SplashWindow::EnableSplashScreen(true);
    // The splash deletes itself, so it is held by a QPointer, which turns null when the object
    // goes; a plain pointer would dangle.
    QPointer<SplashWindow> splash = SplashWindow::ShowSplashScreen(&target);
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(SplashWindow::ShowSplashScreen(&target), nullptr); // at most one, once per run
    // The key is sent to the window below, not to the splash. It has to do both jobs: count once
    // in the target and close the splash.
    QTest::keyClick(&target, Qt::Key_A);
    EXPECT_EQ(target.keys, 1);
    QTest::qWait(20);
    // Closing only schedules the deletion. Sending the deferred deletes explicitly makes sure it
    // has happened before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(SplashWindow::SplashScreenEnabled());
}

TEST_F(PuzzleAppTest, TheSplashClosesByItselfAfterAMoment) {
    QWidget owner;
    SplashWindow::EnableSplashScreen(true);
    QPointer<SplashWindow> splash = SplashWindow::ShowSplashScreen(&owner);
    ASSERT_FALSE(splash.isNull());
    EXPECT_EQ(splash->size(), QSize(420, 260));
    // No input is sent, so only the splash's own timer can close it. The limit of 3000
    // milliseconds leaves ample room on a slow machine, and the deferred deletes are sent on each
    // try because the pointer turns null only with the deletion.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return splash.isNull();
        },
        3000));
}

// A file that shows a message on opening, named on the command line, opens its message while
// the splash is still up. The splash gives way to the message, and the message never belongs to
// the splash, which goes on its timer: the program must outlive both (it used to free the box
// twice once the splash deleted itself).
TEST_F(PuzzleAppTest, AMessageWhileTheSplashIsUpOutlivesTheSplash) {
    QFile junk(dir.filePath("junk.pzl"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a puzzle");
    junk.close();
    // Real message boxes are needed here, as the scripted prompter opens no window. A real box
    // keeps InitInstance waiting in its own event loop, so the timer below has to watch the box
    // and close it from inside that loop.
    QtPrompter windows;
    Prompter* previous = SetPrompter(&windows);
    struct Seen {
        QString text;
        bool splashVisible = true;
        bool ownedBySplash = true;
    };
    QList<Seen> seen;
    QElapsedTimer since;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Adds an entry once per box, not once per tick: for the first box, for another text, or
        // after the clock was invalidated by closing the previous box. A second box with the same
        // text would thus be counted too, and the check for size 1 would fail.
        if (seen.isEmpty() || seen.last().text != box->text() || !since.isValid()) {
            const SplashWindow* splash = SplashWindow::Current();
            bool owned = false;
            // Follows the whole chain of parents, since a box owned by a child of the splash would
            // be deleted along with it just the same.
            for (QObject* o = box->parent(); o; o = o->parent())
                owned = owned || qobject_cast<SplashWindow*>(o) != nullptr;
            seen.append({box->text(), splash && splash->isVisible(), owned});
            since.start();
        }
        // Well past the splash's own 750 milliseconds, as a person takes a while to read.
        if (since.elapsed() > 1200) {
            // Marks this box as finished, so that the next one found is recorded and timed afresh.
            since.invalidate();
            box->accept();
        }
    });
    closer.start();
    SplashWindow::EnableSplashScreen(true);
    app = std::make_unique<TestPuzzleApp>(ProfilePath());
    EXPECT_EQ(app->InitInstance({dir.filePath("junk.pzl")}), CPuzzleApp::Start::Run);
    closer.stop();
    // Put back before the fatal assertion below: leaving the test with the prompter still set
    // would keep a pointer to a local object that is gone.
    SetPrompter(previous);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].text, QStringLiteral("Unexpected file format."));
    EXPECT_FALSE(seen[0].splashVisible) << "the splash gives way to the message";
    EXPECT_FALSE(seen[0].ownedBySplash);
    EXPECT_TRUE(app->Documents().empty());
}

TEST_F(PuzzleAppTest, ALaterStartHandsItsFileToTheRunningOne) {
    const QString file = MakeFile("handed.pzl");
    Start({});
    ASSERT_NE(app->Channel(), nullptr);
    QSignalSpy requested(app->Channel(), &InstanceChannel::OpenRequested);
    bool handed = false;
    // HandOver runs on its own thread because the running instance handles the request in this
    // thread's event loop, which qWaitFor keeps turning. The flag is read only after join, so the
    // two threads never touch it at the same time.
    std::thread later([&] {
        InstanceChannel other(ProfilePath());
        handed = other.HandOver(file);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app->Documents().empty(); }, 5000));
    later.join();
    EXPECT_TRUE(handed);
    ASSERT_EQ(requested.size(), 1);
    EXPECT_EQ(requested[0][0].toString(), file);
    EXPECT_EQ(app->Documents()[0]->PathName(), file);

    // With nobody listening a start runs on its own.
    app.reset();
    // The listener went with the application, so HandOver returns false, which tells a start to
    // carry on by itself.
    InstanceChannel alone(ProfilePath());
    EXPECT_FALSE(alone.HandOver(file));
}

TEST_F(PuzzleAppTest, AStartWithoutTipsStillAdvancesThePosition) {
    // The program looks for its tips in the working folder, not in the temporary one, so this file
    // has to be removed by hand at the end.
    QFile tips(QDir::current().filePath("tips.txt"));
    ASSERT_TRUE(tips.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tips.write("First\nSecond\n");
    tips.close();
    IniFile(ProfilePath()).WriteInt("Tip", "StartUp", 1);
    Start({});
    EXPECT_TRUE(dialogs.isEmpty());
    // The position counts bytes: "First" and its newline make 6, and "Second" with its newline
    // adds 7 for 13 on the next start. Both advance although no dialog is shown.
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("Tip", "FilePos", -1), 6);
    app.reset();
    Start({});
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("Tip", "FilePos", -1), 13);
    QFile::remove(tips.fileName());
}

TEST_F(PuzzleAppTest, HelpOpensOurOwnPages) {
    Start({});
    CMDIFrameWnd* frame = app->MainFrame();
    frame->RouteCommand(Cmd::HelpFinder);
    ASSERT_NE(app->Help(), nullptr);
    EXPECT_TRUE(app->Help()->isVisible());
    EXPECT_EQ(app->Help()->Browser()->source().toString(), QStringLiteral("qrc:/help/index.html"));
    EXPECT_TRUE(app->Help()->Browser()->toPlainText().contains(QStringLiteral("Getting started")));
    // Type 1 is the crossword. With such a document active, Help opens the page for its type,
    // while DefaultHelp still goes to the contents.
    app->NewDocument(1);
    frame->RouteCommand(Cmd::Help);
    EXPECT_EQ(app->Help()->Browser()->source().toString(), QStringLiteral("qrc:/help/crossword.html"));
    EXPECT_TRUE(app->Help()->Browser()->toPlainText().contains(QStringLiteral("Across")));
    frame->RouteCommand(Cmd::DefaultHelp);
    EXPECT_EQ(app->Help()->Browser()->source().toString(), QStringLiteral("qrc:/help/index.html"));
}

TEST_F(PuzzleAppTest, F1OpensTheContentsAndEscapeOrCtrlWClosesThem) {
    Start({});
    CMDIFrameWnd* frame = app->MainFrame();
    for (const QKeySequence& close : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(close.toString().toStdString());
        frame->activateWindow();
        // Shortcuts act only in the active window, and activation arrives through the event loop,
        // so each round waits for it before sending a key. The same holds for the help window
        // below.
        ASSERT_TRUE(QTest::qWaitFor([frame] { return QApplication::activeWindow() == frame; }));
        QTest::keyClick(frame, Qt::Key_F1);
        ASSERT_NE(app->Help(), nullptr);
        ASSERT_TRUE(app->Help()->isVisible());
        EXPECT_EQ(app->Help()->Browser()->source().toString(), QStringLiteral("qrc:/help/index.html"));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == app->Help(); }));
        // The help window may have no focus widget yet; the keys then go to the window itself.
        QWidget* focus = app->Help()->focusWidget() ? app->Help()->focusWidget() : app->Help();
        QTest::keySequence(focus, close);
        EXPECT_FALSE(app->Help()->isVisible());
    }
}

// The size is settled first: anything below 400 by 300 is raised to that, then limited to the
// screen. Then the place is moved just far enough. A 700 by 500 window stored at 5000, 4000 on a
// 1280 by 800 screen ends at 1280 - 700 = 580 and 800 - 500 = 300.
TEST(WindowPlacementTest, AStoredPlaceIsKeptInsideTheScreen) {
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        const char* name;
        QRect stored;
        QRect placed;
    };
    const Case cases[] = {
        {"inside", {100, 80, 700, 500}, {100, 80, 700, 500}},
        {"off to the right and below", {5000, 4000, 700, 500}, {580, 300, 700, 500}},
        {"above and left of the screen", {-300, -200, 700, 500}, {0, 0, 700, 500}},
        {"no size at all", {50, 60, 0, 0}, {50, 60, 400, 300}},
        {"negative size", {50, 60, -20, -900}, {50, 60, 400, 300}},
        {"larger than the screen", {10, 10, 3000, 2000}, {0, 0, 1280, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::KeepOnScreen(c.stored, screen), c.placed);
    }
    // A screen smaller than the least size gives the whole screen.
    EXPECT_EQ(WindowPlacement::KeepOnScreen({0, 0, 10, 10}, {0, 0, 320, 200}), QRect(0, 0, 320, 200));
    // With a frame around the window, the frame is what must lie on the screen.
    const QMargins frame(3, 24, 3, 3);
    // The rectangles leave out the frame, so its margins come off the room available. The largest
    // window is 1280 - 3 - 3 = 1274 wide and 800 - 24 - 3 = 773 high, and its top can be no higher
    // than 24.
    const Case framed[] = {
        {"far off the screen, larger than it", {3000, 2500, 2500, 1900}, {3, 24, 1274, 773}},
        {"a title bar above the screen", {200, 10, 700, 500}, {200, 24, 700, 500}},
        {"inside with its frame", {100, 80, 700, 500}, {100, 80, 700, 500}},
    };
    for (const Case& c : framed) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::KeepOnScreen(c.stored, screen, WindowPlacement::kMinimumSize, frame),
                  c.placed);
        EXPECT_TRUE(screen.contains(c.placed.marginsAdded(frame)));
    }
    // A second screen to the right keeps a window that is on it.
    EXPECT_EQ(WindowPlacement::KeepOnScreen({1400, 100, 600, 400}, {1280, 0, 1920, 1080}),
              QRect(1400, 100, 600, 400));
}

TEST_F(PuzzleAppTest, TheMainWindowComesBackWhereItWas) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    Start({});
    CMDIFrameWnd* main = app->MainFrame();
    // The first start fits the window's own size into the screen.
    EXPECT_LE(main->width(), available.width());
    EXPECT_LE(main->height(), available.height());
    // Both sides are above the least size of 400 by 300 and the corner lies inside the available
    // area, so the next start has no reason to adjust the rectangle and must give it back exactly.
    const QRect moved(available.left() + 30, available.top() + 20, 500, 360);
    main->setGeometry(moved);
    main->statusBar()->hide();
    main->ToolBar()->hide();
    ASSERT_TRUE(main->close());
    app.reset();
    const IniFile ini(ProfilePath());
    EXPECT_EQ(ini.GetInt("Window", "Width", 0), 500);
    EXPECT_EQ(ini.GetInt("Window", "Maximized", -1), 0);

    dialogs.clear();
    Start({});
    main = app->MainFrame();
    EXPECT_EQ(main->geometry(), moved);
    EXPECT_TRUE(main->statusBar()->isHidden());
    EXPECT_TRUE(main->ToolBar()->isHidden());
    main->statusBar()->show();
    main->ToolBar()->show();
    // Closing a maximized window must store the flag and still keep the normal width of 500.
    // Storing the maximized size instead would leave nothing to restore to.
    main->showMaximized();
    ASSERT_TRUE(main->close());
    app.reset();
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("Window", "Maximized", -1), 1);
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("Window", "Width", 0), 500); // the size it restores to

    Start({});
    EXPECT_TRUE(app->MainFrame()->isMaximized());
    EXPECT_FALSE(app->MainFrame()->statusBar()->isHidden());

    // A close that a save question cancels keeps nothing; an OLE start never writes its place.
    app.reset();
    // A width of 0 serves as a marker: a start that stored its window on closing would replace it
    // with a real width.
    IniFile(ProfilePath()).WriteInt("Window", "Width", 0);
    Start({"-Embedding"});
    app->MainFrame()->close();
    app.reset();
    EXPECT_EQ(IniFile(ProfilePath()).GetInt("Window", "Width", -1), 0);
}
