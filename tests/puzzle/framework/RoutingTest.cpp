/*
 * Checks how a command id finds its handler and how the answer reaches menus, toolbar, keys and
 * status bar. RouteCommand carries a command out and RouteUpdate asks whether it is enabled and
 * checked; the active view is tried before its document, and some commands work with no document
 * open. Menus and toolbar show the state of their last update, so the tests call UpdateMenu or
 * UpdateToolbar before reading or triggering an item. Questions go to the scripted prompter, and
 * static runners take the place of the context menu and the print setup dialog, so nothing waits
 * for a person.
 */
#include "ShellFixture.h"

#include "framework/CPrintJob.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <QUrl>
#include <QWhatsThis>

namespace {
// Buttons carry their command id as action data. A separator without data reads as 0, and an id
// that is not on the toolbar gives null, which the tests here use without checking: they must ask
// for ids from the toolbar table.
QAction* ToolbarAction(CMainFrame* frame, int id) {
    for (QAction* a : frame->ToolBar()->actions()) {
        if (a->data().toInt() == id)
            return a;
    }
    return nullptr;
}

} // namespace

TEST_F(ShellFixture, DocumentCommandsAreDisabledWithoutADocumentAndEnabledWithOne) {
    EXPECT_FALSE(frame->RouteUpdate(Cmd::ShowAnswers).enabled);
    // The return value tells whether anything handled the command, so a disabled one reports
    // false.
    EXPECT_FALSE(frame->RouteCommand(Cmd::ShowAnswers));
    EXPECT_TRUE(frame->RouteUpdate(Cmd::FileNew).enabled);
    // No handler anywhere: undo, cut, copy, paste and the panes stay disabled.
    for (int id : {Cmd::EditUndo, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste, Cmd::NextPane, Cmd::PrevPane,
                   Cmd::FilePrint, Cmd::FilePrintPreview, Cmd::ExportMetafile}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(frame->RouteUpdate(id).enabled);
    }

    FakePageDocument* doc = New(0);
    ASSERT_NE(doc, nullptr);
    CommandState state = frame->RouteUpdate(Cmd::ShowAnswers);
    EXPECT_TRUE(state.enabled);
    // checked is optional, since not every command has a check mark. It must hold a value before
    // the next line reads it.
    ASSERT_TRUE(state.checked.has_value());
    EXPECT_TRUE(*state.checked);

    EXPECT_TRUE(frame->RouteCommand(Cmd::ShowAnswers));
    // The command flips the flag from 1 to 0, and the next RouteUpdate reads the new value from
    // the document.
    EXPECT_EQ(doc->Page().ShowAnswers, 0);
    EXPECT_FALSE(*frame->RouteUpdate(Cmd::ShowAnswers).checked);
}

TEST_F(ShellFixture, ToolbarFollowsTheActiveDocumentType) {
    frame->UpdateToolbar();
    EXPECT_FALSE(ToolbarAction(frame, Cmd::Redo)->isEnabled());
    EXPECT_TRUE(ToolbarAction(frame, Cmd::FileNew)->isEnabled());

    New(0);
    // The buttons are brought up to date explicitly after each change of document. A word search
    // handles Redo and not Layout, a crossword the reverse, so the two buttons swap states.
    frame->UpdateToolbar();
    EXPECT_TRUE(ToolbarAction(frame, Cmd::Redo)->isEnabled());
    EXPECT_FALSE(ToolbarAction(frame, Cmd::Layout)->isEnabled());

    New(1);
    frame->UpdateToolbar();
    EXPECT_FALSE(ToolbarAction(frame, Cmd::Redo)->isEnabled());
    EXPECT_TRUE(ToolbarAction(frame, Cmd::Layout)->isEnabled());
    EXPECT_EQ(ToolbarAction(frame, Cmd::LockLayout)->toolTip(), QStringLiteral("Lock layout"));
    // The short text goes to the tool tip and the longer prompt to the status tip, which the
    // status bar shows under the mouse.
    EXPECT_EQ(ToolbarAction(frame, Cmd::LockLayout)->statusTip(), QStringLiteral("Lock the layout"));
}

TEST_F(ShellFixture, MenusFollowTheActiveDocumentAndUpdateBeforeShowing) {
    // The menu number follows the active document: 128 with none, 129 for a word search, 130 for a
    // crossword.
    EXPECT_EQ(frame->MenuId(), 128);
    FakePageDocument* doc = New(0);
    EXPECT_EQ(frame->MenuId(), 129);
    QMenu* view = TopMenu(frame->menuBar(), QStringLiteral("&View"));
    ASSERT_NE(view, nullptr);
    // The page is changed directly, without a command, so only the update that follows can bring
    // the new state into the menu.
    doc->Page().ShowGrid = 0;
    frame->UpdateMenu(view);
    QAction* grid = MenuAction(view, Cmd::ShowGrid);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isCheckable());
    EXPECT_FALSE(grid->isChecked());
    EXPECT_TRUE(MenuAction(view, Cmd::ViewToolbar)->isChecked());

    // Triggering a menu item routes it.
    grid->trigger();
    EXPECT_EQ(doc->Page().ShowGrid, 1);

    // Menu texts: access keys kept, the key shown after the tab; the key itself belongs to the
    // accelerator table alone, so the item holds no shortcut of its own.
    QMenu* file = TopMenu(frame->menuBar(), QStringLiteral("&File"));
    QAction* save = MenuAction(file, Cmd::FileSave);
    EXPECT_EQ(save->text(), QStringLiteral("&Save\tCtrl+S"));
    EXPECT_TRUE(save->shortcut().isEmpty());

    New(1);
    EXPECT_EQ(frame->MenuId(), 130);
    // Looked up again because the menu bar now holds the crossword's menus; a popup found before
    // the switch should not be used after it.
    QMenu* edit = TopMenu(frame->menuBar(), QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_NE(MenuAction(edit, Cmd::Layout), nullptr);
}

