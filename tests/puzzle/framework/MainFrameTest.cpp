// The main window: its keys in every state of its menus, its captions as the active child changes,
// closing documents, Undo and Reapply, and zoom.
#include "ShellFixture.h"
#include "framework/ChildPlacement.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {
// Collects the warnings Qt prints while it lives (an ambiguous key is only ever reported so).
class WarningLog {
public:
    // Points log_ at this object before the handler goes in, so a message that arrives at once
    // already has a list to land in. The old handler is kept for the destructor. There is one log_
    // for the whole program, so two logs must not live at the same time.
    WarningLog() {
        log_ = this;
        previous_ = qInstallMessageHandler(&WarningLog::Handle);
    }
    // Undoes the constructor in reverse: the old handler is back before log_ is cleared and the
    // list goes away.
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        log_ = nullptr;
    }
    QStringList messages;

private:
    // Static because Qt takes a plain function pointer; log_ leads it back to the object. The
    // message type is ignored, so debug output is collected as well, and nothing is passed on to
    // the old handler while the log lives.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (log_)
            log_->messages << text;
    }
    static inline WarningLog* log_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// What the window system shows for a caption set with the "[*]" place holder.
QString Shown(const QWidget* w) {
    // windowTitle() gives the text as it was set, place holder included. "Search1[*]" becomes
    // "Search1*" for a changed window and "Search1" for an unchanged one.
    QString title = w->windowTitle();
    title.replace(QStringLiteral("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

// Handling one event often posts others (focus, activation, layout), hence more than one pass.
// This is no wait: a timer that is not yet due will not fire here.
void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

// Shortcuts are matched against the active window, so every test that presses keys starts from an
// active frame.
class KeysFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        frame->activateWindow();
        // A fatal failure in SetUp makes gtest skip the test body, so no key test runs against an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Alt+H opens the Help menu; Escape closes it (and a second Escape leaves the menu bar).
    void OpenAndCloseAMenu(int escapes) {
        QTest::keyClick(frame, Qt::Key_H, Qt::AltModifier);
        Settle();
        for (int i = 0; i < escapes; ++i) {
            // The target is looked up again for every Escape. The first goes to the open popup;
            // once that has closed, the next goes to the widget with the focus, or to the frame if
            // none has it.
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
            QTest::keyClick(target, Qt::Key_Escape);
            Settle();
        }
    }
    // Sends key to whatever has the focus now, as the keyboard does.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // An open popup takes the keyboard before the focus widget does, so it is asked for first.
        // keyClick also tries the shortcuts, which is how a key sent to a child view can reach a
        // command of the frame.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
        QTest::keyClick(target, key, modifiers);
        Settle();
    }
};

TEST_F(KeysFixture, NewAndOpenKeysWorkAfterAMenuWasOpenedInEveryFrameState) {
    struct Case {
        const char* name;
        int documents; // open before the menu
        int escapes;
    };
    const Case cases[] = {
        {"no document, one Escape", 0, 1},
        {"no document, two Escapes", 0, 2},
        {"a word search, one Escape", 1, 1},
        {"a word search, two Escapes", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one frame, so each clears away the documents of the case before it.
        app->CloseAllDocuments();
        Flush();
        Settle();
        if (c.documents > 0) {
            ASSERT_NE(New(0), nullptr);
        }
        frame->activateWindow();
        // Starts after the setup, so only messages from the menu and the keys below are looked at.
        WarningLog warnings;
        OpenAndCloseAMenu(c.escapes);
        // With a popup still open, Press would send the keys to it and the checks below would say
        // nothing about the frame.
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        prompter.Clear();
        prompter.AnswerChoice(-1);
        Press(Qt::Key_N, Qt::ControlModifier);
        // Exactly one question: none would mean the key was lost, two that it ran the command
        // twice.
        ASSERT_EQ(prompter.AskedList().size(), 1);
        EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::Choose);

        // Empties the list of questions, so that the count below is for Ctrl+O alone.
        prompter.Clear();
        Press(Qt::Key_O, Qt::ControlModifier);
        ASSERT_EQ(prompter.AskedList().size(), 1);
        EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::OpenFile);
        for (const QString& w : warnings.messages)
            EXPECT_FALSE(w.contains(QStringLiteral("Ambiguous"))) << w.toStdString();
    }
}

