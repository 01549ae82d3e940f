// The windows of embedded objects, in the test process: the editor started as a container starts
// it, a scripted container on the other end of its connection, and every question answered from a
// script.
#include "embed/EmbedWindows.h"
#include "SocketContainer.h"
#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"
#include "app/SplashWindow.h"
#include "embed/EmbedServer.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "framework/DialogRunner.h"
#include "puzzle/ScriptedPrompter.h"
#include "puzzle/SocketPairConnection.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Replaces one step of the real application: the connection runs over a socket pair instead of the
// standard streams, so that container and server can share the test process.
class ServerApp : public CPuzzleApp {
public:
    using CPuzzleApp::CPuzzleApp;
    // Stays at -1 until ConnectEmbedding has run. A negative value afterwards means that there is
    // no connection, which the application learns from the false returned below.
    int containerEnd = -1;

protected:
    bool ConnectEmbedding(EmbedServer& server) override {
        containerEnd = ConnectToSocketPair(server);
        return containerEnd >= 0;
    }
};

class EmbedWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Dialogs that go through the runner are answered with Rejected at once, since nobody is
        // there to close them and the test would hang.
        SetDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
        app = std::make_unique<ServerApp>(dir.filePath("puzzle.INI"));
        ASSERT_EQ(app->InitInstance({"-Embedding"}), CPuzzleApp::Start::Run);
        // Has to come after InitInstance, because the container's end of the connection does not
        // exist before it.
        container.Attach(app->containerEnd);
    }
    // The container goes first, then the application, and objects waiting for deleteLater are
    // deleted by hand because no event loop runs here to do it. The dialog runner stays in place
    // until then, so that nothing going down can open a real dialog. The last lines reset state
    // that belongs to the whole process and would carry over into the next test.
    void TearDown() override {
        container.Close();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetDialogRunner({});
        SplashWindow::EnableSplashScreen(false);
        QGuiApplication::setQuitOnLastWindowClosed(true);
    }

    // Returns the new object's number. If the reply has none, the result is -1, the default of
    // Integer.
    int Create(const char* type) {
        const EmbedMessage made = container.Request("create", {{"type", type}, {"format", "png"}});
        EXPECT_TRUE(made.header.value("ok").toBool()) << made.String("message").toStdString();
        return int(made.Integer("object"));
    }
    // Opens the object in the editor's window; its document.
    PrintableDocument* Open(int object) {
        // Expects the opened object to be the one document in the application, so a test that
        // opens several in turn must have closed the one before.
        const EmbedMessage opened = container.Request("open", {{"object", object}});
        EXPECT_TRUE(opened.header.value("ok").toBool()) << opened.String("message").toStdString();
        EXPECT_EQ(app->Documents().size(), 1u);
        return app->Documents().empty() ? nullptr : app->Documents().front();
    }
    CMDIFrameWnd& Main() { return *app->MainFrame(); }
    // A message without an extent gives 0 by 0, because missing JSON values read as 0.
    QSize Extent(const EmbedMessage& m) {
        const QJsonObject e = m.header.value("extent").toObject();
        return QSize(e.value("width").toInt(), e.value("height").toInt());
    }
    // Finds the menu by its text, ampersand included, and lists the command numbers of its entries
    // in order. Entries without a number appear as 0, and the list is empty if there is no File
    // menu.
    QList<int> FileMenuCommands() {
        for (QAction* top : Main().menuBar()->actions()) {
            if (top->text() == "&File" && top->menu()) {
                QList<int> ids;
                for (QAction* a : top->menu()->actions())
                    ids << a->data().toInt();
                return ids;
            }
        }
        return {};
    }

    QTemporaryDir dir;
    // Members are destroyed from the last to the first, so the prompter and the directory with the
    // INI file are still there when the application goes.
    ScriptedPrompter prompter;
    std::unique_ptr<ServerApp> app;
    SocketContainer container;
};
} // namespace

