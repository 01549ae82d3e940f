/*
 * Checks the crossword document as a receiver of commands: what each one changes, whether it asks
 * about the lock first, and whom it tells afterwards. The fixture puts callbacks in place of the
 * dialogs and lets them write to the same list as the document's signals, so a single comparison
 * covers the order of both. The callbacks are installed for the whole process and removed after
 * each test, so tests without the fixture see a document that has no windows at all.
 */
#include "QtPrinters.h"

#include "crossword/CXWordDoc.h"
#include "crossword/CrosswordDialogs.h"
#include "framework/CommandIds.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {
const QString kLocked =
    QStringLiteral("The layout is currently LOCKED to prevent changes. Would you like to unlock it?");

// Installs fake list dialogs and a fake properties sheet for one test, and counts what happened.
class DocCommands : public testing::Test {
protected:
    void SetUp() override {
        CrosswordDialogs::SetClueListRunner([this](CXWordDoc&) { events << "clues"; });
        // Changes the grid as a real layout dialog would, so a layout that slipped past the lock
        // would also show in the written contents.
        CrosswordDialogs::SetLayoutRunner([this](CXWordDoc& d) {
            events << "layout";
            d.Grid().AppendItem(0, 0, 3, true);
        });
        // Plays the sheet: it notes how it was called, asks about the lock itself, and returns
        // false for a cancel. The page is passed by reference, so the one set here goes back to
        // the document.
        SetPropertiesRunner([this](CPageDocument& d, bool wizard, int& page) {
            events << QStringLiteral("properties %1 %2").arg(wizard).arg(page);
            if (!d.Page().PassLockTest())
                return false;
            if (!acceptSheet)
                return false;
            // Starts from the document's current values, so that everything not set below is
            // applied unchanged.
            CPageDocument::SheetValues v = d.GetSheetValues();
            v.page.crossfont.height = -15;
            v.page.crossfont.width = 9;
            v.page.Title = "From the sheet";
            v.width = 4;
            v.height = 3;
            page = 2;
            d.ApplySheetValues(v);
            return true;
        });
        // Done before the signals are connected, so the events of a new document do not end up in
        // the list.
        doc.OnNewDocument(false);
        QObject::connect(&doc, &CDocument::ViewsNeedUpdate, [this](QObject*) { events << "views"; });
        QObject::connect(&doc, &CDocument::ItemsNeedUpdate, [this] { events << "items"; });
        // Clearing the flag is left out, or each reset between cases would add an event.
        QObject::connect(&doc, &CDocument::ModifiedChanged, [this](bool m) {
            if (m)
                events << "modified";
        });
    }
    void TearDown() override {
        // The callbacks hold this and must not outlive the fixture.
        CrosswordDialogs::SetClueListRunner({});
        CrosswordDialogs::SetLayoutRunner({});
        SetPropertiesRunner({});
    }

    ScriptedPrompter prompts;
    CXWordDoc doc;
    QStringList events;
    bool acceptSheet = true;
};
} // namespace