TEST_F(ShellFixture, CaptionsFollowTheActiveChildThroughOpenActivateMaximiseAndClose) {
    const QString quick = Path("quick.xwd");
    {
        // The scope ends the maker before the program opens the file, so the two documents never
        // exist together.
        FakePageDocument maker(CPageDocument::Kind::Crossword);
        ASSERT_TRUE(maker.OnSaveDocument(quick));
    }
    // Checks both captions after one step. With no active child the expected child caption must be
    // empty, so a step that wrongly loses its child fails too.
    auto expectCaptions = [&](const char* step, const QString& main, const QString& child) {
        SCOPED_TRACE(step);
        Settle();
        EXPECT_EQ(Shown(frame).toStdString(), main.toStdString());
        if (CMDIChildWnd* active = frame->ActiveFrame()) {
            EXPECT_EQ(Shown(active).toStdString(), child.toStdString());
        } else {
            EXPECT_TRUE(child.isEmpty());
        }
    };
    expectCaptions("start", "Puzzle", "");

    FakePageDocument* search = New(0);
    ASSERT_NE(search, nullptr);
    CMDIChildWnd* searchFrame = frame->ActiveFrame();
    expectCaptions("new word search", "Puzzle - Search1", "Search1");
    // Redo changes the document, which must put the star on the child's caption and on the main
    // one.
    frame->RouteCommand(Cmd::Redo);
    expectCaptions("changed", "Puzzle - Search1*", "Search1*");

    ASSERT_NE(app->OpenDocumentFile(quick), nullptr);
    CMDIChildWnd* quickFrame = frame->ActiveFrame();
    expectCaptions("opened", "Puzzle - quick.xwd", "quick.xwd");

    // Qt has a form of its own for the main caption while a child is maximised; the text expected
    // here is the same as before maximising.
    quickFrame->showMaximized();
    expectCaptions("maximised", "Puzzle - quick.xwd", "quick.xwd");

    // The star belongs to the document: it must come back with the changed word search and go
    // again with the unchanged file.
    frame->ActivateFrame(searchFrame);
    expectCaptions("other activated while maximised", "Puzzle - Search1*", "Search1*");

    frame->ActivateFrame(quickFrame);
    expectCaptions("back again", "Puzzle - quick.xwd", "quick.xwd");

    FakePageDocument* second = New(1);
    ASSERT_NE(second, nullptr);
    expectCaptions("new crossword while maximised", "Puzzle - XWord1", "XWord1");

    frame->ActivateFrame(quickFrame);
    quickFrame->close();
    Flush();
    // Which child becomes active after the close is left open. It must only be another one, so the
    // expected captions are read from it instead of being written out.
    ASSERT_NE(frame->ActiveFrame(), nullptr);
    const QString active = frame->ActiveFrame()->GetDocument()->Title();
    EXPECT_NE(active, QStringLiteral("quick.xwd"));
    expectCaptions("maximised one closed", "Puzzle - " + Shown(frame->ActiveFrame()),
                   Shown(frame->ActiveFrame()));

    frame->ActiveFrame()->showNormal();
    expectCaptions("restored", "Puzzle - " + Shown(frame->ActiveFrame()), Shown(frame->ActiveFrame()));

    app->CloseAllDocuments();
    Flush();
    expectCaptions("all closed", "Puzzle", "");
}

