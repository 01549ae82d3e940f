// The exchange files in the editor: File > Open of an ipuz or .puz file makes a new untitled
// crossword that Save writes as a .xwd, a refused file opens nothing and says why, and
// File > Export writes ipuz for both page views and .puz for crosswords.
#include "ExchangeTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"
#include "crossword/CXWordView.h"
#include "crossword/CrosswordTemplate.h"
#include "exchange/ExchangeOutput.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CWinApp.h"
#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/CPuzzleView.h"
#include "wordsearch/WordSearchTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// TEST_FIXTURES_DIR must be a string literal, because it is joined to "/exchange" by literal
// concatenation inside QStringLiteral.
const QString kFixtures = QStringLiteral(TEST_FIXTURES_DIR "/exchange");

// Runs the editor without a person: each test gets its own application, an INI file in a temporary
// folder of its own, and a prompter that gives scripted answers. A test queues the answer first,
// then runs the command that asks for it, then reads what was asked or told.
class ExchangeEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The remembered export names are reached without an object and so outlive a test; without
        // this, a name from one test would still be there in the next.
        ExchangeOutput::ForgetNames();
        app = std::make_unique<CWinApp>(dir.filePath("puzzle.INI"));
        CPuzzleApp::InstallPageViewCommands();
        // The order of the two templates counts: the tests below pick a word search with
        // AnswerChoice(0) and a crossword with AnswerChoice(1), and the filter list of File > Open
        // is expected in the same order.
        app->AddDocTemplate(WordSearchTemplate());
        app->AddDocTemplate(ExchangeOutput::WithImport(CrosswordTemplate()));
        auto main = std::make_unique<CMainFrame>(*app);
        app->SetMainFrame(std::move(main));
    }
    void TearDown() override {
        app.reset();
        // No event loop runs between tests, so objects left to deleteLater are deleted here by
        // hand, while the prompter and the temporary folder still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The view of the document's first frame, or null when the document has no frame.
    CView* ViewOf(PrintableDocument* doc) const {
        const auto frames = app->FramesOf(doc);
        return frames.empty() ? nullptr : frames.front()->View();
    }

    QTemporaryDir dir;
    // Declared before app, so it is destroyed after it.
    ScriptedPrompter prompter;
    std::unique_ptr<CWinApp> app;
};
} // namespace

TEST_F(ExchangeEditorTest, AnIpuzFileOpensAsANewUntitledCrossword) {
    // The cast gives null for a refused file as well as for a document of another type, so the
    // prompter's messages are printed to tell the two apart.
    auto* doc = dynamic_cast<CXWordDoc*>(app->OpenDocumentFile(kFixtures + "/orchard.ipuz"));
    ASSERT_NE(doc, nullptr) << prompter.Messages().join(" | ").toStdString();
    EXPECT_EQ(doc->Title(), "XWord1");
    // With no path of its own, the document cannot be saved over the ipuz file it came from; Save
    // has to ask for a name, as checked further down.
    EXPECT_TRUE(doc->PathName().isEmpty());
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Page().Title, "Orchard & Hive");
    EXPECT_EQ(doc->Grid().NoClues, 6);
    EXPECT_EQ(QString::fromLatin1(doc->Grid().ClueLines[2]), "4. Newton's inspiration (5)");
    // What was left out is told once, after the file opened.
    EXPECT_EQ(
        prompter.Messages(),
        QStringList({"orchard.ipuz was opened as a new crossword.\nThe circles and shapes in the squares "
                     "were left out."}));

    // Opening the same file again makes another new crossword.
    auto* again = dynamic_cast<CXWordDoc*>(app->OpenDocumentFile(kFixtures + "/orchard.ipuz"));
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, doc);
    EXPECT_EQ(again->Title(), "XWord2");

    // Save asks for a crossword file name and writes a .xwd.
    prompter.Clear();
    // The answer has no extension, and the path expected below is orchard.xwd, so Save has to add
    // it.
    prompter.AnswerFile(Path("orchard"));
    ASSERT_TRUE(app->SaveDocument(*doc));
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].request.filters.value(0), "Crosswords (*.xwd)");
    EXPECT_EQ(doc->PathName(), Path("orchard.xwd"));
    EXPECT_FALSE(doc->IsModified());
    // A separate document reads the file back, so this check rests on what was written and not on
    // the document still open.
    CXWordDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(Path("orchard.xwd")));
    EXPECT_EQ(reread.Grid().NoClues, 6);
}

TEST_F(ExchangeEditorTest, FileOpenOffersTheExchangeFiles) {
    prompter.AnswerFile(kFixtures + "/cable.ipuz");
    app->OnCommand(Cmd::FileOpen);
    ASSERT_EQ(prompter.AskedList().size(), 1);
    EXPECT_EQ(prompter.AskedList()[0].request.filters,
              QStringList({"Word Search Puzzles (*.pzl)", "Crosswords (*.xwd)",
                           "ipuz and Across Lite Crosswords (*.ipuz *.puz)", "All Files (*.*)"}));
    const auto docs = app->Documents();
    ASSERT_EQ(docs.size(), 1u);
    const auto* doc = dynamic_cast<const CXWordDoc*>(docs.front());
    ASSERT_NE(doc, nullptr);
    // Shape is indexed by column, then row, and 0 marks a square cut out of the outline.
    EXPECT_EQ(doc->Grid().Shape[0][0], 0); // outside the plus shape
    EXPECT_EQ(doc->Grid().NoClues, 2);
}

