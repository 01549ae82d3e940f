/*
 * Drives a word search document through its commands and checks what each one does to the grid,
 * the lock, the modified flag and the views. Dialogs are replaced by runner functions that
 * FakeWindows installs for the length of a test, and questions to the user are answered by a
 * ScriptedPrompter. A command calls the runner, the runner edits the document or refuses, and the
 * test then compares the grid as text before and after. Answers and fake results have to be set
 * before the command runs, since the command uses them while it is running.
 */
#include "WordSearchTestSupport.h"
#include "framework/CommandIds.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/RunTimeRandom.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {
// Installs a fake properties sheet and word list for one test, and takes them away again.
struct FakeWindows {
    // Records how the sheet was opened: as a wizard or not, and at which page.
    struct Call {
        bool wizard;
        int page;
    };
    QList<Call> sheetCalls;
    bool acceptSheet = true;
    int pageAtClose = -1; // -1: the start page
    QList<QByteArray> newWords;
    bool acceptWords = true;
    int wordListCalls = 0;

    FakeWindows() {
        // The runners keep a pointer to this object, so it has to outlive their use; the
        // destructor takes them out again.
        SetPropertiesRunner([this](CPageDocument& doc, bool wizard, int& page) {
            // Recorded first, so that a sheet that is refused or cancelled still counts as opened,
            // and with the page it was given rather than the one it closes on.
            sheetCalls.append({wizard, page});
            if (!doc.Page().PassLockTest() || !acceptSheet)
                return false;
            // The page is a reference, so this is how the closing page gets back to the caller.
            if (pageAtClose >= 0)
                page = pageAtClose;
            // The document's own values are applied unchanged, which makes an accepted sheet
            // without edits.
            doc.ApplySheetValues(doc.GetSheetValues());
            return true;
        });
        // The count travels back through the reference, while the words are written straight into
        // the document. A cancel returns before either is touched.
        SetWordListRunner([this](CPuzzleDoc& doc, uint16_t& count) {
            ++wordListCalls;
            if (!acceptWords)
                return false;
            for (int k = 0; k < newWords.size(); ++k)
                doc.SetWord(k, newWords[k]);
            count = uint16_t(newWords.size());
            return true;
        });
    }
    // Empty runners stand for a program without windows, the state other tests expect when they
    // start.
    ~FakeWindows() {
        SetPropertiesRunner({});
        SetWordListRunner({});
    }
};

// Joins the columns from left to right into one string, so two layouts can be compared at once.
QString Grid(const CPuzzleDoc& doc) {
    QString out;
    for (int c = 0; c < doc.Width; ++c)
        out += Column(doc, c);
    return out;
}

// Also fails the test if the document does not know the command, whereas Checked ignores that
// result.
bool Enabled(CPuzzleDoc& doc, int id) {
    CommandState s;
    EXPECT_TRUE(doc.OnUpdateCommand(id, s));
    return s.enabled;
}

// Stays empty for a command that sets no tick, which differs from a tick that is off.
std::optional<bool> Checked(CPuzzleDoc& doc, int id) {
    CommandState s;
    doc.OnUpdateCommand(id, s);
    return s.checked;
}
} // namespace

TEST(CPuzzleDoc, NewDocumentDefaults) {
    CPuzzleDoc doc;
    doc.PropertiesPage = 3;
    ASSERT_TRUE(doc.OnNewDocument(false));
    EXPECT_EQ(doc.Width, 10);
    EXPECT_EQ(doc.Height, 10);
    EXPECT_EQ(doc.NoWords, 0);
    EXPECT_EQ(doc.PropertiesPage, 3) << "a new document keeps the page the sheet opens at";
    EXPECT_EQ(doc.DownWords, 1);
    EXPECT_EQ(doc.DiagWords, 1);
    EXPECT_EQ(doc.ReverseWords, 1);
    PageSettings expected;
    expected.ResetWordSearch();
    EXPECT_EQ(doc.Page(), expected);
    // Goes over the whole array and not just the 10 by 10 in use, so that squares gained by
    // enlarging the grid later are switched on.
    for (int c = 0; c < CPuzzleDoc::kMaxSize; ++c)
        for (int r = 0; r < CPuzzleDoc::kMaxSize; ++r)
            ASSERT_EQ(doc.ShapeMask[size_t(c)][size_t(r)], 1);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.DocKind(), CPageDocument::Kind::WordSearch);
}