TEST_F(KeysFixture, CloseKeysAndTheFileMenuCloseTheDocumentAskingToSaveFirst) {
    struct Case {
        const char* name;
        // A function for each way of closing, so that keys and menu go through the very same
        // checks.
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Ctrl+W", [this] { Press(Qt::Key_W, Qt::ControlModifier); }},
        {"Ctrl+F4", [this] { Press(Qt::Key_F4, Qt::ControlModifier); }},
        {"File > Close",
         [this] {
             // The menu is never opened on screen here, so its items are brought up to date by
             // hand before they are looked at. ASSERT_NE leaves only this lambda; after a failure
             // the test body goes on to its own checks.
             QMenu* file = TopMenu(frame->menuBar(), QStringLiteral("&File"));
             ASSERT_NE(file, nullptr);
             frame->UpdateMenu(file);
             for (QAction* a : file->actions()) {
                 // Items are found by the command number in their data, not by text or place, so
                 // the text can be checked separately.
                 if (a->data().toInt() == Cmd::FileClose) {
                     EXPECT_EQ(a->text(), QStringLiteral("&Close\tCtrl+W"));
                     EXPECT_TRUE(a->isEnabled());
                     // trigger() does nothing on a disabled action, which is why UpdateMenu has to
                     // come first.
                     a->trigger();
                 }
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app->CloseAllDocuments();
        Flush();
        FakePageDocument* doc = New(0);
        ASSERT_NE(doc, nullptr);
        app->NewWindow(doc); // a second window of the same document: Close closes both
        // Without a change there would be no question to ask.
        frame->RouteCommand(Cmd::Redo);
        ASSERT_TRUE(doc->IsModified());
        WarningLog warnings;

        // Cancel keeps the document and both its windows.
        prompter.Clear();
        prompter.Answer(MsgResult::Cancel);
        c.close();
        Flush();
        // The text is taken while the document is open. After the answer No the document may be
        // gone, so the checks there use this list and no longer touch doc.
        const QStringList question{QStringLiteral("Save changes to %1?").arg(doc->Title())};
        // One question for the document, although two windows show it.
        ASSERT_EQ(prompter.Messages(), question);
        EXPECT_EQ(app->Documents().size(), 1u);
        EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 2);

        // No closes it without saving, and every window with it.
        prompter.Clear();
        prompter.Answer(MsgResult::No);
        c.close();
        Flush();
        EXPECT_EQ(prompter.Messages(), question);
        EXPECT_TRUE(app->Documents().empty());
        EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
        for (const QString& w : warnings.messages)
            EXPECT_FALSE(w.contains(QStringLiteral("Ambiguous"))) << w.toStdString();
    }
    // Without a document there is nothing to close.
    EXPECT_FALSE(frame->RouteUpdate(Cmd::FileClose).enabled);
}

TEST_F(KeysFixture, DesktopKeysSaveAsAndExitBesideTheTableOnes) {
    FakePageDocument* doc = New(0);
    ASSERT_NE(doc, nullptr);
    // Leaves an unsaved change for Ctrl+Q to ask about further down. The save questions in between
    // get no scripted answer, so the document has to stay changed through them.
    frame->RouteCommand(Cmd::Redo);
    ASSERT_TRUE(doc->IsModified());
    WarningLog warnings;

    // Ctrl+Shift+S asks for the new name; Ctrl+S still saves (the untitled document asks as well).
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                                            Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        prompter.Clear();
        Press(Qt::Key_S, modifiers);
        ASSERT_EQ(prompter.AskedList().size(), 1);
        EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::SaveFile);
    }

    // Ctrl+Q is Exit: it asks about the unsaved puzzle, and Cancel keeps the window.
    prompter.Clear();
    prompter.Answer(MsgResult::Cancel);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(prompter.Messages(), QStringList{QStringLiteral("Save changes to %1?").arg(doc->Title())});
    EXPECT_TRUE(frame->isVisible());
    // A second try with the other answer: No lets the exit go on, and the frame is then hidden.
    prompter.Clear();
    prompter.Answer(MsgResult::No);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(frame->isVisible());
    for (const QString& w : warnings.messages)
        EXPECT_FALSE(w.contains(QStringLiteral("Ambiguous"))) << w.toStdString();
}

