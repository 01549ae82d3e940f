// Undo and Reapply over every kind of change to a word search: each step back shows exactly the
// puzzle as it was, with the modified flag it had, and every step forward the puzzle as it became.
#include "WordSearchTestSupport.h"
#include "framework/CommandIds.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

namespace {
// Joins the columns left to right with no separator between them. A grid 14 wide and 12 high gives
// 168 letters, of which the first 12 are column 0.
QString GridText(const CPuzzleDoc& doc) {
    QString out;
    for (int c = 0; c < doc.Width; ++c)
        out += Column(doc, c);
    return out;
}

// The two runners read words and sheet when a command runs, so a test sets these members first and
// then issues Cmd::WordList or Cmd::Properties.
class WordSearchUndo : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetPropertiesRunner([this](CPageDocument& d, bool, int&) {
            if (!d.Page().PassLockTest())
                return false;
            // Starting from the current values keeps every setting that sheet doesn't touch.
            CPageDocument::SheetValues v = d.GetSheetValues();
            sheet(v);
            d.ApplySheetValues(v);
            return true;
        });
        SetWordListRunner([this](CPuzzleDoc& d, uint16_t& count) {
            for (int k = 0; k < words.size(); ++k)
                d.SetWord(k, words[k]);
            // The count goes back through the reference. Without it the caller would not learn how
            // many of the words just set belong to the list.
            count = uint16_t(words.size());
            return true;
        });
        // The history is reset after the new puzzle is made, so that puzzle is the oldest state
        // and nothing can be undone yet.
        doc.OnNewDocument(false);
        doc.ResetHistory();
    }
    // Both lambdas capture this fixture, so they are replaced by empty functions before it is
    // destroyed.
    void TearDown() override {
        SetPropertiesRunner({});
        SetWordListRunner({});
    }
    // Fails the test if the document doesn't know the command at all, which is different from
    // knowing it and reporting it disabled.
    bool Enabled(int id) {
        CommandState s;
        EXPECT_TRUE(doc.OnUpdateCommand(id, s));
        return s.enabled;
    }

    QTemporaryDir dir;
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    QList<QByteArray> words;
    std::function<void(CPageDocument::SheetValues&)> sheet = [](CPageDocument::SheetValues&) {};
};
} // namespace

