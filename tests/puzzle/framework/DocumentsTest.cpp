/*
 * Drives the framework's document handling through a real application and main frame: creating,
 * titling, saving, closing, opening, recent files and tool tips. The fixture supplies app, frame
 * and prompter; answers are queued on the prompter before an action, and the questions it recorded
 * are checked afterwards. The documents are FakePageDocuments, chosen by template index: 0 is a
 * word search, 1 a crossword. Tests that look at a second step clear the prompter first, so that
 * old questions are not counted again, and call Flush after closing where the closed documents
 * must really be gone.
 */
#include "ShellFixture.h"

#include "files/OddFiles.h"
#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "framework/IniFile.h"

#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QTextDocument>
#include <QUrl>

TEST_F(ShellFixture, NewAsksForTheTypeWithBothNamesInOrder) {
    // Queues -1 as the choice, which stands for no type picked: FileNew then returns null, and
    // neither a document nor a window may appear.
    prompter.AnswerChoice(-1);
    EXPECT_EQ(app->FileNew(), nullptr);
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].kind, ScriptedPrompter::Asked::Kind::Choose);
    EXPECT_EQ(prompter.AskedList()[0].items, (QStringList{"Word Search", "Crossword"}));
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());

    FakePageDocument* doc = New(1);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->DocKind(), CPageDocument::Kind::Crossword);
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 1);
}

TEST_F(ShellFixture, UntitledDocumentsAreNumberedPerType) {
    EXPECT_EQ(New(0)->Title(), QStringLiteral("Search1"));
    EXPECT_EQ(New(1)->Title(), QStringLiteral("XWord1"));
    // The second word search is Search2, not Search3, because the crossword made in between counts
    // separately.
    EXPECT_EQ(New(0)->Title(), QStringLiteral("Search2"));
    // A new document that fails (its wizard was cancelled) leaves no window, no message and does
    // not use up a number.
    FakePageDocument::nextNewSucceeds = false;
    prompter.Clear();
    EXPECT_EQ(New(1), nullptr);
    EXPECT_EQ(prompter.Messages(), QStringList());
    EXPECT_EQ(app->Documents().size(), 3u);
    EXPECT_EQ(frame->MdiArea()->subWindowList().size(), 3);
    // The flag is static and stays false until it is set back, so the next New needs this line to
    // succeed.
    FakePageDocument::nextNewSucceeds = true;
    EXPECT_EQ(New(1)->Title(), QStringLiteral("XWord2"));
}