TEST_F(KeysFixture, UndoAndReapplyFromTheKeysAndTheEditMenu) {
    FakePageDocument* doc = New(0);
    ASSERT_NE(doc, nullptr);
    QMenu* edit = TopMenu(frame->menuBar(), QStringLiteral("&Edit"));
    ASSERT_NE(edit, nullptr);
    // Guards the three indexed reads below.
    ASSERT_GE(edit->actions().size(), 3);
    EXPECT_EQ(edit->actions()[0]->text(), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_EQ(edit->actions()[1]->text(), QStringLiteral("Re&apply\tCtrl+Y"));
    EXPECT_TRUE(edit->actions()[2]->isSeparator());
    // Copy and Paste follow, as their keys do.
    ASSERT_NE(MenuAction(edit, Cmd::EditCopy), nullptr);
    ASSERT_NE(MenuAction(edit, Cmd::EditPaste), nullptr);
    EXPECT_EQ(MenuAction(edit, Cmd::EditCopy)->text(), QStringLiteral("C&opy\tCtrl+C"));
    EXPECT_EQ(MenuAction(edit, Cmd::EditPaste)->text(), QStringLiteral("Pas&te\tCtrl+V"));
    // The enabled state of the items is only as fresh as the last UpdateMenu, so each look at it
    // comes after one. Nothing has been done yet, so both are off.
    frame->UpdateMenu(edit);
    EXPECT_FALSE(MenuAction(edit, Cmd::EditUndo)->isEnabled());
    EXPECT_FALSE(MenuAction(edit, Cmd::EditReapply)->isEnabled());

    // Builds a history of three steps as (value, Locked): (0,0) to (1,0) to (1,1) to (2,1). The
    // checks below walk back along it and forward again, using another key or the menu for each
    // step.
    frame->RouteCommand(Cmd::Redo);       // value 1, through the menu bar's command
    frame->RouteCommand(Cmd::LockLayout); // repaints nothing, still a change of its own
    frame->RouteCommand(Cmd::Redo);       // value 2
    frame->UpdateMenu(edit);
    EXPECT_TRUE(MenuAction(edit, Cmd::EditUndo)->isEnabled());

    WarningLog warnings;
    // Takes back the second Redo: value goes from 2 to 1 and the lock stays on.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc->value, 1);
    EXPECT_EQ(doc->Page().Locked, 1);
    // The other Undo key. Only the lock goes off while value stays 1, which shows that the lock
    // was a step of its own.
    Press(Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(doc->value, 1);
    EXPECT_EQ(doc->Page().Locked, 0);
    // The last step back, (1,0) to (0,0). The item is still enabled from the UpdateMenu above.
    MenuAction(edit, Cmd::EditUndo)->trigger();
    EXPECT_EQ(doc->value, 0);
    // Undoing every change brings back the unmodified state, in the document and in its window,
    // and leaves nothing more to undo.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(frame->ActiveFrame()->isWindowModified());
    EXPECT_FALSE(frame->RouteUpdate(Cmd::EditUndo).enabled);

    // Forward again from (0,0) to (1,0), so the document counts as changed once more.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc->value, 1);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(frame->ActiveFrame()->isWindowModified());
    // The other Reapply key puts the lock back on: (1,0) to (1,1).
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(doc->Page().Locked, 1);
    // At the last update nothing had been undone, so the Reapply item was off then; triggering it
    // without this call would do nothing.
    frame->UpdateMenu(edit);
    MenuAction(edit, Cmd::EditReapply)->trigger();
    EXPECT_EQ(doc->value, 2);
    EXPECT_FALSE(frame->RouteUpdate(Cmd::EditReapply).enabled);
    for (const QString& w : warnings.messages)
        EXPECT_FALSE(w.contains(QStringLiteral("Ambiguous"))) << w.toStdString();

    // Each document keeps its own history.
    FakePageDocument* other = New(1);
    // Undo is routed to the active document, and the new one has no history although the first
    // still has steps to undo.
    EXPECT_FALSE(frame->RouteUpdate(Cmd::EditUndo).enabled);
    frame->RouteCommand(Cmd::Layout);
    Press(Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Z takes back only the change to the active document; the first keeps the 2 that its
    // last Reapply gave it.
    EXPECT_EQ(other->value, 0);
    EXPECT_EQ(doc->value, 2);
}

TEST_F(KeysFixture, ZoomFromTheKeysTheViewMenuAndTheWheel) {
    New(0);
    CView* view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    QMenu* menu = TopMenu(frame->menuBar(), QStringLiteral("&View"));
    ASSERT_NE(menu, nullptr);
    // The zoom items are the last three of the menu, so they are indexed from the end, after the
    // size check.
    const QList<QAction*> items = menu->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_EQ(items[items.size() - 3]->text(), QStringLiteral("Zoom &In\tCtrl++"));
    EXPECT_EQ(items[items.size() - 2]->text(), QStringLiteral("Zoom &Out\tCtrl+-"));
    EXPECT_EQ(items[items.size() - 1]->text(), QStringLiteral("Actual Si&ze\tCtrl+0"));
    frame->UpdateMenu(menu);
    // At 100% there is no other size to go back from, so the item is off.
    EXPECT_FALSE(MenuAction(menu, Cmd::ZoomActual)->isEnabled());

    WarningLog warnings;
    // One key press and the zoom expected after it, in percent.
    struct Step {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    };
    // The order matters, as each step starts from the zoom the last one left: 100, 110, 125, 110,
    // 100, 90. The zoom moves along fixed levels, not by a fixed amount. Both plus and equals zoom
    // in.
    const Step steps[] = {
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 110},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 125},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 110},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 100},
        {"Ctrl+- again", Qt::Key_Minus, Qt::ControlModifier, 90},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Press(s.key, s.modifiers);
        EXPECT_EQ(view->Zoom(), s.zoom);
        // The page is drawn at the screen's resolution times the zoom, in whole numbers: 96 dots
        // per inch at 110% gives 105.
        EXPECT_EQ(view->PageDpiY(), view->viewport()->logicalDpiY() * s.zoom / 100);
    }
    EXPECT_EQ(frame->statusBar()->currentMessage(), QStringLiteral("Zoom 90%"));
    frame->UpdateMenu(menu);
    EXPECT_TRUE(MenuAction(menu, Cmd::ZoomActual)->isEnabled());
    // Goes back to 100, so the wheel steps below start from a known zoom.
    MenuAction(menu, Cmd::ZoomActual)->trigger();
    EXPECT_EQ(view->Zoom(), 100);

    // The wheel with Ctrl zooms about the mouse: the page point under it stays under it.
    const QPoint mouse(120, 90);
    // The page point under the mouse, taken before the zoom changes. Page coordinates grow with
    // the zoom, so a point at 120 is expected at 150 after going from 100% to 125%.
    const QPoint before = view->ClientToPage(mouse);
    // One notch of a wheel is 120 units, so 240 is two levels in: 100 to 110 to 125. The event
    // goes to the viewport, which is where a scroll area gets its wheel events.
    QWheelEvent in(QPointF(mouse), view->viewport()->mapToGlobal(QPointF(mouse)), QPoint(), QPoint(0, 240),
                   Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &in);
    EXPECT_EQ(view->Zoom(), 125); // two notches
    const QPoint after = view->ClientToPage(mouse);
    // One pixel of slack, since scroll positions and page points are whole numbers.
    EXPECT_NEAR(after.x(), before.x() * 125 / 100, 1);
    EXPECT_NEAR(after.y(), before.y() * 125 / 100, 1);
    // One notch the other way: 125 back to 110.
    QWheelEvent out(QPointF(mouse), view->mapToGlobal(QPointF(mouse)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &out);
    EXPECT_EQ(view->Zoom(), 110);
    // Without Ctrl the wheel scrolls.
    const int scrolled = view->verticalScrollBar()->value();
    QWheelEvent scroll(QPointF(mouse), view->mapToGlobal(QPointF(mouse)), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &scroll);
    EXPECT_EQ(view->Zoom(), 110);
    EXPECT_GT(view->verticalScrollBar()->value(), scrolled);

    // Every view has its own zoom, and new views start at the actual size.
    app->NewWindow(frame->ActiveDocument());
    // The new window is now the active one, so ActiveView() is its view, while view still points
    // at the first.
    EXPECT_EQ(frame->ActiveView()->Zoom(), 100);
    EXPECT_EQ(view->Zoom(), 110);
    for (const QString& w : warnings.messages)
        EXPECT_FALSE(w.contains(QStringLiteral("Ambiguous"))) << w.toStdString();
}