TEST(CPuzzleDoc, WizardRunsFromPageZeroAndItsCancelFailsTheNewDocument) {
    ScriptedPrompter prompts;
    {
        CPuzzleDoc doc;
        EXPECT_TRUE(doc.OnNewDocument(true)) << "without a sheet there is no wizard";
    }
    FakeWindows windows;
    CPuzzleDoc doc;
    doc.PropertiesPage = 2;
    // The fake writes 5 into the page it was handed. PropertiesPage staying at 2 shows that the
    // wizard does not work on the document's own field.
    windows.pageAtClose = 5;
    EXPECT_TRUE(doc.OnNewDocument(true));
    ASSERT_EQ(windows.sheetCalls.size(), 1);
    EXPECT_TRUE(windows.sheetCalls[0].wizard);
    EXPECT_EQ(windows.sheetCalls[0].page, 0);
    EXPECT_EQ(doc.PropertiesPage, 2) << "the wizard's closing page is thrown away";

    windows.acceptSheet = false;
    CPuzzleDoc cancelled;
    EXPECT_FALSE(cancelled.OnNewDocument(true));
}

// Takes each flag through three steps: unlocked it goes from 1 to 0 without a question, locked
// with the answer No it stays 0, and with Yes the lock opens and the flag returns to 1.
TEST(CPuzzleDoc, ShowCommandsAskWhenLockedAndLeaveModifiedAlone) {
    struct Case {
        int id;
        // A pointer to member lets one loop check a different flag for each command.
        int32_t PageSettings::*flag;
    };
    const Case cases[] = {{Cmd::ShowAnswers, &PageSettings::ShowAnswers},
                          {Cmd::ShowClues, &PageSettings::ShowClues},
                          {Cmd::ShowGrid, &PageSettings::ShowGrid},
                          {Cmd::ShowBorder, &PageSettings::ShowBorder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ScriptedPrompter prompts;
        CPuzzleDoc doc;
        doc.OnNewDocument(false);
        QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
        EXPECT_EQ(Checked(doc, c.id), true);
        ASSERT_TRUE(doc.OnCommand(c.id));
        EXPECT_EQ(doc.Page().*c.flag, 0);
        EXPECT_EQ(Checked(doc, c.id), false);
        EXPECT_EQ(repaints.size(), 1);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_TRUE(prompts.AskedList().isEmpty());

        doc.Page().Locked = 1;
        prompts.Answer(MsgResult::No);
        doc.OnCommand(c.id);
        EXPECT_EQ(doc.Page().*c.flag, 0);
        EXPECT_EQ(doc.Page().Locked, 1);
        // Still one repaint, from the first toggle: a refused command does not refresh the views.
        EXPECT_EQ(repaints.size(), 1);
        prompts.Answer(MsgResult::Yes);
        doc.OnCommand(c.id);
        EXPECT_EQ(doc.Page().*c.flag, 1);
        EXPECT_EQ(doc.Page().Locked, 0);
        // The same question twice, once for No and once for Yes; the unlocked toggle added none.
        EXPECT_EQ(prompts.Messages(),
                  QStringList(
                      2, "The layout is currently LOCKED to prevent changes. Would you like to unlock it?"));
        EXPECT_FALSE(doc.IsModified());
    }
}

TEST(CPuzzleDoc, LockLayoutTogglesWithoutRepaintOrModified) {
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
    EXPECT_EQ(Checked(doc, Cmd::LockLayout), false);
    doc.OnCommand(Cmd::LockLayout);
    EXPECT_EQ(doc.Page().Locked, 1);
    EXPECT_EQ(Checked(doc, Cmd::LockLayout), true);
    // Any non-zero value counts as locked, so 7 has to become 0; flipping only the lowest bit
    // would leave 6 and the layout still locked.
    doc.Page().Locked = 7;
    doc.OnCommand(Cmd::LockLayout);
    EXPECT_EQ(doc.Page().Locked, 0);
    EXPECT_EQ(repaints.size(), 0);
    EXPECT_FALSE(doc.IsModified());
}

// Redo passes by the lock: it asks nothing and leaves Locked at 1. The grid has no words here, so
// the difference comes from the filling letters, and 100 squares make an accidental repeat very
// unlikely.
TEST(CPuzzleDoc, RedoGivesANewLayoutWithoutAskingEvenWhenLocked) {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    doc.Page().Locked = 1;
    QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
    const QString before = Grid(doc);
    ASSERT_TRUE(doc.OnCommand(Cmd::Redo));
    EXPECT_NE(Grid(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Page().Locked, 1);
    EXPECT_EQ(repaints.size(), 1);
    EXPECT_TRUE(prompts.AskedList().isEmpty());
    EXPECT_TRUE(Enabled(doc, Cmd::Redo));
}

TEST(CPuzzleDoc, PropertiesCommandsOpenTheirPages) {
    ScriptedPrompter prompts;
    FakeWindows windows;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    struct Case {
        int id;
        int page;
    };
    // Difficulty opens the difficulty page (index 4).
    const Case cases[] = {
        {Cmd::PageLayoutProps, 0}, {Cmd::SizeProps, 1}, {Cmd::FontProps, 2}, {Cmd::DifficultyProps, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(Enabled(doc, c.id));
        // Cleared for each case, so that entry 0 is the call made by this command.
        windows.sheetCalls.clear();
        doc.OnCommand(c.id);
        ASSERT_EQ(windows.sheetCalls.size(), 1);
        EXPECT_FALSE(windows.sheetCalls[0].wizard);
        EXPECT_EQ(windows.sheetCalls[0].page, c.page);
        EXPECT_EQ(doc.PropertiesPage, c.page);
    }
    // The sheet closed on another page: plain Properties opens there next time.
    windows.pageAtClose = 3;
    // Opens at page 1, and the fake then closes it at page 3, which the document has to remember.
    doc.OnCommand(Cmd::SizeProps);
    windows.sheetCalls.clear();
    // From here the fake leaves the page alone, so the 3 seen below can only come from the
    // document.
    windows.pageAtClose = -1;
    doc.OnCommand(Cmd::Properties);
    ASSERT_EQ(windows.sheetCalls.size(), 1);
    EXPECT_EQ(windows.sheetCalls[0].page, 3);
}

// Accepting is what counts, not whether a value differs: the words are laid out again, the
// document is marked modified and the views repaint once.
TEST(CPuzzleDoc, AcceptedSheetWithoutChangesStillGivesANewLayout) {
    ScriptedPrompter prompts;
    FakeWindows windows;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    const QString before = Grid(doc);
    QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
    doc.OnCommand(Cmd::Properties);
    EXPECT_NE(Grid(doc), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(repaints.size(), 1);
}

TEST(CPuzzleDoc, SheetValuesWriteBackWhatTheSheetEdits) {
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    // Set before the values are read, so v starts with 4 here. Changing it to 9 below and still
    // finding 4 shows that the field is not copied back.
    doc.Page().TopBorder[0] = 4;
    CPageDocument::SheetValues v = doc.GetSheetValues();
    EXPECT_EQ(v.width, 10);
    v.width = 20;
    v.height = 7;
    v.DownWords = 0;
    v.DiagWords = 2;
    v.ReverseWords = 0;
    v.page.Title = "Animals";
    v.page.ShowBorder = 0;
    v.page.GridColour = 0x123456;
    v.page.textfont.height = -14;
    v.page.TopBorder[0] = 9; // not on any page: left alone
    doc.ApplySheetValues(v);
    EXPECT_EQ(doc.Width, 20);
    EXPECT_EQ(doc.Height, 7);
    EXPECT_EQ(doc.DownWords, 0);
    EXPECT_EQ(doc.DiagWords, 2);
    EXPECT_EQ(doc.ReverseWords, 0);
    EXPECT_EQ(doc.Page().Title, "Animals");
    EXPECT_EQ(doc.Page().ShowBorder, 0);
    EXPECT_EQ(doc.Page().GridColour, 0x123456u);
    EXPECT_EQ(doc.Page().textfont.height, -14);
    EXPECT_EQ(doc.Page().TopBorder[0], 4);
    // Columns 10 to 19 did not exist in the 10 by 10 grid, so letters in all 140 squares show that
    // applying the values also lays out the new size.
    for (int c = 0; c < 20; ++c)
        for (int r = 0; r < 7; ++r)
            ASSERT_NE(doc.GridLetters[size_t(c)][size_t(r)], ' ');

    // A size beyond the arrays never reaches the document.
    v.width = 99;
    // Both ends are clamped: 99 becomes 30 and 0 becomes 1, so the grid keeps at least one square.
    v.height = 0;
    doc.ApplySheetValues(v);
    EXPECT_EQ(doc.Width, 30);
    EXPECT_EQ(doc.Height, 1);
}

TEST(CPuzzleDoc, WordListTakesTheNewWordsOrNothing) {
    ScriptedPrompter prompts;
    {
        // No word list runner is installed yet, so the command has nothing to open and is
        // disabled.
        CPuzzleDoc headless;
        EXPECT_FALSE(Enabled(headless, Cmd::WordList));
    }
    FakeWindows windows;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    doc.Page().Locked = 1;
    EXPECT_TRUE(Enabled(doc, Cmd::WordList));
    windows.newWords = {"ANT", "BEE", "WASP"};
    doc.OnCommand(Cmd::WordList);
    EXPECT_EQ(windows.wordListCalls, 1);
    ASSERT_EQ(doc.NoWords, 3);
    // Reads each word back from the grid along its placement, which shows that the words were laid
    // out and not merely stored.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(LettersAlong(doc, k), windows.newWords[k]);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Page().Locked, 1) << "the word list works on a locked document";
    EXPECT_TRUE(prompts.AskedList().isEmpty());

    // Reset after the accepted list, or the check after the cancel could not tell whether the
    // cancel had set it.
    doc.SetModifiedFlag(false);
    const QString before = Grid(doc);
    windows.acceptWords = false;
    // If this list got through despite the cancel, NoWords would drop to 1.
    windows.newWords = {"X"};
    doc.OnCommand(Cmd::WordList);
    EXPECT_EQ(doc.NoWords, 3);
    EXPECT_EQ(Grid(doc), before);
    EXPECT_FALSE(doc.IsModified());
}

// Two toggles of one square bring the shape back to where it began, but each makes a new layout,
// so the final grid differs from both earlier ones. Each also repaints once.
TEST(CPuzzleDoc, ShapeToggleRelaysAndRefreshes) {
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    QSignalSpy repaints(&doc, &CDocument::ViewsNeedUpdate);
    const QString first = Grid(doc);
    EXPECT_TRUE(doc.ToggleShape(3, 4));
    EXPECT_EQ(doc.ShapeMask[3][4], 0);
    const QString second = Grid(doc);
    EXPECT_TRUE(doc.ToggleShape(3, 4));
    EXPECT_EQ(doc.ShapeMask[3][4], 1);
    EXPECT_NE(Grid(doc), second);
    EXPECT_NE(Grid(doc), first);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(repaints.size(), 2);
    // The limit is the current size and not the size of the mask array: with a width of 10 the
    // last column is 9. A refused toggle returns false and causes no repaint.
    EXPECT_FALSE(doc.ToggleShape(10, 0));
    EXPECT_FALSE(doc.ToggleShape(-1, 0));
    EXPECT_EQ(repaints.size(), 2);
}

// Input that is too long is cut without an error. A word of 45 letters keeps its first 30, and a
// list of 45 words keeps the first 40, so index 39 holds "39" and the words "40" to "44" are
// dropped.
TEST(CPuzzleDoc, WordsAreCutToTheirBuffers) {
    CPuzzleDoc doc;
    doc.SetWord(0, QByteArray(45, 'x'));
    EXPECT_EQ(doc.Word(0), QByteArray(30, 'x'));
    QList<QByteArray> many;
    for (int i = 0; i < 45; ++i)
        many << QByteArray::number(i);
    doc.SetWords(many);
    EXPECT_EQ(doc.NoWords, 40);
    EXPECT_EQ(doc.Word(39), "39");
}