TEST_F(ShellFixture, TheViewComesBeforeItsDocument) {
    // The fixture has already been set up once. That application is taken down and the flag set
    // before SetUp runs again, so the new views are made with it.
    app.reset();
    viewHandlesRedo = true;
    SetUp();
    FakePageDocument* doc = New(0);
    auto* view = static_cast<FakeView*>(frame->ActiveView());
    EXPECT_TRUE(frame->RouteCommand(Cmd::Redo));
    // The command stops at the first handler: the view counts it once and the document's value
    // stays 0.
    EXPECT_EQ(view->redoneHere, 1);
    EXPECT_EQ(doc->value, 0);
}

TEST_F(ShellFixture, ToolbarAndStatusBarToggle) {
    EXPECT_TRUE(*frame->RouteUpdate(Cmd::ViewToolbar).checked);
    frame->RouteCommand(Cmd::ViewToolbar);
    // isHidden() reports what was asked of the toolbar itself, while isVisible() would also depend
    // on the windows around it.
    EXPECT_TRUE(frame->ToolBar()->isHidden());
    EXPECT_FALSE(*frame->RouteUpdate(Cmd::ViewToolbar).checked);
    frame->RouteCommand(Cmd::ViewStatusBar);
    EXPECT_FALSE(*frame->RouteUpdate(Cmd::ViewStatusBar).checked);
    frame->RouteCommand(Cmd::ViewStatusBar);
    EXPECT_TRUE(*frame->RouteUpdate(Cmd::ViewStatusBar).checked);
}

TEST_F(ShellFixture, ContextMenuShowsThePopupCentredAndRoutesTheChoice) {
    FakePageDocument* doc = New(0);
    QStringList shown;
    QPoint shownAt;
    int menuWidth = 0;
    // Stands in for showing the menu, which would block until someone chose. It notes the entries,
    // position and width while the menu exists, then returns the action to be routed as if it had
    // been clicked.
    CMainFrame::SetPopupRunner([&](QMenu& menu, QPoint pos) -> QAction* {
        QAction* pick = nullptr;
        for (QAction* a : menu.actions()) {
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (a->data().toInt() == Cmd::ShowAnswers)
                pick = a;
        }
        shownAt = pos;
        menuWidth = menu.sizeHint().width();
        return pick;
    });
    // Popups are counted from 0, so 4 is the fifth one of menu 155, "Puzzle".
    frame->ActiveView()->TrackPopupMenu(155, 4, QPoint(500, 300));
    EXPECT_EQ(shown, (QStringList{"Word L&ist...", "Puzzle &Size...", "&Difficulty..", "Puzzle &Font...", "-",
                                  "Loc&k Layout", "-", "Show &Answers", "Show &Clues", "Show &Grid",
                                  "Show &Border", "-", "&Design Mode", "-", "P&roperties..."}));
    // Only x is shifted, by half the width: a menu 120 wide asked for at 500 opens at 440, while y
    // stays 300.
    EXPECT_EQ(shownAt, QPoint(500 - menuWidth / 2, 300));
    EXPECT_EQ(doc->Page().ShowAnswers, 0);

    // A popup index the menu does not have shows nothing.
    shown.clear();
    // Menu 154 has four popups, 0 to 3, so 4 is the first index past its end.
    frame->ActiveView()->TrackPopupMenu(154, 4, QPoint(10, 10));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ShellFixture, HelpMenuGetsTheTipItemOnce) {
    QMenu* help = TopMenu(frame->menuBar(), QStringLiteral("&Help"));
    ASSERT_NE(help, nullptr);
    // Called twice on purpose: the second call has to notice the item already there. The checks
    // below expect one tip item and one separator ahead of "&Contents".
    frame->InsertTipOfTheDay(frame->menuBar());
    frame->InsertTipOfTheDay(frame->menuBar());
    const QList<QAction*> items = help->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Ti&p of the Day..."));
    EXPECT_EQ(items[0]->data().toInt(), Cmd::TipOfTheDay);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), QStringLiteral("&Contents"));

    // A menu bar without "&Help" gets one holding only the tip item, made once for the run.
    QMenuBar bare;
    bare.addMenu(QStringLiteral("&File"));
    frame->InsertTipOfTheDay(&bare);
    frame->InsertTipOfTheDay(&bare);
    ASSERT_EQ(bare.actions().size(), 2);
    QMenu* added = bare.actions()[1]->menu();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(bare.actions()[1]->text(), QStringLiteral("&Help"));
    ASSERT_EQ(added->actions().size(), 1);
    EXPECT_EQ(added->actions()[0]->text(), QStringLiteral("Ti&p of the Day..."));
    QMenuBar other;
    frame->InsertTipOfTheDay(&other);
    EXPECT_EQ(other.actions().value(0)->menu(), added);
}