TEST(CXWordDocNew, FreshCrossword) {
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnNewDocument(false));
    const CXWordGrid& g = doc.Grid();
    EXPECT_EQ(g.XSize, 10);
    EXPECT_EQ(g.YSize, 10);
    EXPECT_EQ(g.NoClues, 0);
    // Goes over the whole array and not just the 10 by 10 in use, since a larger size chosen later
    // brings the other squares into play.
    for (int c = 0; c < CXWordGrid::kSquares; ++c)
        for (int r = 0; r < CXWordGrid::kSquares; ++r)
            ASSERT_EQ(g.Shape[c][r], 1);
    // Must hold before the lines are indexed. With no clues, the two headings and the blank line
    // between them are all there is.
    ASSERT_EQ(g.ClueLineCount, 3);
    EXPECT_EQ(g.ClueLines[0], "Across");
    EXPECT_EQ(g.ClueLines[1], "");
    EXPECT_EQ(g.ClueLines[2], "Down");
    const PageSettings& p = doc.Page();
    EXPECT_EQ(p.GridColour, Colour::LightGrey);
    EXPECT_EQ(p.numfont.height, -5);
    EXPECT_EQ(p.FillBackGround, 1);
    EXPECT_EQ(doc.PropertiesPage, 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocCommands, WizardRunsOnlyWhenAskedAndItsCancelFails) {
    CXWordDoc a;
    EXPECT_TRUE(a.OnNewDocument(true));
    // The 1 is the wizard flag and the 0 the first page. The signals of this document are not
    // connected, so nothing else is noted.
    EXPECT_EQ(events, QStringList{"properties 1 0"});
    EXPECT_EQ(a.Grid().XSize, 4); // the wizard's values, then the recompute
    EXPECT_EQ(a.Grid().ClueLineCount, 3);
    events.clear();
    // From here the sheet acts as if cancelled, and a cancelled wizard must make the new document
    // fail.
    acceptSheet = false;
    CXWordDoc b;
    EXPECT_FALSE(b.OnNewDocument(true));
    SetPropertiesRunner({});
    CXWordDoc c;
    EXPECT_TRUE(c.OnNewDocument(true)); // no sheet installed: nothing to run
}