TEST_F(KeysFixture, ActualSizeAfterAZoomAboutTheMouseShowsThePageFromItsTopLeft) {
    New(0);
    CView* view = frame->ActiveView();
    ASSERT_NE(view, nullptr);
    // Close to the bottom right corner, so that keeping the point under the mouse in place pushes
    // both scroll bars well away from zero.
    const QPoint mouse(view->viewport()->width() - 20, view->viewport()->height() - 20);
    // Six notches in one event, taking the zoom from 100 to 250.
    QWheelEvent in(QPointF(mouse), view->viewport()->mapToGlobal(QPointF(mouse)), QPoint(),
                   QPoint(0, 6 * 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &in);
    ASSERT_EQ(view->Zoom(), 250);
    // If the page had not moved, the zeros expected below would prove nothing.
    ASSERT_GT(view->horizontalScrollBar()->value(), 0);
    ASSERT_GT(view->verticalScrollBar()->value(), 0);
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(view->Zoom(), 100);
    EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->ClientToPage(QPoint(0, 0)), QPoint(0, 0));
}

// Pure arithmetic on rectangles, so it needs no frame and no fixture.
TEST(ChildPlacementTest, CascadesInsideTheAreaAndStartsAgainAtTheCorner) {
    const QRect area(0, 0, 800, 600);
    struct Case {
        const char* name;
        // Where the child before this one stands; empty when there is none.
        std::optional<QRect> last;
        QSize wanted;
        QRect placed;
    };
    // The new child goes 24 right of and below the last and is cut at the area's edge: after
    // (100,50) it stands at (124,74) and keeps 800-124=676 by 600-74=526. If less than 240 by 180
    // is left, it starts again at the corner: 540+24=564 leaves only 236. A last child at y -30
    // would give -6, outside the area, so that starts again too.
    const Case cases[] = {
        {"first, small", std::nullopt, {300, 200}, {0, 0, 300, 200}},
        {"first, larger than the area", std::nullopt, {1200, 1500}, {0, 0, 800, 600}},
        {"after the last one", QRect(0, 0, 300, 200), {300, 200}, {24, 24, 300, 200}},
        {"cut to what is left", QRect(100, 50, 700, 550), {900, 1100}, {124, 74, 676, 526}},
        {"too little room left", QRect(540, 400, 260, 200), {300, 200}, {0, 0, 300, 200}},
        {"the last one dragged above the area", QRect(10, -30, 300, 200), {300, 200}, {0, 0, 300, 200}},
        {"no size asked for", std::nullopt, {0, 0}, {0, 0, 240, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChildPlacement::Next(area, c.last, c.wanted, 24), c.placed);
    }
    // An area smaller than the least size is filled.
    EXPECT_EQ(ChildPlacement::Next(QRect(0, 0, 200, 100), std::nullopt, {500, 500}, 24),
              QRect(0, 0, 200, 100));
}

TEST_F(ShellFixture, NewChildWindowsOpenInsideTheWorkspaceCascading) {
    // A set size gives four children room to cascade without starting again at the corner.
    frame->resize(900, 700);
    Settle();
    // Child windows are placed in the coordinates of the area's viewport, so its rect() can be
    // compared with their geometry directly.
    const QRect area = frame->MdiArea()->viewport()->rect();
    QRect previous;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Takes turns between the two kinds of document, so the cascade runs across both.
        ASSERT_NE(New(i % 2), nullptr);
        Settle();
        QMdiSubWindow* child = frame->MdiArea()->activeSubWindow();
        ASSERT_NE(child, nullptr);
        // The page asks for more than the area has; the window is cut to it, buttons and all.
        EXPECT_TRUE(area.contains(child->geometry())) << child->geometry().x() << "," << child->geometry().y()
                                                      << " " << child->width() << "x" << child->height();
        if (i > 0) {
            // The step is the height of a title bar in the style in use, so the caption of the
            // window beneath stays in sight. It is read from the style because the number differs
            // between styles.
            const int step = child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child);
            EXPECT_EQ(child->pos(), previous.topLeft() + QPoint(step, step));
        } else {
            EXPECT_EQ(child->pos(), QPoint(0, 0));
        }
        previous = child->geometry();
    }
}

TEST_F(KeysFixture, CtrlTabGoesToTheNextWindow) {
    New(0);
    New(1);
    // The window opened last is the active one; with two open, the next after it is the first
    // again.
    CMDIChildWnd* second = frame->ActiveFrame();
    Press(Qt::Key_Tab, Qt::ControlModifier);
    Settle();
    ASSERT_NE(frame->ActiveFrame(), nullptr);
    EXPECT_NE(frame->ActiveFrame(), second);
    // The raw title is compared here, so the place holder is still in it.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Puzzle - Search1[*]"));
}