// states[0] is the new puzzle and states[i + 1] is what steps[i] left behind. Undoing steps[i]
// must therefore show states[i], and reapplying it states[i + 1].
TEST_F(WordSearchUndo, EveryChangeGoesBackAndForwardStepByStep) {
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"word list",
         [this] {
             words = {"OTTER", "BADGER", "HEDGEHOG"};
             doc.OnCommand(Cmd::WordList);
         }},
        {"Redo shuffles", [this] { doc.OnCommand(Cmd::Redo); }},
        {"properties: size, title and difficulty",
         [this] {
             sheet = [](CPageDocument::SheetValues& v) {
                 v.width = 14;
                 v.height = 12;
                 v.page.Title = "Woodland";
                 v.DiagWords = 0;
             };
             doc.OnCommand(Cmd::Properties);
         }},
        {"shape click", [this] { doc.ToggleShape(3, 4); }},
        {"Show Answers", [this] { doc.OnCommand(Cmd::ShowAnswers); }},
        {"Lock Layout", [this] { doc.OnCommand(Cmd::LockLayout); }},
        {"Redo on the locked puzzle", [this] { doc.OnCommand(Cmd::Redo); }},
        {"a word the grid cannot hold", // the grid shows only the words before it
         [this] {
             // The second word has 23 letters and the grid is 14 by 12 by now, so only OTTER can
             // be placed.
             words = {"OTTER", "BADGERSANDFOXESANDHARES"};
             doc.OnCommand(Cmd::WordList);
         }},
    };
    // The letters and the placed count are kept beside the snapshot, so an undo that restores the
    // saved data but not the visible grid is caught too.
    struct State {
        QByteArray snapshot;
        QString grid;
        bool modified;
        int placed;
    };
    auto now = [this] { return State{doc.SaveSnapshot(), GridText(doc), doc.IsModified(), doc.PlacedWords}; };
    QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
    QSignalSpy pictures(&doc, &CDocument::ItemsNeedUpdate);

    EXPECT_FALSE(Enabled(Cmd::EditUndo));
    EXPECT_FALSE(Enabled(Cmd::EditReapply));
    QList<State> states{now()};
    for (const Step& step : steps) {
        step.change();
        // Each step must leave exactly one entry, because the loop below spends one EditUndo on
        // each step and then expects Undo to be disabled.
        doc.RecordChange(); // as the main window does after every command
        states << now();
        // A step that changed nothing would make its undo check meaningless.
        EXPECT_NE(states.last().snapshot, states[states.size() - 2].snapshot) << step.name;
    }
    EXPECT_EQ(states.last().placed, 1);
    // The puzzle is still locked here, so the undo steps have to work on a locked layout as well.
    EXPECT_EQ(doc.Page().Locked, 1);

    for (int i = int(std::size(steps)) - 1; i >= 0; --i) {
        SCOPED_TRACE(std::string("undo ") + steps[i].name);
        ASSERT_TRUE(Enabled(Cmd::EditUndo));
        // Clearing both spies lets the counts below cover this one undo: one signal of each kind,
        // not one for every restored part.
        repaints.clear();
        pictures.clear();
        doc.OnCommand(Cmd::EditUndo);
        EXPECT_EQ(doc.SaveSnapshot(), states[i].snapshot);
        EXPECT_EQ(GridText(doc), states[i].grid);
        EXPECT_EQ(doc.PlacedWords, states[i].placed);
        EXPECT_EQ(doc.IsModified(), i > 0); // the very first state is the new, unchanged puzzle
        EXPECT_EQ(repaints.size(), 1);
        EXPECT_EQ(pictures.size(), 1);
        EXPECT_TRUE(Enabled(Cmd::EditReapply));
    }
    EXPECT_FALSE(Enabled(Cmd::EditUndo));
    EXPECT_EQ(doc.NoWords, 0);

    for (qsizetype i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(std::string("reapply ") + steps[i - 1].name);
        doc.OnCommand(Cmd::EditReapply);
        EXPECT_EQ(doc.SaveSnapshot(), states[i].snapshot);
        EXPECT_EQ(doc.IsModified(), true);
    }
    EXPECT_FALSE(Enabled(Cmd::EditReapply));

    // A new change after an Undo drops what could have been reapplied.
    doc.OnCommand(Cmd::EditUndo);
    doc.OnCommand(Cmd::EditUndo);
    EXPECT_TRUE(Enabled(Cmd::EditReapply));
    // Cmd::Redo makes a fresh change to the puzzle; the history's forward step is EditReapply.
    doc.OnCommand(Cmd::Redo);
    EXPECT_FALSE(Enabled(Cmd::EditReapply));
}

// The history is new puzzle, A, B, and the file holds A. The modified flag must be clear at A from
// either direction and set on both sides of it.
TEST_F(WordSearchUndo, TheModifiedFlagFollowsTheStateTheFileHolds) {
    const QString path = dir.filePath("woods.pzl");
    doc.OnCommand(Cmd::Redo); // A
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());
    const QByteArray saved = doc.SaveSnapshot();

    doc.OnCommand(Cmd::Redo); // B
    doc.OnCommand(Cmd::EditUndo);
    EXPECT_EQ(doc.SaveSnapshot(), saved);
    EXPECT_FALSE(doc.IsModified()); // back at what the file holds: closing asks nothing

    doc.OnCommand(Cmd::EditUndo); // before A: the file holds A
    EXPECT_TRUE(doc.IsModified());
    doc.OnCommand(Cmd::EditReapply);
    EXPECT_FALSE(doc.IsModified());

    // An opened file starts a history of its own, unmodified.
    CPuzzleDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    CommandState s;
    ASSERT_TRUE(opened.OnUpdateCommand(Cmd::EditUndo, s));
    EXPECT_FALSE(s.enabled);
    opened.OnCommand(Cmd::Redo);
    opened.OnCommand(Cmd::EditUndo);
    // This compares across two documents: what was read from the file and restored by the undo
    // equals what the first document saved.
    EXPECT_EQ(opened.SaveSnapshot(), saved);
    EXPECT_FALSE(opened.IsModified());
}

// After kUndoLimit + 5 changes the five oldest steps are dropped, so undoing as far as possible
// ends at the puzzle as the fifth change left it.
TEST_F(WordSearchUndo, TheListKeepsTheLastHundredChanges) {
    for (int i = 0; i < CDocument::kUndoLimit + 5; ++i)
        doc.OnCommand(Cmd::Redo);
    int undone = 0;
    while (Enabled(Cmd::EditUndo)) {
        doc.OnCommand(Cmd::EditUndo);
        ++undone;
    }
    EXPECT_EQ(undone, CDocument::kUndoLimit);
    EXPECT_TRUE(doc.IsModified()); // the oldest states are gone; this one is not the new puzzle
}