TEST_F(ShellFixture, PrintSetupEditsTheApplicationsPrinter) {
    QPrinter* seen = nullptr;
    // Takes the place of the dialog and changes the printer it is handed, so the checks can tell
    // whether that was the application's own object or a copy.
    CWinApp::SetPrintSetupRunner([&](QPrinter& printer, QWidget*) {
        seen = &printer;
        printer.setPageOrientation(QPageLayout::Landscape);
    });
    EXPECT_TRUE(frame->RouteUpdate(Cmd::FilePrintSetup).enabled);
    frame->RouteCommand(Cmd::FilePrintSetup);
    // The runner is static and holds a reference to the local variable seen, so it is cleared
    // before the test ends.
    CWinApp::SetPrintSetupRunner({});
    EXPECT_EQ(seen, &app->Printer());
    EXPECT_EQ(&CPrintJob::Printer(), &app->Printer()); // what printing then uses
    EXPECT_EQ(app->Printer().pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(ShellFixture, WindowMenuListsTheWindowsAndContextHelpStartsWhatsThis) {
    New(0);
    New(1);
    QMenu* window = TopMenu(frame->menuBar(), QStringLiteral("&Window"));
    ASSERT_NE(window, nullptr);
    frame->UpdateMenu(window);
    QStringList listed;
    for (QAction* a : window->actions()) {
        // Window entries are told from the other items by being checkable. The "+" added here
        // marks the active one.
        if (a->isCheckable())
            listed << a->text() + (a->isChecked() ? "+" : "");
    }
    EXPECT_EQ(listed, (QStringList{"&1 Search1", "&2 XWord1+"}));
    // The windows stand at the end of the menu, so with two of them the last but one is Search1,
    // the window that is not active.
    window->actions().at(window->actions().size() - 2)->trigger();
    EXPECT_EQ(frame->ActiveDocument()->Title(), QStringLiteral("Search1"));

    frame->RouteCommand(Cmd::ContextHelp);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // What's This mode applies to the whole application; left on, it would carry over into later
    // tests.
    QWhatsThis::leaveWhatsThisMode();
}

TEST_F(ShellFixture, DroppedFilesOpen) {
    FakePageDocument* doc = New(0);
    prompter.AnswerFile(Path("dropped.pzl"));
    // A real file is needed, so a document is saved under the name and closed again. The single
    // document counted at the end can then only come from the drop.
    ASSERT_TRUE(app->SaveDocumentAs(*doc));
    app->CloseAllDocuments();
    Flush();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("dropped.pzl"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // A drag has to be accepted on entering before a drop can follow, so both events are sent in
    // that order. They only point at data, which must outlive them.
    QCoreApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    ASSERT_EQ(app->Documents().size(), 1u);
    EXPECT_EQ(app->Documents()[0]->Title(), QStringLiteral("dropped.pzl"));
}

TEST_F(ShellFixture, StatusBarShowsThePromptUnderTheMouseAndReadyOtherwise) {
    QLabel* ready = frame->statusBar()->findChild<QLabel*>();
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->text(), QStringLiteral("Ready"));
    QAction* lock = ToolbarAction(frame, Cmd::LockLayout);
    // The event Qt sends when the mouse rests on an action, made by hand here.
    QStatusTipEvent over(lock->statusTip());
    QCoreApplication::sendEvent(frame, &over);
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Lock the layout"));
    // An empty tip means the mouse has left. It clears the temporary message, and the "Ready"
    // label, which Qt hides while such a message shows, has to come back.
    QStatusTipEvent away{QString()};
    QCoreApplication::sendEvent(frame, &away);
    EXPECT_TRUE(frame->statusBar()->currentMessage().isEmpty());
    EXPECT_FALSE(ready->isHidden());
}

TEST_F(ShellFixture, AcceleratorsRouteOnlyEnabledCommands) {
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // No type is picked, so no document opens and the Ctrl+S below still finds none.
    prompter.AnswerChoice(-1);
    QTest::keyClick(frame, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::Choose);
    // Ctrl+S with no document: nobody handles Save, nothing is asked.
    prompter.Clear();
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(prompter.AskedList().isEmpty());
    New(0);
    prompter.Clear();
    QTest::keyClick(frame, Qt::Key_S, Qt::ControlModifier); // untitled: Save asks for a name
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::SaveFile);
    // The suggested path joins the current directory, the title "Search1" and the word search
    // ending.
    EXPECT_EQ(prompter.AskedList()[0].request.initialPath, QDir::current().filePath("Search1.pzl"));
}