TEST_F(ExchangeEditorTest, ARefusedFileOpensNothingAndSaysWhy) {
    EXPECT_EQ(app->OpenDocumentFile(kFixtures + "/barred.ipuz"), nullptr);
    EXPECT_TRUE(app->Documents().empty());
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_EQ(
        prompter.Messages()[0],
        "barred.ipuz cannot be opened as a crossword.\nThe grid marks the ends of its answers with bars "
        "between squares (at column 2, row 1), and a crossword document ends answers only at blocks.");
    // The asked list records message boxes as well as file questions, so its first entry here is
    // the refusal itself.
    EXPECT_EQ(prompter.AskedList()[0].icon, MsgIcon::Exclamation);
}

TEST_F(ExchangeEditorTest, ExportWritesIpuzAndPuzFilesThatOpenAgain) {
    prompter.AnswerChoice(1);
    auto* doc = dynamic_cast<CXWordDoc*>(app->FileNew());
    ASSERT_NE(doc, nullptr);
    MakePets(*doc);
    CView* view = ViewOf(doc);
    ASSERT_NE(view, nullptr);
    // Both exports are answered with the same bare name. Each has to add its own extension, giving
    // pets.ipuz and pets.puz; otherwise the second would replace the first.
    for (const auto& [command, name] :
         {std::pair{Cmd::ExportIpuz, "pets"}, std::pair{Cmd::ExportPuz, "pets"}}) {
        SCOPED_TRACE(command);
        CommandState state;
        // The return value says that the view handles the command, and state.enabled says whether
        // it can be used now. The word search test below gets true with enabled false.
        ASSERT_TRUE(view->OnUpdateCommand(command, state));
        EXPECT_TRUE(state.enabled);
        prompter.AnswerFile(Path(name));
        ASSERT_TRUE(view->OnCommand(command));
    }
    EXPECT_EQ(ExchangeOutput::LastName(ExchangeFiles::Format::Ipuz), Path("pets.ipuz"));
    for (const char* file : {"pets.ipuz", "pets.puz"}) {
        SCOPED_TRACE(file);
        auto* opened = dynamic_cast<CXWordDoc*>(app->OpenDocumentFile(Path(file)));
        ASSERT_NE(opened, nullptr) << prompter.Messages().join(" | ").toStdString();
        EXPECT_EQ(opened->Grid().NoClues, 4);
        EXPECT_EQ(opened->Page().Title, "Small Pets");
    }
    // The prompter is not cleared in this test, so this covers both exports and both openings:
    // none of them may report anything left out.
    EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join(" | ").toStdString();
}

TEST_F(ExchangeEditorTest, ARefusedExportWritesNothingAndSaysWhy) {
    prompter.AnswerChoice(1);
    auto* doc = dynamic_cast<CXWordDoc*>(app->FileNew());
    ASSERT_NE(doc, nullptr);
    // Both boxes start in the top-left square, where CAT needs a C and DOG a D. The message counts
    // from 1, so square 0, 0 is column 1, row 1.
    MakeCrossword(*doc, 5, 5, {{0, 0, 3, true, "a", "CAT"}, {0, 0, 3, false, "b", "DOG"}});
    // A file already stands under the chosen name, to show that a refused export does not empty or
    // replace it.
    QFile old(Path("clash.puz"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    old.close();
    prompter.AnswerFile(Path("clash.puz"));
    // True means the command was handled, not that a file was written.
    ASSERT_TRUE(ViewOf(doc)->OnCommand(Cmd::ExportPuz));
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages()[0].startsWith("The answers clash at column 1, row 1"))
        << prompter.Messages()[0].toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old contents");
}

TEST_F(ExchangeEditorTest, AFailedWriteNamesTheFileItWrites) {
    prompter.AnswerChoice(1);
    auto* doc = dynamic_cast<CXWordDoc*>(app->FileNew());
    ASSERT_NE(doc, nullptr);
    MakePets(*doc);
    for (const auto& [command, written] :
         {std::pair{Cmd::ExportIpuz, "ipuz file"}, std::pair{Cmd::ExportPuz, "Across Lite file"}}) {
        SCOPED_TRACE(written);
        // The folder is never created, so the write fails whatever rights the user running the
        // test has.
        const QString missing = Path("no-such-folder/pets");
        // Drops the message of the round before, so that exactly one is expected each time.
        prompter.Clear();
        prompter.AnswerFile(missing);
        ASSERT_TRUE(ViewOf(doc)->OnCommand(command));
        ASSERT_EQ(prompter.Messages().size(), 1);
        EXPECT_TRUE(
            prompter.Messages()[0].startsWith(QStringLiteral("The %1 could not be written to ").arg(written)))
            << prompter.Messages()[0].toStdString();
    }
}

TEST_F(ExchangeEditorTest, AWordSearchExportsIpuzButNoPuz) {
    prompter.AnswerChoice(0);
    PrintableDocument* doc = app->FileNew();
    // This check must come before the static_cast below, which does not test the type itself.
    ASSERT_NE(dynamic_cast<CPuzzleDoc*>(doc), nullptr);
    auto& search = static_cast<CPuzzleDoc&>(*doc);
    search.SetWords({"CAT", "DOG"});
    search.PlaceWords();
    CView* view = ViewOf(doc);
    CommandState puz;
    ASSERT_TRUE(view->OnUpdateCommand(Cmd::ExportPuz, puz));
    EXPECT_FALSE(puz.enabled);
    prompter.AnswerFile(Path("search.ipuz"));
    ASSERT_TRUE(view->OnCommand(Cmd::ExportIpuz));
    EXPECT_TRUE(QFile::exists(Path("search.ipuz")));
    EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join(" | ").toStdString();
}