TEST_F(EmbedWindowsTest, AnOpenedObjectHasTheEmbeddedMenuAndItsUpdateSendsTheState) {
    struct Case {
        const char* type;
        int menu;
    };
    for (const Case& c : {Case{"BramblyWordSearch", 5}, Case{"BramblyCrossword", 156}}) {
        SCOPED_TRACE(c.type);
        const int id = Create(c.type);
        EXPECT_FALSE(Main().isVisible()); // hidden until an object opens
        PrintableDocument* doc = Open(id);
        ASSERT_NE(doc, nullptr);
        EXPECT_TRUE(Main().isVisible());
        EXPECT_EQ(Main().MenuId(), c.menu);
        const QList<int> file = FileMenuCommands();
        EXPECT_TRUE(file.contains(Cmd::FileUpdate));
        EXPECT_TRUE(file.contains(Cmd::FileSaveCopyAs));
        EXPECT_FALSE(file.contains(Cmd::FileSave));

        Main().RouteCommand(Cmd::ShowGrid);
        const auto changed = container.WaitForEvent("changed", id);
        ASSERT_TRUE(changed.has_value());
        // WaitForEvent has taken the change out of the list. An empty list therefore means that
        // the command sent this one event and that nothing is saved before Update is chosen.
        EXPECT_TRUE(container.events.empty());
        Main().RouteCommand(Cmd::FileUpdate);
        const auto saved = container.WaitForEvent("saved", id);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->Part("native"), doc->WriteContents());
        // Ctrl+S is Update in the embedded keys.
        Main().RouteCommand(Cmd::ShowGrid);
        // The grid was switched a second time because the Update above left nothing to send.
        // FileSave is missing from the menu, as checked before, but the command still works and
        // does what Update does.
        ASSERT_TRUE(container.WaitForEvent("changed", id).has_value());
        Main().RouteCommand(Cmd::FileSave);
        ASSERT_TRUE(container.WaitForEvent("saved", id).has_value());
        EXPECT_TRUE(prompter.Messages().isEmpty());

        // Nothing left to update: the window closes without a question, and the main window hides.
        for (CMDIChildWnd* frame : app->FramesOf(doc))
            frame->close();
        ASSERT_TRUE(container.WaitForEvent("closed", id).has_value());
        EXPECT_TRUE(prompter.Messages().isEmpty());
        EXPECT_FALSE(Main().isVisible());
        // Closing the window ended the editing and not the object. The object lives until the
        // container closes it, which is why this request still succeeds.
        EXPECT_TRUE(container.Request("close", {{"object", id}}).header.value("ok").toBool());
    }
}

