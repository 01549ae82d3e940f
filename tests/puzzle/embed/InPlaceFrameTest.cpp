// The in-place frame on its own, without a container: what its tool bar enables for each kind, the
// menu it hands over for merging, and its keys.
#include "crossword/CXWordDoc.h"
#include "crossword/CrosswordTemplate.h"
#include "embed/CPuzzleInPlaceFrame.h"
#include "embed/CResizeBar.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/WordSearchTemplate.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {
struct Kind {
    const char* name;
    bool wordSearch;
};

class AppCommands : public CommandTarget {};

class InPlaceFrameTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // As the program has them: the dialogs that Word List, Clue List and Layout open.
        InstallWordListDialog();
        InstallCrosswordDialogs();
        if (GetParam().wordSearch) {
            docTemplate = WordSearchTemplate();
            doc = std::make_unique<CPuzzleDoc>();
        } else {
            docTemplate = CrosswordTemplate();
            doc = std::make_unique<CXWordDoc>();
        }
        doc->OnNewDocument(false);
        frame = std::make_unique<CPuzzleInPlaceFrame>(*doc, docTemplate, app);
        QString error;
        ASSERT_TRUE(frame->Create(&error)) << error.toStdString();
    }
    bool ButtonEnabled(int id) {
        for (QAction* a : frame->ToolBar()->actions()) {
            if (a->data().toInt() == id)
                return a->isEnabled();
        }
        ADD_FAILURE() << "no button " << id;
        return false;
    }

    ScriptedPrompter quiet;
    AppCommands app;
    CDocTemplate docTemplate;
    std::unique_ptr<CPageDocument> doc;
    std::unique_ptr<CPuzzleInPlaceFrame> frame;
};
} // namespace

TEST_P(InPlaceFrameTest, TheToolBarFollowsTheKindOfDocument) {
    QTest::qWait(300); // one round of the buttons' update
    EXPECT_EQ(ButtonEnabled(Cmd::Layout), !GetParam().wordSearch);
    EXPECT_EQ(ButtonEnabled(Cmd::Redo), GetParam().wordSearch);
    EXPECT_TRUE(ButtonEnabled(Cmd::WordList));
    // Toolbar 4: Properties, Word List, Layout, gap, Redo, gap, About.
    QList<int> ids;
    for (QAction* a : frame->ToolBar()->actions())
        ids << (a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(ids, (QList<int>{Cmd::Properties, Cmd::WordList, Cmd::Layout, 0, Cmd::Redo, 0, Cmd::AppAbout}));
}

TEST_P(InPlaceFrameTest, TheMenuLeavesTwoPlacesForTheContainersGroups) {
    QStringList top;
    for (const QJsonValue& v : frame->Menu()) {
        const QJsonObject entry = v.toObject();
        top << (entry["kind"].toString() == "separator" ? QString("|") : entry["text"].toString());
    }
    if (GetParam().wordSearch)
        EXPECT_EQ(top, (QStringList{"&Edit", "&View", "&Redo", "|", "|", "&Help"}));
    else
        EXPECT_EQ(top, (QStringList{"&Edit", "&View", "|", "|", "&Help"}));
    // Check marks come with the menu: Show Clues is on in a new document.
    const QJsonArray view = frame->Menu()[1].toObject()["items"].toArray();
    bool found = false;
    for (const QJsonValue& v : view) {
        if (v.toObject()["command"].toInt() == Cmd::ShowClues) {
            found = true;
            EXPECT_TRUE(v.toObject()["checked"].toBool());
            EXPECT_TRUE(v.toObject()["enabled"].toBool());
        }
    }
    EXPECT_TRUE(found);
    // Commands go through the frame's routing: its document, then the frame itself.
    EXPECT_TRUE(frame->RouteCommand(Cmd::ShowClues));
    EXPECT_EQ(doc->Page().ShowClues, 0);
    EXPECT_FALSE(frame->RouteUpdate(Cmd::EditPaste).enabled);
}

TEST_P(InPlaceFrameTest, EscapeEndsTheActivationOfAWordSearchOnly) {
    QSignalSpy end(frame.get(), &CPuzzleInPlaceFrame::EndRequested);
    frame->resize(300, 300);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->View()->setFocus();
    QTest::keyClick(frame->View(), Qt::Key_Escape);
    QTest::qWait(20);
    EXPECT_EQ(end.size(), GetParam().wordSearch ? 1 : 0);
    // The resize bar frames the view.
    EXPECT_EQ(frame->View()->geometry(), frame->ResizeBar()->ObjectRect());
}

INSTANTIATE_TEST_SUITE_P(Kinds, InPlaceFrameTest,
                         ::testing::Values(Kind{"WordSearch", true}, Kind{"Crossword", false}),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return std::string(info.param.name);
                         });

TEST(ResizeBarTest, HandlesResizeFromTheirSideAndNeverBelowTheSmallest) {
    CResizeBar bar;
    bar.resize(114, 64); // an object of 100 by 50 inside the band
    EXPECT_EQ(bar.ObjectRect(), QRect(7, 7, 100, 50));
    EXPECT_EQ(bar.HandleAt(QPoint(1, 1)), 0);
    EXPECT_EQ(bar.HandleAt(QPoint(112, 62)), 4);
    EXPECT_EQ(bar.HandleAt(QPoint(57, 2)), 1);
    EXPECT_EQ(bar.HandleAt(QPoint(50, 30)), -1);
    EXPECT_EQ(bar.Resized(4, QPoint(20, 10)), QRect(7, 7, 120, 60));
    EXPECT_EQ(bar.Resized(0, QPoint(-5, -5)), QRect(2, 2, 105, 55));
    EXPECT_EQ(bar.Resized(3, QPoint(-500, 0)), QRect(7, 7, CResizeBar::kMinimum, 50));
    EXPECT_EQ(bar.Resized(1, QPoint(30, 9)), QRect(7, 16, 100, 41)); // only the top edge moves
}
