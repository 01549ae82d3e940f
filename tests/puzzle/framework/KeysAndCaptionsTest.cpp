// The main window's keys in every state of its menus, and its captions as the active child changes.
#include "ShellFixture.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// Collects the warnings Qt prints while it lives (an ambiguous key is only ever reported so).
class WarningLog {
public:
    // The pointer is set before the handler is installed, so that the first message already has
    // somewhere to go. The earlier handler is kept for the destructor to put back.
    WarningLog() {
        log_ = this;
        previous_ = qInstallMessageHandler(&WarningLog::Handle);
    }
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        log_ = nullptr;
    }
    QStringList messages;

private:
    // Messages are only collected, not passed on to the earlier handler, so they are not printed
    // while the log lives.
    static void Handle(QtMsgType, const QMessageLogContext&, const QString& text) {
        if (log_)
            log_->messages << text;
    }
    // Qt's message handler is a plain function without user data, so it finds the log through this
    // static pointer. Only one WarningLog may live at a time.
    static inline WarningLog* log_ = nullptr;
    QtMessageHandler previous_ = nullptr;
};

// What the window system shows for a caption set with the "[*]" place holder.
QString Shown(const QWidget* w) {
    // The caption "Search1[*]" becomes "Search1*" when the window is modified and "Search1" when
    // it is not.
    QString title = w->windowTitle();
    title.replace(QStringLiteral("[*]"), w->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

void Settle() {
    // Handling one event can post others, so several passes are made.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

class KeysFixture : public ShellFixture {
protected:
    void SetUp() override {
        // The base class has to run first, since the frame used below comes from it.
        ShellFixture::SetUp();
        frame->activateWindow();
        // Shortcuts and keyboard focus depend on the window being active, so no key is sent before
        // it is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    }
    // Alt+H opens the Help menu; Escape closes it (and a second Escape leaves the menu bar).
    void OpenAndCloseAMenu(int escapes) {
        QTest::keyClick(frame, Qt::Key_H, Qt::AltModifier);
        Settle();
        for (int i = 0; i < escapes; ++i) {
            // The target is looked up again for each Escape, because the first one may close the
            // popup and move the focus. An open popup comes first, then the focused widget, then
            // the frame.
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : frame;
            QTest::keyClick(target, Qt::Key_Escape);
            Settle();
        }
    }
    // Sends key to whatever has the focus now, as the keyboard does.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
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
        // Documents from the previous case are removed, so that each case starts from the number
        // of documents it names.
        app->CloseAllDocuments();
        Flush();
        Settle();
        if (c.documents > 0) {
            ASSERT_NE(New(0), nullptr);
        }
        frame->activateWindow();
        // Created before the menu opens and destroyed at the end of the turn, so the log covers
        // the menu and both shortcuts of one case only.
        WarningLog warnings;
        OpenAndCloseAMenu(c.escapes);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);

        prompter.Clear();
        prompter.AnswerChoice(-1);
        Press(Qt::Key_N, Qt::ControlModifier);
        // Qt does not trigger an action whose key is ambiguous, so exactly one question shows that
        // Ctrl+N reached a single action. The -1 answer makes it end without a new document.
        ASSERT_EQ(prompter.AskedList().size(), 1);
        EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::Choose);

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
        // The file is written by a document that the application never held, so quick.xwd exists
        // while the window still starts with nothing open.
        FakePageDocument maker(CPageDocument::Kind::Crossword);
        ASSERT_TRUE(maker.OnSaveDocument(quick));
    }
    // Checks both captions after pending events have run. An empty child caption stands for having
    // no active child.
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
    frame->RouteCommand(Cmd::Redo);
    expectCaptions("changed", "Puzzle - Search1*", "Search1*");

    ASSERT_NE(app->OpenDocumentFile(quick), nullptr);
    CMDIChildWnd* quickFrame = frame->ActiveFrame();
    expectCaptions("opened", "Puzzle - quick.xwd", "quick.xwd");

    // Qt can add a maximised child's title to the main window's by itself; the name must still
    // appear there only once.
    quickFrame->showMaximized();
    expectCaptions("maximised", "Puzzle - quick.xwd", "quick.xwd");

    frame->ActivateFrame(searchFrame);
    expectCaptions("other activated while maximised", "Puzzle - Search1*", "Search1*");

    frame->ActivateFrame(quickFrame);
    expectCaptions("back again", "Puzzle - quick.xwd", "quick.xwd");

    FakePageDocument* second = New(1);
    ASSERT_NE(second, nullptr);
    expectCaptions("new crossword while maximised", "Puzzle - XWord1", "XWord1");

    // XWord1 is active at this point, so quick.xwd is brought forward first: the case wanted is
    // closing the active, maximised child.
    frame->ActivateFrame(quickFrame);
    quickFrame->close();
    Flush();
    ASSERT_NE(frame->ActiveFrame(), nullptr);
    // Which of the two remaining children becomes active is left open. The expected captions are
    // therefore built from the active one, and only the closed document is ruled out.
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