TEST_F(EmbedWindowsTest, ClosingAChangedWindowAsksWhetherToUpdateTheContainer) {
    for (MsgResult answer : {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}) {
        SCOPED_TRACE(int(answer));
        // The same prompter serves all three rounds, so the questions of the round before have to
        // go first.
        prompter.Clear();
        const EmbedMessage made =
            container.Request("create", {{"type", "BramblyWordSearch"}, {"title", "Pond"}});
        const int id = int(made.Integer("object"));
        // A word list, so that hiding it changes the page's height.
        const QByteArray withWords = [] {
            ScriptedPrompter quiet;
            CPuzzleDoc doc;
            doc.OnNewDocument(false);
            // The document is built outside the server, and its bytes are kept to be compared with
            // what comes back after the answer No.
            doc.SetWords({"FROG", "NEWT"});
            doc.PlaceWords();
            return doc.WriteContents();
        }();
        container.Request("close", {{"object", id}});
        const EmbedMessage loaded = container.Request(
            "load", {{"type", "BramblyWordSearch"}, {"title", "Pond"}}, {{"native", withWords}});
        const int object = int(loaded.Integer("object"));
        const QSize before = Extent(loaded);
        PrintableDocument* doc = Open(object);
        ASSERT_NE(doc, nullptr);
        Main().RouteCommand(Cmd::ShowClues);
        const auto changed = container.WaitForEvent("changed", object);
        ASSERT_TRUE(changed.has_value());
        // The later checks depend on this. If the height had not changed, the updated state and
        // the container's copy would have the same extent, and the answers Yes and No could not be
        // told apart.
        ASSERT_LT(Extent(*changed).height(), before.height());

        // The answer is laid ready beforehand, because the question is asked while close runs.
        prompter.Answer(answer);
        CMDIChildWnd* frame = app->FramesOf(doc).front();
        frame->close();
        // Gives events that are on their way time to arrive. Without it the empty list expected
        // after Cancel would prove nothing.
        container.Run(50);
        EXPECT_EQ(prompter.Messages(), QStringList{"Update Pond before proceeding?"});
        if (answer == MsgResult::Cancel) {
            EXPECT_EQ(app->FramesOf(doc).size(), 1u);
            EXPECT_TRUE(container.events.empty());
            // Cancel has left the window open with its change. It is closed here without a second
            // question, because the next round expects a single open document.
            app->FramesOf(doc).front()->CloseQuietly();
            ASSERT_TRUE(container.WaitForEvent("closed", object).has_value());
        } else if (answer == MsgResult::Yes) {
            const auto saved = container.WaitForEvent("saved", object);
            ASSERT_TRUE(saved.has_value());
            EXPECT_EQ(Extent(*saved), Extent(*changed));
            ASSERT_TRUE(container.WaitForEvent("closed", object).has_value());
            // After Yes the server's object keeps the new state, and asking for the extent gives
            // the shorter page.
            EXPECT_EQ(Extent(container.Request("extent", {{"object", object}})), Extent(*changed));
        } else {
            // The container's copy stands: its picture comes back before the window is reported closed.
            const auto back = container.WaitForEvent("changed", object);
            ASSERT_TRUE(back.has_value());
            EXPECT_EQ(Extent(*back), before);
            // The document goes back to exactly the bytes that were loaded, not just to a page of
            // the same size.
            EXPECT_EQ(back->Part("native"), withWords);
            ASSERT_TRUE(container.WaitForEvent("closed", object).has_value());
            EXPECT_EQ(Extent(container.Request("extent", {{"object", object}})), before);
        }
        // The container declines the data with save set to false, and leftover events are dropped,
        // so that the next round starts with an empty list.
        container.Request("close", {{"object", object}, {"save", false}});
        container.events.clear();
    }
}

TEST_F(EmbedWindowsTest, SaveCopyAsWritesAFileAndTheObjectStaysTheContainers) {
    const int id = Create("BramblyCrossword");
    PrintableDocument* doc = Open(id);
    ASSERT_NE(doc, nullptr);
    const QString title = doc->Title();
    const QString path = dir.filePath("copy.xwd");
    // The file name is laid ready before the command, which asks for it while it runs.
    prompter.AnswerFile(path);
    Main().RouteCommand(Cmd::FileSaveCopyAs);
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].text, "Save Copy As");
    const CompoundFile::ReadResult file = CompoundFile::ReadContents(path);
    ASSERT_EQ(file.status, CompoundFile::ReadStatus::Ok);
    EXPECT_EQ(file.contents, doc->WriteContents());
    // Title and path are as before and the embedded menu is still up: the copy is a file on the
    // side, and the document has not become that file's document.
    EXPECT_EQ(doc->Title(), title);
    EXPECT_TRUE(doc->PathName().isEmpty());
    EXPECT_EQ(Main().MenuId(), 156);
    EXPECT_TRUE(container.events.empty()); // nothing went to the container
}

TEST_F(EmbedWindowsTest, AnUnreachableContainerIsNeverTakenForUpdated) {
    const int id = Create("BramblyWordSearch");
    PrintableDocument* doc = Open(id);
    ASSERT_NE(doc, nullptr);
    Main().RouteCommand(Cmd::Redo);
    ASSERT_TRUE(container.WaitForEvent("changed", id).has_value());
    // Set up before the connection closes, so that a signal sent too early would be caught too.
    QSignalSpy finished(app->EmbeddedWindows(), &EmbedWindows::Finished);

    container.Close();
    // Lets the application notice the closed connection before its state is looked at.
    container.Run(100);
    // The window stays so that the work can still be saved as a copy.
    EXPECT_EQ(app->FramesOf(doc).size(), 1u);
    EXPECT_TRUE(finished.isEmpty());
    Main().RouteCommand(Cmd::FileUpdate);
    EXPECT_EQ(prompter.Messages(), QStringList{"Could not update client."});

    prompter.Clear();
    // Yes asks for an update that cannot be delivered. The failure is reported after the question,
    // and the window must stay open, or the work would be lost although the user chose to keep it.
    prompter.Answer(MsgResult::Yes);
    app->FramesOf(doc).front()->close();
    EXPECT_EQ(prompter.Messages(),
              (QStringList{"Update Search1 before proceeding?", "Could not update client."}));
    ASSERT_EQ(app->FramesOf(doc).size(), 1u);

    prompter.Clear();
    // No gives the change up, so there is nothing to deliver and the window may close. With the
    // last document gone Finished is sent, once, and not already when the container went away.
    prompter.Answer(MsgResult::No);
    app->FramesOf(doc).front()->close();
    container.Run(50);
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_EQ(finished.size(), 1); // nothing is left to serve
}

