// File > Export > Web Page (.html) and Web Page without Answers in the editor, for both kinds of
// document: the file name asked through the prompter (".html" added when it has no extension), the
// page written as the command line writes it, and a failed write told in a message box.
#include "../puzzle/exchange/ExchangeTestSupport.h"
#include "app/CMainFrame.h"
#include "app/CPuzzleApp.h"
#include "crossword/CrosswordTemplate.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "framework/CommandIds.h"
#include "puzzle/ScriptedPrompter.h"
#include "web/WebOutput.h"
#include "web/WebPage.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/WordSearchTemplate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds the application with both document templates and a main frame. The scripted prompter
// gives the answers a user would give in dialogs, so each answer has to be queued before the call
// that asks for it.
class WebEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The remembered export names are reached through static calls and not through the app, so
        // a new app alone would not clear those of an earlier test.
        ExportCommand::ForgetNames();
        // The settings file lies in the test's folder, away from the user's own.
        app = std::make_unique<CWinApp>(dir.filePath("puzzle.INI"));
        CPuzzleApp::InstallPageViewCommands();
        // The order counts: the test answers the question for a kind with 0 for the word search
        // and 1 for the crossword.
        app->AddDocTemplate(WordSearchTemplate());
        app->AddDocTemplate(CrosswordTemplate());
        app->SetMainFrame(std::make_unique<CMainFrame>(*app));
    }
    void TearDown() override {
        app.reset();
        // Objects given to deleteLater() wait for an event loop, which the test does not run.
        // Sending the deletes now keeps them from lasting into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The view of the document's first frame, or null when it has no frame.
    CView* ViewOf(PrintableDocument* doc) const {
        const auto frames = app->FramesOf(doc);
        return frames.empty() ? nullptr : frames.front()->View();
    }
    // A file that cannot be opened reads as empty, so a page that was not written shows up as a
    // difference from the expected HTML.
    static QByteArray Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    std::unique_ptr<CWinApp> app;
};

TEST_F(WebEditorTest, ExportWritesThePageOfEitherKindWithOrWithoutAnswers) {
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind == 0 ? "word search" : "crossword");
        // Queued before FileNew, which asks for the kind of document.
        prompter.AnswerChoice(kind);
        auto* doc = dynamic_cast<CPageDocument*>(app->FileNew());
        ASSERT_NE(doc, nullptr);
        if (auto* crossword = dynamic_cast<CXWordDoc*>(doc)) {
            MakePets(*crossword);
        } else {
            // Only two templates are registered, so a document that is not a crossword is a word
            // search.
            auto* search = static_cast<CPuzzleDoc*>(doc);
            search->SetWords({"OTTER", "HARE", "MOLE"});
            search->PlaceWords();
        }
        CView* view = ViewOf(doc);
        ASSERT_NE(view, nullptr);
        for (const auto& [command, answers] :
             {std::pair{Cmd::ExportWebPage, true}, std::pair{Cmd::ExportWebPageNoAnswers, false}}) {
            SCOPED_TRACE(answers ? "with answers" : "without answers");
            CommandState state;
            ASSERT_TRUE(view->OnUpdateCommand(command, state));
            EXPECT_TRUE(state.enabled);
            // The flag is put in as 1 or 0: the word search with answers is "page01". The name has
            // no extension, so the export must add one, and no two passes share a file.
            const QString name = dir.filePath(QStringLiteral("page%1%2").arg(kind).arg(answers));
            prompter.AnswerFile(name);
            ASSERT_TRUE(view->OnCommand(command));
            EXPECT_EQ(Read(name + ".html"), WebPage::Html(*doc, answers));
            // The name is remembered for each command, with the added extension.
            EXPECT_EQ(ExportCommand::LastName(command), name + ".html");
            EXPECT_EQ(prompter.AskedList().back().request.defaultSuffix, QStringLiteral("html"));
        }
    }
    EXPECT_TRUE(prompter.Messages().isEmpty()) << prompter.Messages().join(" | ").toStdString();
}

TEST_F(WebEditorTest, AFailedWriteIsToldAndCancelWritesNothing) {
    CXWordDoc doc;
    MakePets(doc);
    // An empty file name is how the prompter answers Cancel.
    prompter.AnswerFile(QString());
    WebOutput::ExportAs(doc, true);
    EXPECT_TRUE(prompter.Messages().isEmpty());
    // The folder "missing" is not there, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("missing/page.html"));
    prompter.AnswerFile(path);
    WebOutput::ExportAs(doc, true);
    // Exactly one message: the cancelled export before it added none.
    ASSERT_EQ(prompter.Messages().size(), 1);
    EXPECT_TRUE(prompter.Messages().first().startsWith(
        QStringLiteral("The web page could not be written to ") + path))
        << prompter.Messages().first().toStdString();
    EXPECT_EQ(prompter.AskedList().back().icon, MsgIcon::Exclamation);
}

} // namespace