TEST_F(ShellFixture, CaptionShowsTheModifiedFlag) {
    FakePageDocument* doc = New(0);
    CMDIChildWnd* child = frame->ActiveFrame();
    // The [*] is Qt's placeholder: it stays in the title string, and the asterisk is displayed
    // only while windowModified is set. That is why the flag is checked separately from the text.
    EXPECT_EQ(child->windowTitle(), QStringLiteral("Search1[*]"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Puzzle - Search1[*]"));
    EXPECT_FALSE(child->isWindowModified());
    // For a word search the fake document binds Redo to an edit that raises its value and sets the
    // modified flag, so one routed command is enough to change it.
    frame->RouteCommand(Cmd::Redo);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(child->isWindowModified());
    EXPECT_TRUE(frame->isWindowModified());
}

TEST_F(ShellFixture, APastedOrImportedPuzzleStaysUnsavedThroughCommandsThatChangeNothing) {
    FakePageDocument source(CPageDocument::Kind::WordSearch);
    source.value = 3;
    PrintableDocument* pasted = app->NewDocumentFrom(0, source.WriteContents());
    ASSERT_NE(pasted, nullptr);

    // This adds a third template, a crossword type that also accepts .ipuz, so the import runs
    // through OpenDocumentFile like any other open.
    CDocTemplate importing = FakeTemplate(CPageDocument::Kind::Crossword);
    importing.importExtensions = QStringList{QStringLiteral(".ipuz")};
    importing.importDocument = [](PrintableDocument& doc, const QString&) {
        // Only the value is set here, not the modified flag, so the flag expected below has to
        // come from the code that runs the import.
        static_cast<FakePageDocument&>(doc).value = 7;
        return true;
    };
    app->AddDocTemplate(importing);
    // An empty file is enough, as the importer above ignores the path it is given.
    QFile other(Path("other.ipuz"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    PrintableDocument* imported = app->OpenDocumentFile(Path("other.ipuz"));
    ASSERT_NE(imported, nullptr);

    // No file holds either yet: commands that change nothing leave them to be saved.
    for (PrintableDocument* doc : {pasted, imported}) {
        // Commands are routed by way of the active window, so each document's frame is activated
        // before its turn.
        frame->ActivateFrame(app->FramesOf(doc).front());
        EXPECT_TRUE(doc->IsModified());
        frame->RouteCommand(Cmd::ViewToolbar);
        frame->RouteCommand(Cmd::ViewToolbar);
        doc->UpdateAllViews();
        EXPECT_TRUE(doc->IsModified());
    }
}

TEST_F(ShellFixture, ClosingTheLastViewOfAChangedDocumentAsks) {
    struct Case {
        const char* name;
        MsgResult answer;
        bool closed;
        bool saved;
    };
    // Yes saves and closes, No closes without a file, and Cancel leaves the document open and
    // nothing on disk.
    const Case cases[] = {{"yes", MsgResult::Yes, true, true},
                          {"no", MsgResult::No, true, false},
                          {"cancel", MsgResult::Cancel, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePageDocument* doc = New(0);
        doc->value = 7;
        doc->SetModifiedFlag();
        // The title is read now because each pass makes another untitled document, and because the
        // document may be gone once its window closes.
        const QString title = doc->Title();
        const QString target = Path(c.name); // no extension: the type's is added
        prompter.Clear();
        prompter.Answer(c.answer);
        // An untitled document has no path yet, so Yes leads to a second question, for the file
        // name. The other answers never get that far.
        if (c.answer == MsgResult::Yes)
            prompter.AnswerFile(target);
        frame->ActiveFrame()->close();
        ASSERT_GE(prompter.AskedList().size(), 1);
        EXPECT_EQ(prompter.AskedList()[0].text, QStringLiteral("Save changes to %1?").arg(title));
        EXPECT_EQ(prompter.AskedList()[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(frame->MdiArea()->subWindowList().isEmpty(), c.closed);
        EXPECT_EQ(app->Documents().empty(), c.closed);
        EXPECT_EQ(QFile::exists(target + ".pzl"), c.saved);
        if (c.saved) {
            // Entry 0 is the save question, entry 1 the file dialog that followed it.
            const FileRequest& r = prompter.AskedList()[1].request;
            EXPECT_EQ(r.filters, (QStringList{"Word Search Puzzles (*.pzl)", "All Files (*.*)"}));
            EXPECT_EQ(r.defaultSuffix, QStringLiteral("pzl"));
            const auto read = CompoundFile::ReadContents(target + ".pzl");
            EXPECT_EQ(read.status, CompoundFile::ReadStatus::Ok);
        }
        // After Cancel the document is still open, so it is closed here to let the next pass start
        // with none.
        app->CloseAllDocuments();
        Flush();
    }
}

TEST_F(ShellFixture, OnlyTheLastViewAsksAndNewWindowSharesTheDocument) {
    FakePageDocument* doc = New(0);
    ASSERT_TRUE(frame->RouteCommand(Cmd::WindowNew));
    ASSERT_EQ(app->FramesOf(doc).size(), 2u);
    EXPECT_EQ(app->FramesOf(doc)[0]->windowTitle(), QStringLiteral("Search1:1[*]"));
    EXPECT_EQ(app->FramesOf(doc)[1]->windowTitle(), QStringLiteral("Search1:2[*]"));
    doc->SetModifiedFlag();
    prompter.Clear();
    app->FramesOf(doc)[1]->close();
    // The first window still shows the changed document, so closing the second loses nothing and
    // must not ask.
    EXPECT_TRUE(prompter.AskedList().isEmpty());
    ASSERT_EQ(app->FramesOf(doc).size(), 1u);
    // The :1 suffix is there only while several windows share the document; with one left the
    // title is plain again.
    EXPECT_EQ(app->FramesOf(doc)[0]->windowTitle(), QStringLiteral("Search1[*]"));
}

TEST_F(ShellFixture, ExitAsksForEveryChangedDocumentAndCancelStops) {
    FakePageDocument* first = New(0);
    FakePageDocument* second = New(1);
    first->SetModifiedFlag();
    second->SetModifiedFlag();
    // The answers are used in order: No for Search1, then Cancel for XWord1.
    prompter.Answer(MsgResult::No).Answer(MsgResult::Cancel);
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(prompter.Messages(), (QStringList{"Save changes to Search1?", "Save changes to XWord1?"}));
    // Answering No to the first question must not discard that document yet: the later Cancel
    // keeps both open.
    EXPECT_EQ(app->Documents().size(), 2u);
    EXPECT_TRUE(frame->isVisible());

    prompter.Clear();
    prompter.Answer(MsgResult::No).Answer(MsgResult::No);
    app->OnCommand(Cmd::AppExit);
    EXPECT_EQ(prompter.Messages().size(), 2);
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(ShellFixture, OpenChoosesTheTypeByExtensionAndReusesAnOpenWindow) {
    FakePageDocument* made = New(1);
    made->value = 42;
    prompter.AnswerFile(Path("grid.xwd"));
    ASSERT_TRUE(app->SaveDocumentAs(*made));
    // With the document closed, the next open has to read 42 back from the file and cannot simply
    // find an open window.
    app->CloseAllDocuments();
    Flush();
    ASSERT_TRUE(app->Documents().empty());

    prompter.Clear();
    prompter.AnswerFile(Path("grid.xwd"));
    app->FileOpen();
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].request.filters,
              (QStringList{"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)", "All Files (*.*)"}));
    ASSERT_EQ(app->Documents().size(), 1u);
    auto* opened = static_cast<FakePageDocument*>(app->Documents()[0]);
    EXPECT_EQ(opened->DocKind(), CPageDocument::Kind::Crossword);
    EXPECT_EQ(opened->value, 42);
    EXPECT_EQ(opened->Title(), QStringLiteral("grid.xwd"));
    // 130 is the crossword template's resource id, so the frame's menu has followed the active
    // document's type.
    EXPECT_EQ(frame->MenuId(), 130);

    // Another document takes over as the active one, so the checks below show that opening the
    // same path again brings the existing window forward and adds no third document.
    New(0);
    EXPECT_EQ(app->OpenDocumentFile(Path("grid.xwd")), opened);
    EXPECT_EQ(app->Documents().size(), 2u);
    EXPECT_EQ(frame->ActiveDocument(), opened);
}

TEST_F(ShellFixture, FilesThatCannotBeReadOpenNoWindow) {
    QFile junk(Path("junk.pzl"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("this is not a compound file");
    junk.close();
    EXPECT_EQ(app->OpenDocumentFile(Path("junk.pzl")), nullptr);
    EXPECT_EQ(prompter.Messages(), QStringList{"Unexpected file format."});

    prompter.Clear();
    EXPECT_EQ(app->OpenDocumentFile(Path("missing.xwd")), nullptr);
    // A missing file gets a different message from one whose contents are wrong.
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith(QStringLiteral("Cannot open ")));
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
}

// Only regular files of a sane size are read: a FIFO, a link to /dev/zero and a huge file are
// refused without waiting and without reading them into memory, by every way a file comes in.
TEST_F(ShellFixture, SpecialFilesAreRefusedWithoutWaiting) {
    FakePageDocument* made = New(0);
    prompter.AnswerFile(Path("real.pzl"));
    ASSERT_TRUE(app->SaveDocumentAs(*made));
    app->CloseAllDocuments();
    Flush();
    QFile real(Path("real.pzl"));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    // The huge file is made from a real document's bytes and is one byte over the limit, so its
    // size is what rules it out.
    ASSERT_TRUE(OddFiles::MakeSparse(Path("huge.pzl"), real.readAll(), CompoundFile::MaxFileBytes + 1));
    ASSERT_TRUE(OddFiles::MakeFifo(Path("fifo.pzl")));
    ASSERT_TRUE(OddFiles::LinkToZero(Path("zero.xwd")));
    const QStringList special{Path("fifo.pzl"), Path("zero.xwd"), Path("huge.pzl")};
    for (const QString& path : special) {
        SCOPED_TRACE(path.toStdString());
        CompoundFile::ReadResult read;
        ASSERT_TRUE(OddFiles::ReturnsWithoutWaiting(Path("fifo.pzl"),
                                                        [&] { read = CompoundFile::ReadContents(path); }));
        EXPECT_EQ(read.status, CompoundFile::ReadStatus::Refused);
        EXPECT_TRUE(read.contents.isEmpty());
        prompter.Clear();
        EXPECT_EQ(app->OpenDocumentFile(path), nullptr);
        EXPECT_EQ(prompter.Messages(), QStringList{"Unexpected file format."});
    }
    // From the recent-file list (which then drops them) and dropped on the window.
    for (const QString& path : special)
        app->RecentFiles().Add(path);
    // Each Add puts its path on top, giving huge, zero, fifo, real. Every failed open drops the
    // top entry and the next moves up, so running the first entry three times leaves only
    // real.pzl.
    for (int i = 0; i < 3; ++i)
        app->OnCommand(Cmd::FileMru1);
    EXPECT_EQ(app->RecentFiles().Files(), QStringList{Path("real.pzl")});
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : special)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_NE(app->OpenDocumentFile(Path("real.pzl")), nullptr) << "a real document still opens";
}

TEST_F(ShellFixture, RecentFilesAreKeptInTheSettingsFile) {
    for (const char* name : {"a.pzl", "b.pzl", "c.xwd", "d.pzl", "e.xwd"}) {
        // The type must match the extension the file is saved under: 1 for .xwd, 0 for .pzl.
        FakePageDocument* doc = New(QByteArray(name).endsWith(".xwd") ? 1 : 0);
        prompter.AnswerFile(Path(name));
        ASSERT_TRUE(app->SaveDocumentAs(*doc));
    }
    const IniFile ini(ProfilePath());
    // Five saves go into a list of four, newest first: e, d, c, b. The oldest, a.pzl, has fallen
    // off.
    EXPECT_EQ(ini.GetString("Recent File List", "File1"), Path("e.xwd"));
    EXPECT_EQ(ini.GetString("Recent File List", "File4"), Path("b.pzl"));
    EXPECT_FALSE(ini.HasEntry("Recent File List", "File5"));
    QFile raw(ProfilePath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("[Recent File List]\nFile1="));

    app->CloseAllDocuments();
    Flush();
    // Opening from the list moves the entry to the top; a file that has gone is dropped from it.
    ASSERT_TRUE(QFile::remove(Path("d.pzl")));
    EXPECT_TRUE(frame->RouteUpdate(Cmd::FileMru1 + 3).enabled);
    // Offset 1 is d.pzl, just deleted from disk, so the list shrinks to e, c, b.
    app->OnCommand(Cmd::FileMru1 + 1);
    EXPECT_EQ(app->RecentFiles().Files().size(), 3);
    EXPECT_EQ(app->RecentFiles().Files(), (QStringList{Path("e.xwd"), Path("c.xwd"), Path("b.pzl")}));
    // Offset 2 is now b.pzl, which opens and moves to the top: b, e, c. With three entries left,
    // the fourth command is disabled.
    app->OnCommand(Cmd::FileMru1 + 2);
    EXPECT_EQ(app->RecentFiles().Files().first(), Path("b.pzl"));
    EXPECT_FALSE(frame->RouteUpdate(Cmd::FileMru1 + 3).enabled);

    // A second application object reads the same settings file while the first is still alive, so
    // the list must have been written as it changed, not on exit.
    CWinApp again(ProfilePath());
    again.RecentFiles().Load();
    EXPECT_EQ(again.RecentFiles().Files(), (QStringList{Path("b.pzl"), Path("e.xwd"), Path("c.xwd")}));
}

TEST_F(ShellFixture, DocumentsDieWithTheirLastWindow) {
    FakePageDocument* doc = New(0);
    // QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching a dangling pointer. The document leaves the list at once, but its destruction is
    // checked only after Flush.
    QPointer<CPageDocument> watch(doc);
    frame->ActiveFrame()->close();
    EXPECT_TRUE(app->Documents().empty());
    Flush();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Puzzle"));
    EXPECT_EQ(frame->MenuId(), 128);
}

TEST_F(ShellFixture, ADocumentWhoseViewCannotBeMadeIsNotKept) {
    CDocTemplate blind = FakeTemplate(CPageDocument::Kind::WordSearch);
    blind.createView = [](PrintableDocument*, QWidget*) -> CView* { return nullptr; };
    app->AddDocTemplate(blind);
    // Index 2 is the template just added, behind the fixture's two.
    EXPECT_EQ(app->NewDocument(2), nullptr);
    EXPECT_TRUE(app->Documents().empty());
    EXPECT_TRUE(frame->MdiArea()->subWindowList().isEmpty());
}

// A recent file's tool tip shows its path as written, whatever characters the name holds.
TEST_F(ShellFixture, RecentFileTipsShowThePathAsWritten) {
    const QString odd = Path("<img src=\"x.png\"> & <b>bold</b>.pzl");
    app->RecentFiles().Add(odd);
    QMenu* file = frame->menuBar()->actions().first()->menu();
    ASSERT_NE(file, nullptr);
    // The menu is never opened here, so the signal that normally precedes showing it is sent by
    // hand before its actions are read.
    Q_EMIT file->aboutToShow();
    QAction* first = nullptr;
    for (QAction* a : file->actions()) {
        if (a->data().toInt() == Cmd::FileMru1)
            first = a;
    }
    ASSERT_NE(first, nullptr);
    const QString tip = first->toolTip();
    QTextDocument shown;
    // Qt tool tips render text as HTML when it looks like rich text, and this does the same. A raw
    // path would lose its tags, so the comparison holds only if the tip comes out as the literal
    // path.
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    EXPECT_EQ(shown.toPlainText(), odd);
}