TEST_F(EmbedWindowsTest, ACopiedPageOpensAsANewDocumentWhenPasted) {
    const int id = Create("BramblyWordSearch");
    Open(id);
    Main().RouteCommand(Cmd::Redo);
    ASSERT_TRUE(container.WaitForEvent("changed", id).has_value());
    PrintableDocument* embedded = app->Documents().front();
    // The page goes to the clipboard in two forms: the document itself, from which Paste makes a
    // new one, and a picture for other programs.
    Main().RouteCommand(Cmd::EditCopy);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat("application/x-brambly-wordsearch"));
    EXPECT_TRUE(data->hasFormat("image/png"));

    // Paste is enabled while the clipboard holds a page, and is off again once it has been cleared
    // at the end of the test.
    ASSERT_TRUE(Main().RouteUpdate(Cmd::EditPaste).enabled);
    Main().RouteCommand(Cmd::EditPaste);
    ASSERT_EQ(app->Documents().size(), 2u);
    PrintableDocument* pasted = app->Documents().back();
    EXPECT_FALSE(pasted->IsEmbedded());
    EXPECT_TRUE(pasted->IsModified()); // in no file yet
    EXPECT_EQ(pasted->WriteContents(), embedded->WriteContents());
    // An embedded word search has menu 5. The pasted page is an ordinary document, so the main
    // window shows menu 129 for it.
    EXPECT_EQ(Main().MenuId(), 129);
    // The clipboard outlives this test, so clearing it also keeps the page from later tests.
    QGuiApplication::clipboard()->clear();
    EXPECT_FALSE(Main().RouteUpdate(Cmd::EditPaste).enabled);
}

TEST_F(EmbedWindowsTest, InPlaceActivationNeedsTheX11WindowSystem) {
    const int id = Create("BramblyWordSearch");
    const EmbedMessage refused = container.Request(
        "activate", {{"object", id},
                     {"window", 12345},
                     {"rect", QJsonObject{{"x", 0}, {"y", 0}, {"width", 50}, {"height", 50}}}});
    EXPECT_FALSE(refused.header.value("ok").toBool());
    EXPECT_EQ(refused.String("error"), "failed");
    EXPECT_EQ(refused.String("message"), "In-place activation needs the X11 window system.");
    // The refused activation leaves the object inactive, so asking for its menu is an error of
    // state and not of the object's number.
    EXPECT_EQ(container.Request("menu", {{"object", id}}).String("error"), "state");
}

TEST_F(EmbedWindowsTest, NothingGoesFromUnderAnOpenDialog) {
    const int id = Create("BramblyCrossword");
    Open(id);
    QDialog dialog(&Main());
    dialog.setModal(true);
    // Shown and not executed: exec would wait here for an answer, and the requests below could not
    // be sent.
    dialog.show();
    // The refusals below count for something just when Qt really takes this dialog as the active
    // modal one.
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
    for (const char* request : {"close", "quit"}) {
        const EmbedMessage refused = container.Request(request, {{"object", id}});
        EXPECT_EQ(refused.String("error"), "busy") << request;
    }
    EXPECT_EQ(app->Documents().size(), 1u);
    dialog.close();
    // The same request that was refused as busy now succeeds, so the refusal was temporary and did
    // the object no harm.
    EXPECT_TRUE(container.Request("close", {{"object", id}}).header.value("ok").toBool());
    container.Run(20);
    // Deletions put off with deleteLater have to be carried out before the list of documents is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->Documents().empty());
}