TEST_F(DocCommands, ModifiedFlagAndNotificationOrder) {
    struct Case {
        int id;
        bool modifies;
        QStringList events;
    } cases[] = {
        {Cmd::ShowAnswers, false, {"views", "items"}},
        {Cmd::ShowClues, false, {"views", "items"}},
        {Cmd::ShowGrid, false, {"views", "items"}},
        {Cmd::LockLayout, false, {}},
        {Cmd::FillBackground, true, {"modified", "views", "items"}},
        {Cmd::WordList, true, {"clues", "modified", "views", "items"}},
        {Cmd::Layout, true, {"layout", "modified", "views", "items"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        doc.SetModifiedFlag(false);
        // The LockLayout case leaves the layout locked, and the cases after it would then ask a
        // question.
        doc.Page().Locked = 0;
        events.clear();
        EXPECT_TRUE(doc.OnCommand(c.id));
        // Showing or hiding a part and locking leave the document unmodified. Where it is
        // modified, the flag comes before the views are told, so they already see it when they
        // update.
        EXPECT_EQ(doc.IsModified(), c.modifies);
        EXPECT_EQ(events, c.events);
    }
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST_F(DocCommands, LockedQuestionGuardsLayoutChanges) {
    struct Case {
        int id;
        bool asks;
    } cases[] = {{Cmd::WordList, false},   {Cmd::Layout, true},          {Cmd::FillBackground, true},
                 {Cmd::ShowAnswers, true}, {Cmd::ShowClues, true},       {Cmd::ShowGrid, true},
                 {Cmd::Properties, true},  {Cmd::PageLayoutProps, true}, {Cmd::SizeProps, true},
                 {Cmd::FontProps, true},   {Cmd::LockLayout, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // No: nothing changes and nothing opens (beyond the sheet, which asks for itself).
        doc.Page().Locked = 1;
        // The written form stands for the whole document, so any change made in spite of the No is
        // found, not just one to the field a command is known for.
        const QByteArray before = doc.WriteContents();
        doc.SetModifiedFlag(false);
        prompts.Clear();
        events.clear();
        // An answer is queued only where a question is expected, so that none is left over for a
        // later case.
        if (c.asks)
            prompts.Answer(MsgResult::No);
        doc.OnCommand(c.id);
        if (c.asks) {
            EXPECT_EQ(prompts.Messages(), QStringList{kLocked});
            EXPECT_EQ(doc.Page().Locked, 1);
            EXPECT_EQ(doc.WriteContents(), before);
            EXPECT_FALSE(doc.IsModified());
            // A properties event is allowed here, because the sheet is opened first and asks about
            // the lock from inside.
            EXPECT_FALSE(events.contains("clues") || events.contains("layout") || events.contains("views"));
        } else {
            EXPECT_TRUE(prompts.Messages().isEmpty());
        }
    }
    // Yes unlocks for good and the command goes on.
    doc.Page().Locked = 1;
    prompts.Clear();
    events.clear();
    prompts.Answer(MsgResult::Yes);
    doc.OnCommand(Cmd::FillBackground);
    EXPECT_EQ(prompts.Messages(), QStringList{kLocked});
    EXPECT_EQ(doc.Page().Locked, 0);
    // The No in the loop left the fill at its initial 1, so this one toggle brings it to 0.
    EXPECT_EQ(doc.Page().FillBackGround, 0);
}

TEST_F(DocCommands, AcceptedSheetWritesBackDerivesNumberFontAndRecomputes) {
    // The item at 6, 6 lies outside a grid of 4 by 3, yet it must stay in the list with its clue
    // and its number.
    doc.Grid().AppendItem(6, 6, 3, true); // left outside the grid that the sheet makes smaller
    doc.Grid().Items[0].Clue = "Kept";
    doc.Grid().Recompute();
    doc.SetModifiedFlag(false);
    events.clear();
    EXPECT_TRUE(doc.OnCommand(Cmd::SizeProps));
    // The size command opens the sheet at page 1, whatever page was used last.
    EXPECT_EQ(events, (QStringList{"properties 0 1", "modified", "views", "items"}));
    EXPECT_EQ(doc.PropertiesPage, 2); // the page the sheet closed on
    EXPECT_EQ(doc.Grid().XSize, 4);
    EXPECT_EQ(doc.Grid().YSize, 3);
    EXPECT_EQ(doc.Page().Title, "From the sheet");
    // The number font follows the letter font at half its height: -15 / 2 gives -7, rounded toward
    // zero. The width of 9 is not taken over and stays 0.
    EXPECT_EQ(doc.Page().numfont.height, -7);
    EXPECT_EQ(doc.Page().numfont.width, 0);
    EXPECT_EQ(doc.Grid().NoClues, 1);
    EXPECT_EQ(doc.Grid().Items[0].Number, 1);
    // Made of the number, the clue and the length of the word, and placed right after the Across
    // heading.
    EXPECT_EQ(doc.Grid().ClueLines[1], "1. Kept (3)");
    EXPECT_TRUE(doc.IsModified());
    events.clear();
    doc.OnCommand(Cmd::Properties);
    // The plain command opens the sheet at the page on which it was last closed, here 2.
    EXPECT_EQ(events.value(0), "properties 0 2");
}

TEST(CXWordDocHeadless, DialogCommandsAreDisabledWithoutWindows) {
    CXWordDoc doc;
    doc.OnNewDocument(false);
    for (int id : {Cmd::WordList, Cmd::Layout, Cmd::Properties}) {
        // A new state for each command, so that one disabled earlier cannot pass for the next.
        CommandState s;
        // The document still answers for the command; it is the state that says it cannot be used.
        EXPECT_TRUE(doc.OnUpdateCommand(id, s));
        EXPECT_FALSE(s.enabled) << id;
    }
    CommandState fill;
    doc.OnUpdateCommand(Cmd::FillBackground, fill);
    EXPECT_EQ(fill.checked, true);
    // This command needs no dialog, so it works and flips its check mark without any windows.
    doc.OnCommand(Cmd::FillBackground);
    doc.OnUpdateCommand(Cmd::FillBackground, fill);
    EXPECT_EQ(fill.checked, false);
    doc.SetModifiedFlag(false);
    // Sent in spite of being disabled: with no dialog to run, it must leave the document
    // unmodified.
    doc.OnCommand(Cmd::WordList);
    EXPECT_FALSE(doc.IsModified());
}
