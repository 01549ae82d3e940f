/*
 * Drives the properties sheet and the wizard through their widgets and checks what reaches the
 * document. A test sets drive, then calls RunProperties or sends the document a command; the
 * fixture's hook hands the open sheet to drive, which clicks and types, and the sheet's result
 * decides whether the values are applied. The fake document counts those applications, while the
 * scripted prompts answer questions and choosers and record the messages shown. So drive must be
 * set before the sheet is run, and an answer queued before the click that asks for it. Controls
 * are found by object names that are numbers.
 */
#include "page/PropertiesSheet.h"
#include "FakePageDocument.h"
#include "framework/CommandIds.h"
#include "page/CDifficultyPage.h"
#include "page/CFontPage.h"
#include "page/CPagablePropertySheet.h"
#include "page/CPageLayoutPage.h"
#include "page/CPropertyPage.h"
#include "page/CPuzzleColourDlg.h"
#include "page/CSizePage.h"
#include "page/CUpDownControl.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using Kind = CPageDocument::Kind;

namespace {
// The messages are compared whole, so these texts must match the sheet's wording exactly. This one
// is for text that gives no int, the next one for a number that was read but lies outside 1 to 30.
const QString kInteger = QStringLiteral("Please enter an integer.");
const QString kRange = QStringLiteral("Please enter an integer between 1 and 30.");
const QString kTooLong = QStringLiteral("Please enter no more than 32 characters.");
const QString kLocked =
    QStringLiteral("The layout is currently LOCKED to prevent changes. Would you like to unlock it?");

// Runs every sheet through drive instead of a modal loop; the sheet is shown so that buttons and
// pages are visible as they would be, and the result is whatever drive left it with.
class PropertiesSheetTest : public testing::Test {
protected:
    // The hook captures this, so it must not outlive the fixture; the one it replaces is kept for
    // TearDown to put back.
    void SetUp() override {
        InstallPropertiesSheet();
        previous_ = SetSheetExec([this](CPagablePropertySheet& sheet) {
            ++runs;
            sheet.show();
            // An empty drive is allowed: the sheet is then shown and its untouched result
            // returned, which for a dialog nobody accepted is Rejected.
            if (drive)
                drive(sheet);
            return sheet.result();
        });
    }
    // Both settings live outside the fixture and would reach into the next test; the hook would
    // then call into a fixture that is gone.
    void TearDown() override {
        SetSheetExec(previous_);
        SetPropertiesRunner({});
    }

    // Looks for the control on one page and not in the whole sheet, because the same number names
    // different controls on different pages: "1018" is the title edit on page 0 and a font label
    // on page 2. A missing control is reported by name with EXPECT, since ASSERT cannot be used in
    // a function that returns a value; the caller then gets null.
    template <class T> static T* Child(CPagablePropertySheet& sheet, int page, const char* name) {
        T* w = sheet.Page(page)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    ScriptedPrompter prompts;
    std::function<void(CPagablePropertySheet&)> drive;
    // Counts the sheets opened. It shows that drive's expectations were reached at all, and that a
    // refused command opened no sheet.
    int runs = 0;

private:
    SheetExec previous_;
};

// Takes the captions from the pages and not from the tab widget, so that it serves the wizard as
// well as the tabbed sheet.
QStringList TabTexts(CPagablePropertySheet& sheet) {
    QStringList out;
    for (int i = 0; i < sheet.PageCount(); ++i)
        out << sheet.Page(i)->Caption();
    return out;
}
} // namespace

TEST_F(PropertiesSheetTest, CaptionsAndPagesForEachKindAndMode) {
    struct Case {
        Kind kind;
        bool wizard;
        const char* caption;
        QStringList tabs;
        // Runs parallel to tabs, one id per page in page order, since the loop below indexes it by
        // page.
        QList<int> dialogs;
    };
    const Case cases[] = {
        {Kind::WordSearch,
         false,
         "Puzzle Properties",
         {"Page layout", "Size", "Fonts", "Colours", "Difficulty"},
         {133, 130, 137, 154, 138}},
        {Kind::WordSearch,
         true,
         "Puzzle Wizard",
         {"Page layout", "Size", "Fonts", "Colours", "Difficulty", "Next"},
         {133, 130, 137, 154, 138, 155}},
        {Kind::Crossword,
         false,
         "Crossword Properties",
         {"Page layout", "Size", "Fonts", "Colours"},
         {152, 151, 153, 154}},
        {Kind::Crossword,
         true,
         "Crossword Wizard",
         {"Page layout", "Size", "Fonts", "Colours", "Next"},
         {152, 151, 153, 154, 156}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        FakePageDocument doc(c.kind);
        // Captures the case by reference, which holds because RunProperties runs the sheet before
        // this round of the loop ends.
        drive = [&](CPagablePropertySheet& sheet) {
            EXPECT_EQ(sheet.windowTitle(), c.caption);
            EXPECT_EQ(sheet.IsWizard(), c.wizard);
            EXPECT_EQ(TabTexts(sheet), c.tabs);
            for (int i = 0; i < sheet.PageCount(); ++i) {
                EXPECT_EQ(sheet.Page(i)->DialogId(), c.dialogs[i]);
                // Every page keeps at least the size of its dialog template.
                const QSize minimum = CPropertyPage::DialogUnits(
                    sheet.Page(i)->font(), CPropertyPage::kWidthDlu, CPropertyPage::kHeightDlu);
                EXPECT_GE(sheet.Page(i)->width(), minimum.width());
                EXPECT_GE(sheet.Page(i)->height(), minimum.height());
            }
            if (!c.wizard) {
                // An ASSERT in drive leaves the lambda and not the test: RunProperties still
                // carries on with the result the sheet has at that moment.
                ASSERT_NE(sheet.Tabs(), nullptr);
                EXPECT_EQ(sheet.Tabs()->tabText(1), "Size");
                EXPECT_EQ(sheet.Tabs()->count(), c.tabs.size());
            }
        };
        int page = 0;
        RunProperties(doc, c.wizard, page);
    }
    // One sheet for each of the four cases. Without this count, a sheet that never opened would
    // pass, as the expectations sit inside drive.
    EXPECT_EQ(runs, 4);
}

// Follows the page index through a full round: a command picks the start page, the user moves on,
// OK stores the page that was active, and the next plain command opens there.
TEST_F(PropertiesSheetTest, OkAtAStartPageWritesTheActivePageBack) {
    FakePageDocument doc(Kind::WordSearch);
    // No page has this index, so a later 1 proves that drive ran and that the size command opened
    // the second page.
    int startedAt = -1;
    drive = [&](CPagablePropertySheet& sheet) {
        startedAt = sheet.ActiveIndex();
        EXPECT_EQ(sheet.Tabs()->currentIndex(), startedAt);
        sheet.Tabs()->tabBar()->setCurrentIndex(2); // as a click on the Fonts tab
        EXPECT_EQ(sheet.ActiveIndex(), 2);
        sheet.OkButton()->click();
    };
    ASSERT_TRUE(doc.OnCommand(Cmd::SizeProps));
    EXPECT_EQ(startedAt, 1);
    EXPECT_EQ(doc.PropertiesPage, 2);
    // Nothing was edited in the sheet, yet OK applies the values once and marks the document
    // modified: accepting counts as a change in itself.
    EXPECT_EQ(doc.applied, 1);
    EXPECT_TRUE(doc.IsModified());

    // The plain Properties command opens where the last accepted sheet closed.
    drive = [&](CPagablePropertySheet& sheet) {
        startedAt = sheet.ActiveIndex();
        sheet.OkButton()->click();
    };
    ASSERT_TRUE(doc.OnCommand(Cmd::Properties));
    EXPECT_EQ(startedAt, 2);
    EXPECT_EQ(doc.applied, 2);
    // An unlocked document with a valid size and title is accepted without a question or a
    // message.
    EXPECT_TRUE(prompts.AskedList().isEmpty());

    // A start page beyond the pages there are opens the last one.
    int page = 9;
    // The drive set above is still in place and accepts at once. A word search sheet has pages 0
    // to 4, so 9 becomes 4, and the caller's variable comes back with the page really used.
    RunProperties(doc, false, page);
    EXPECT_EQ(startedAt, 4);
    EXPECT_EQ(page, 4);
}

// Edits several pages before giving up, because changes on a page already left must be dropped
// just like those on the page still showing.
TEST_F(PropertiesSheetTest, CancelAndClosingChangeNothing) {
    for (const bool closeWindow : {false, true}) {
        SCOPED_TRACE(closeWindow ? "window closed" : "Cancel");
        FakePageDocument doc(Kind::Crossword);
        // A copy taken before the sheet opens, to hold the document's page settings against
        // afterwards.
        const CPageDocument::SheetValues before = doc.GetSheetValues();
        drive = [&](CPagablePropertySheet& sheet) {
            Child<QLineEdit>(sheet, 0, "1018")->setText("Changed");
            Child<QCheckBox>(sheet, 0, "1011")->setChecked(false);
            sheet.SetActivePage(1);
            Child<QLineEdit>(sheet, 1, "1000")->setText("20");
            // Queued first, since ChangeColour asks the chooser straight away.
            prompts.AnswerColour(Qt::blue);
            static_cast<CPuzzleColourDlg*>(sheet.Page(3))->ChangeColour(0);
            if (closeWindow)
                sheet.close();
            else
                sheet.CancelButton()->click();
        };
        int page = 3;
        EXPECT_FALSE(RunProperties(doc, false, page));
        // The sheet had been moved to page 1 by then: a cancelled sheet leaves the caller's page
        // index as it was passed in.
        EXPECT_EQ(page, 3);
        EXPECT_EQ(doc.applied, 0);
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.GetSheetValues().page, before.page);
        EXPECT_EQ(doc.width, 10);
    }
}

TEST_F(PropertiesSheetTest, LockedQuestionComesFirst) {
    FakePageDocument doc(Kind::WordSearch);
    doc.Page().Locked = 1;
    // The question comes from RunProperties before a sheet exists, so the answer is queued here
    // and not in drive.
    prompts.Answer(MsgResult::No);
    int page = 0;
    EXPECT_FALSE(RunProperties(doc, false, page));
    EXPECT_EQ(runs, 0); // no sheet at all
    EXPECT_EQ(doc.Page().Locked, 1);
    ASSERT_EQ(prompts.Messages(), QStringList{kLocked});

    // Yes unlocks for good, even when the sheet is then cancelled.
    prompts.Clear();
    prompts.Answer(MsgResult::Yes);
    drive = [](CPagablePropertySheet& sheet) { sheet.CancelButton()->click(); };
    EXPECT_FALSE(RunProperties(doc, false, page));
    EXPECT_EQ(runs, 1);
    // The unlocking is written to the document as soon as the question is answered, outside the
    // values that Cancel throws away; applied stays 0.
    EXPECT_EQ(doc.Page().Locked, 0);
    EXPECT_EQ(doc.applied, 0);
    EXPECT_EQ(prompts.Messages(), QStringList{kLocked}); // asked once for the command
}

// Checks which buttons each step offers. Back and Next belong to the pages before the last; on the
// last page both are hidden and Finish, hidden until then, becomes the default button.
TEST_F(PropertiesSheetTest, WizardWalksThePagesAndFinishesOnTheToDoPage) {
    struct Case {
        Kind kind;
        int pages;
    };
    for (const Case c : {Case{Kind::WordSearch, 6}, Case{Kind::Crossword, 5}}) {
        SCOPED_TRACE(c.pages);
        FakePageDocument doc(c.kind);
        drive = [&](CPagablePropertySheet& sheet) {
            ASSERT_EQ(sheet.PageCount(), c.pages);
            EXPECT_EQ(sheet.ActiveIndex(), 0);
            // The wizard has no OK button at all, so code that handles both modes must expect null
            // here.
            EXPECT_EQ(sheet.OkButton(), nullptr);
            EXPECT_TRUE(sheet.BackButton()->isVisible());
            EXPECT_FALSE(sheet.BackButton()->isEnabled());
            EXPECT_TRUE(sheet.NextButton()->isVisible());
            EXPECT_FALSE(sheet.FinishButton()->isVisible());
            EXPECT_TRUE(sheet.CancelButton()->isVisible());

            sheet.NextButton()->click();
            EXPECT_EQ(sheet.ActiveIndex(), 1);
            EXPECT_TRUE(sheet.BackButton()->isEnabled());
            sheet.BackButton()->click();
            EXPECT_EQ(sheet.ActiveIndex(), 0);
            // Starts from page 0 again, after the step back above. With 6 pages, Next is clicked 5
            // times and the sheet ends at index 5; Finish is checked before each click, so on the
            // pages before the last.
            for (int i = 1; i < c.pages; ++i) {
                EXPECT_FALSE(sheet.FinishButton()->isVisible()) << i;
                sheet.NextButton()->click();
            }
            EXPECT_EQ(sheet.ActiveIndex(), c.pages - 1);
            EXPECT_FALSE(sheet.BackButton()->isVisible());
            EXPECT_FALSE(sheet.NextButton()->isVisible());
            EXPECT_TRUE(sheet.FinishButton()->isVisible());
            EXPECT_TRUE(sheet.FinishButton()->isEnabled());
            EXPECT_TRUE(sheet.FinishButton()->isDefault());
            const auto lines = sheet.ActivePage()->findChildren<QLabel*>();
            ASSERT_FALSE(lines.isEmpty());
            // The last page holds a list of things to do: its first label is the heading and its
            // last one the final step.
            EXPECT_EQ(lines.first()->text(), "To Do...");
            EXPECT_EQ(lines.last()->text(), "Print the puzzle");
            sheet.FinishButton()->click();
        };
        int page = 3; // a wizard always starts at the first page
        EXPECT_TRUE(RunProperties(doc, true, page));
        // Finish hands back the last index, 5 or 4, although the caller passed in 3.
        EXPECT_EQ(page, c.pages - 1);
        EXPECT_EQ(doc.applied, 1);
    }

    // Cancel also has to work in the middle of the wizard, after a page has been left through Next
    // and its check passed.
    FakePageDocument doc(Kind::WordSearch);
    drive = [](CPagablePropertySheet& sheet) {
        sheet.NextButton()->click();
        sheet.CancelButton()->click();
    };
    int page = 0;
    EXPECT_FALSE(RunProperties(doc, true, page));
    EXPECT_EQ(doc.applied, 0);
}

// Each case first offers a bad size, which must keep the sheet open, and then corrects it in the
// same sheet, which must be accepted.
TEST_F(PropertiesSheetTest, SizeIsCheckedHeightFirstBeforeTheSheetCloses) {
    struct Case {
        const char* width;
        const char* height;
        QString message;
        // Name of the edit that must end up focused and selected: "1000" is the width, "1002" the
        // height.
        const char* offending;
    };
    // With "x" by "40" both fields are wrong, but the message is the range one and the height is
    // selected: the height is read first and the width not reached. "-3" is an integer and so
    // fails the range, while "99999999999" does not fit an int and is refused as no integer.
    const Case cases[] = {
        {"12", "abc", kInteger, "1002"}, {"12", "", kInteger, "1002"},
        {"1.5", "12", kInteger, "1000"}, {"12", "0", kRange, "1002"},
        {"31", "12", kRange, "1000"},    {"x", "40", kRange, "1002"},
        {"-3", "12", kRange, "1000"},    {"12", "99999999999", kInteger, "1002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        FakePageDocument doc(Kind::WordSearch);
        // The prompter belongs to the fixture and is shared by the cases; the counts below hold
        // only if it starts empty.
        prompts.Clear();
        drive = [&](CPagablePropertySheet& sheet) {
            auto* width = Child<QLineEdit>(sheet, 1, "1000");
            auto* height = Child<QLineEdit>(sheet, 1, "1002");
            auto* offending = Child<QLineEdit>(sheet, 1, c.offending);
            width->setText(c.width);
            height->setText(c.height);

            sheet.OkButton()->click();
            EXPECT_EQ(prompts.Messages(), QStringList{c.message});
            // OK with a bad value must not close the sheet, so the result is still that of a
            // dialog not yet accepted.
            EXPECT_EQ(sheet.result(), QDialog::Rejected);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(sheet.ActiveIndex(), 1);
            // The offending text is selected whole, ready to be typed over. For the empty height
            // both sides are empty.
            EXPECT_EQ(offending->selectedText(), offending->text());
            EXPECT_EQ(sheet.focusWidget(), offending);

            // Leaving the page is refused the same way.
            sheet.Tabs()->tabBar()->setCurrentIndex(3);
            // The tab bar has already switched when the page refuses to be left, so the tab must
            // be put back along with the page; otherwise tab 3 would stand over page 1.
            EXPECT_EQ(sheet.ActiveIndex(), 1);
            EXPECT_EQ(sheet.Tabs()->currentIndex(), 1);
            EXPECT_EQ(prompts.Messages().size(), 2);

            // Blanks around a number are ignored: this is stored as 25.
            width->setText(" 25 ");
            height->setText("7");
            sheet.OkButton()->click();
            // Still the two messages from before: the corrected size passes without a word.
            EXPECT_EQ(prompts.Messages().size(), 2);
        };
        int page = 1;
        EXPECT_TRUE(RunProperties(doc, false, page));
        EXPECT_EQ(doc.width, 25);
        EXPECT_EQ(doc.height, 7);
    }
}

// In the wizard, Back validates as Next does, so a bad size cannot be left behind in either
// direction. Turning to a page also puts the focus in its first edit.
TEST_F(PropertiesSheetTest, WizardNextAndBackCheckTheSizePage) {
    FakePageDocument doc(Kind::Crossword);
    drive = [&](CPagablePropertySheet& sheet) {
        EXPECT_EQ(sheet.focusWidget(), Child<QLineEdit>(sheet, 0, "1018"));
        sheet.NextButton()->click();
        EXPECT_EQ(sheet.focusWidget(), Child<QLineEdit>(sheet, 1, "1000"));
        Child<QLineEdit>(sheet, 1, "1000")->setText("0");
        for (QPushButton* b : {sheet.NextButton(), sheet.BackButton()}) {
            b->click();
            EXPECT_EQ(sheet.ActiveIndex(), 1);
        }
        EXPECT_EQ(prompts.Messages(), QStringList({kRange, kRange}));
        // The upper limit itself is accepted.
        Child<QLineEdit>(sheet, 1, "1000")->setText("30");
        sheet.NextButton()->click();
        EXPECT_EQ(sheet.ActiveIndex(), 2);
        // From page 2 to page 4, the crossword wizard's last, where Finish is offered.
        sheet.NextButton()->click();
        sheet.NextButton()->click();
        sheet.FinishButton()->click();
    };
    int page = 0;
    EXPECT_TRUE(RunProperties(doc, true, page));
    EXPECT_EQ(doc.width, 30);
}

// Buttons and arrow keys share one position per field. A step starts from the number in the edit
// if there is one, and the result is kept within 1 to 30.
TEST_F(PropertiesSheetTest, ArrowsStepTheSizeWithinItsRange) {
    FakePageDocument doc(Kind::WordSearch);
    doc.width = 29;
    drive = [&](CPagablePropertySheet& sheet) {
        auto* size = static_cast<CSizePage*>(sheet.Page(1));
        QLineEdit* width = size->WidthEdit();
        EXPECT_EQ(width->text(), "29");
        size->WidthUpDown()->UpButton()->click();
        // The second click meets the limit: 29 goes to 30 and stays there.
        size->WidthUpDown()->UpButton()->click();
        EXPECT_EQ(width->text(), "30");
        width->setText("5");
        // The typed 5 is picked up before the step, so the key gives 4 and not 29, which a step
        // from the old position 30 would give.
        QTest::keyClick(width, Qt::Key_Down);
        EXPECT_EQ(width->text(), "4");
        width->setText("abc"); // not a number: steps from the last position
        size->WidthUpDown()->DownButton()->click();
        // The last position was 4, from the key press above, so one step down gives 3.
        EXPECT_EQ(width->text(), "3");
        width->setText("77");
        QTest::keyClick(width, Qt::Key_Up);
        // A number beyond the range is brought back to the limit by the step: 77 becomes 30, not
        // 78.
        EXPECT_EQ(width->text(), "30");
        QLineEdit* height = size->HeightEdit();
        height->setText("1");
        size->HeightUpDown()->DownButton()->click();
        // The lower limit holds in the same way; the Up key then makes it 2, the height stored at
        // the end.
        EXPECT_EQ(height->text(), "1");
        QTest::keyClick(height, Qt::Key_Up);
        sheet.OkButton()->click();
    };
    int page = 1;
    EXPECT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.width, 30);
    EXPECT_EQ(doc.height, 2);
}

// Covers the ways text gets into the title: typing, single characters outside ASCII, and insertion
// with and without a selection. The limit of 32 characters holds for them, and what a title cannot
// store is refused with a message.
TEST_F(PropertiesSheetTest, TitleTypingStopsAtTheLimit) {
    FakePageDocument doc(Kind::WordSearch);
    const QString typed = QString(40, QLatin1Char('w'));
    drive = [&](CPagablePropertySheet& sheet) {
        auto* title = Child<QLineEdit>(sheet, 0, "1018");
        QTest::keyClicks(title, typed);
        EXPECT_EQ(title->text().size(), 32);
        title->end(false);
        title->setText("Prices in ");
        // Sends the character as the text of a key event without a real key code, so that
        // characters with no key of their own can be typed. sendEvent delivers at once, so the
        // edit can be checked on the next line.
        auto type = [title](char16_t c) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            QApplication::sendEvent(title, &key);
        };
        type(0x20AC); // a character a title cannot store
        EXPECT_EQ(title->text(), "Prices in ");
        type(0xE9); // a Latin-1 letter it can
        EXPECT_EQ(title->text(), QString::fromLatin1("Prices in \xe9"));
        // Pasting keeps what fits, at the cursor.
        title->setText(QString(28, QLatin1Char('w')));
        title->setCursorPosition(2);
        // Four places are free beside the 28 letters, so "abcd" goes in at position 2 and "efgh"
        // is dropped; the text behind the cursor is not pushed out. 2 + 4 + 26 makes 32.
        title->insert("abcdefgh");
        EXPECT_EQ(title->text(), "wwabcd" + QString(26, QLatin1Char('w')));
        title->selectAll();
        // The selected text is replaced, so its 32 places count as free: 32 of the 40 letters go
        // in.
        title->insert(QString(40, QLatin1Char('w')));
        EXPECT_EQ(title->text(), QString(32, QLatin1Char('w')));
        sheet.OkButton()->click();
    };
    int page = 0;
    EXPECT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.Page().Title, QByteArray(32, 'w'));
    // The character it cannot store was refused by name; the length limit cuts silently.
    ASSERT_EQ(prompts.Messages().size(), 1);
    EXPECT_TRUE(prompts.Messages()[0].startsWith(
        QString::fromUtf16(u"The character \u20AC (U+20AC) cannot be stored")));
}

// A stored title may be longer than the edit lets anyone type. It must not be cut silently, so it
// is shown whole, takes no more characters, and blocks both OK and leaving the page until it fits.
TEST_F(PropertiesSheetTest, ALongTitleFromAFileMustBeShortenedBeforeAccepting) {
    FakePageDocument doc(Kind::Crossword);
    const QByteArray stored = "A title of thirty five characters!!";
    ASSERT_EQ(stored.size(), 35);
    doc.Page().Title = stored;
    drive = [&](CPagablePropertySheet& sheet) {
        auto* title = Child<QLineEdit>(sheet, 0, "1018");
        EXPECT_EQ(title->text(), QString::fromLatin1(stored)); // shown whole
        QTest::keyClicks(title, "x");
        EXPECT_EQ(title->text().size(), 35);

        // Accepting from another page shows the title page and the limit.
        sheet.OkButton()->click();
        EXPECT_EQ(prompts.Messages(), QStringList{kTooLong});
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
        // The sheet was opened at page 2; the refusal has to bring up the page with the fault, or
        // the user would not see what to correct.
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        EXPECT_EQ(title->selectedText(), title->text());

        // Leaving the page also needs a title that fits.
        sheet.Tabs()->tabBar()->setCurrentIndex(1);
        EXPECT_EQ(sheet.ActiveIndex(), 0);
        EXPECT_EQ(prompts.Messages().size(), 2);

        // Drops the selection the refusal made; with it, the first Backspace would delete the
        // whole title instead of one character.
        title->end(false);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(title, Qt::Key_Backspace);
        QTest::keyClicks(title, "x"); // at the limit now: nothing more goes in
        // Three characters are gone, 35 - 3 = 32, which is the limit, so the "x" is ignored and
        // the stored title is the first 32 characters.
        EXPECT_EQ(title->text().size(), 32);
        sheet.OkButton()->click();
    };
    int page = 2;
    EXPECT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.Page().Title, stored.left(32));
    // The page active on accepting is title page 0, where the refusal had led, not the start page
    // 2.
    EXPECT_EQ(page, 0);
}

TEST_F(PropertiesSheetTest, PageLayoutBindsTheFlags) {
    struct Case {
        Kind kind;
        const char* first; // border or fill
    };
    for (const Case c : {Case{Kind::WordSearch, "1044"}, Case{Kind::Crossword, "1011"}}) {
        SCOPED_TRACE(c.first);
        FakePageDocument doc(c.kind);
        // With this flag cleared, three of the boxes start ticked and two clear, so the flips
        // below prove the binding in both directions.
        doc.Page().ShowClues = 0;
        drive = [&](CPagablePropertySheet& sheet) {
            // A sheet offers the border box or the fill box, never both: a word search has "1044"
            // and a crossword "1011".
            EXPECT_EQ(sheet.Page(0)->findChild<QCheckBox*>(c.kind == Kind::WordSearch ? "1011" : "1044"),
                      nullptr);
            // Goes with before, index by index; each box is checked against its starting state and
            // then flipped.
            const char* ids[] = {c.first, "1042", "1045", "1043", "1010"};
            const bool before[] = {true, false, true, true, false};
            for (int i = 0; i < 5; ++i) {
                auto* box = Child<QCheckBox>(sheet, 0, ids[i]);
                EXPECT_EQ(box->isChecked(), before[i]) << ids[i];
                box->setChecked(!box->isChecked());
            }
            sheet.OkButton()->click();
        };
        int page = 0;
        EXPECT_TRUE(RunProperties(doc, false, page));
        const PageSettings& p = doc.Page();
        EXPECT_EQ(c.kind == Kind::WordSearch ? p.ShowBorder : p.FillBackGround, 0);
        // Accepting must not clear a flag that has no box on this sheet.
        EXPECT_EQ(c.kind == Kind::WordSearch ? p.FillBackGround : p.ShowBorder,
                  1); // the other kind's flag stays
        EXPECT_EQ(p.ShowClues, 1);
        EXPECT_EQ(p.ShowGrid, 0);
        EXPECT_EQ(p.ShowAnswers, 0);
        EXPECT_EQ(p.Centre, 1);
    }
}

// Follows a font from the record to the chooser and back. The record holds points, the chooser is
// offered pixels, and a second round must neither drift in size nor lose what was stored.
TEST_F(PropertiesSheetTest, TwelvePointFontIsStoredInPointsAndOfferedAgain) {
    FakePageDocument doc(Kind::Crossword);
    QFont chosen(QStringLiteral("Liberation Serif"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setItalic(true);
    prompts.AnswerFont(chosen);
    drive = [&](CPagablePropertySheet& sheet) {
        auto* fonts = static_cast<CFontPage*>(sheet.Page(2));
        ASSERT_EQ(fonts->FontCount(), 3);
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1018")->text(), "Arial, Regular, 10 pt");
        Child<QPushButton>(sheet, 2, "1019")->click();
        // The chooser starts from the stored 10 points in screen pixels.
        EXPECT_EQ(prompts.lastFontOffered.pixelSize(), 13);
        EXPECT_EQ(prompts.lastFontOffered.family(), "Arial");
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1018")->text(), "Liberation Serif, Bold Italic, 12 pt");
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1016")->text(), "Arial, Regular, 10 pt");
        sheet.OkButton()->click();
    };
    int page = 2;
    ASSERT_TRUE(RunProperties(doc, false, page));
    // A reference into the document, not a copy: it shows whatever the record holds after a later
    // run as well.
    const FontRecord& f = doc.Page().crossfont;
    // Negative heights are character sizes in points, so 12 points are stored as -12; a positive
    // value would mean a cell height.
    EXPECT_EQ(f.height, -12);
    EXPECT_EQ(f.width, 0);
    EXPECT_EQ(f.weight, 700);
    EXPECT_EQ(f.italic, 1);
    EXPECT_EQ(f.FaceName(), "Liberation Serif");
    EXPECT_EQ(f.quality, 2); // what a QFont does not carry is kept
    EXPECT_EQ(f.outPrecision, 4);
    EXPECT_EQ(doc.Page().numfont.height, -6);
    EXPECT_EQ(doc.Page().titlefont, FontRecord::Default());

    // Offered again at 12 points; a cancelled chooser changes nothing.
    prompts.CancelChooser();
    drive = [&](CPagablePropertySheet& sheet) {
        Child<QPushButton>(sheet, 2, "1019")->click();
        // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels; the 10 points offered before came to
        // 13.3, given as 13.
        EXPECT_EQ(prompts.lastFontOffered.pixelSize(), 16);
        EXPECT_TRUE(prompts.lastFontOffered.bold());
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1018")->text(), "Liberation Serif, Bold Italic, 12 pt");
        sheet.OkButton()->click();
    };
    // Copied before the second run, because f would change along with the document and the
    // comparison would then hold whatever happened.
    const FontRecord kept = f;
    ASSERT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.Page().crossfont, kept);
}

TEST_F(PropertiesSheetTest, WordSearchFontButtonsChangeTheirOwnFont) {
    FakePageDocument doc(Kind::WordSearch);
    QFont chosen(QStringLiteral("Liberation Mono"));
    // 24 pixels at 96 dpi are 24 * 72 / 96 = 18 points, which is what the label shows and the
    // record stores.
    chosen.setPixelSize(24); // a chooser may answer in pixels as well
    prompts.AnswerFont(chosen);
    drive = [&](CPagablePropertySheet& sheet) {
        // Button "1017" belongs to label "1016" and the title font, "1019" to "1018" and the text
        // font. Their access keys differ, C and H, so the two can be told apart from the keyboard.
        EXPECT_EQ(Child<QPushButton>(sheet, 2, "1017")->text(), "&Change...");
        EXPECT_EQ(Child<QPushButton>(sheet, 2, "1019")->text(), "C&hange...");
        Child<QPushButton>(sheet, 2, "1017")->click();
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1016")->text(), "Liberation Mono, Regular, 18 pt");
        EXPECT_EQ(Child<QLabel>(sheet, 2, "1018")->text(), "Arial, Regular, 10 pt");
        sheet.OkButton()->click();
    };
    int page = 2;
    ASSERT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.Page().titlefont.height, -18);
    EXPECT_EQ(doc.Page().textfont, FontRecord::Default());
}

TEST_F(PropertiesSheetTest, FontLabelsShowFaceStyleAndSizeInTheSheetAndTheWizard) {
    struct Case {
        const char* name;
        int32_t height;
        int32_t weight;
        uint8_t italic;
        const char* shown;
    };
    // A weight of 0 counts as Regular, and 590 is already named Semi Bold, so names cover ranges
    // and not just exact hundreds. The sign of the height does not show: 14 and -14 would both
    // read 14 pt. A height of 0 gives no size, and the label then ends after the style.
    const Case cases[] = {
        {"bold 18", -18, 700, 0, "Arial, Bold, 18 pt"},
        {"italic", -9, 400, 1, "Arial, Italic, 9 pt"},
        {"default weight", -10, 0, 0, "Arial, Regular, 10 pt"},
        {"semi bold italic", -11, 590, 1, "Arial, Semi Bold Italic, 11 pt"},
        {"a cell height", 14, 900, 0, "Arial, Black, 14 pt"},
        {"no height", 0, 300, 0, "Arial, Light"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontRecord f = FontRecord::Default();
        f.height = c.height;
        f.weight = c.weight;
        f.italic = c.italic;
        EXPECT_EQ(CFontPage::Describe(f), QString::fromLatin1(c.shown));
    }

    // Choosing Liberation Sans Bold 18 for a document font named Arial keeps the document's name
    // (the chooser gives it back when the family drawing it is kept); both the sheet and the
    // wizard show all that the document then holds.
    for (const bool wizard : {false, true}) {
        SCOPED_TRACE(wizard ? "wizard" : "sheet");
        FakePageDocument doc(Kind::Crossword);
        QFont chosen(QStringLiteral("Arial"));
        chosen.setPointSize(18);
        chosen.setBold(true);
        prompts.AnswerFont(chosen);
        drive = [&](CPagablePropertySheet& sheet) {
            // The wizard ignores the start page, so the Fonts page is reached with two clicks on
            // Next; the sheet opens there directly.
            if (wizard) {
                sheet.NextButton()->click();
                sheet.NextButton()->click();
            }
            ASSERT_EQ(sheet.ActiveIndex(), 2);
            Child<QPushButton>(sheet, 2, "1017")->click();
            auto* title = Child<QLabel>(sheet, 2, "1016");
            EXPECT_EQ(title->text(), "Arial, Bold, 18 pt");
            // The whole text fits the label once the page is laid out again.
            for (int i = 0; i < 3; ++i)
                QCoreApplication::processEvents();
            // The new text is longer than "Arial, Regular, 10 pt" may need, so the label has to be
            // given a new width, or its end would be cut off.
            EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->contentsRect().width());
            sheet.CancelButton()->click();
        };
        int page = wizard ? 0 : 2;
        RunProperties(doc, wizard, page);
    }
}

TEST_F(PropertiesSheetTest, ColoursComeFromTheChooserAndRepaintTheSwatch) {
    FakePageDocument doc(Kind::WordSearch);
    // The chooser takes these in turn: the first click gets the colour, the second is cancelled.
    prompts.AnswerColour(QColor(1, 2, 3));
    prompts.CancelChooser();
    drive = [&](CPagablePropertySheet& sheet) {
        auto* colours = static_cast<CPuzzleColourDlg*>(sheet.Page(3));
        sheet.SetActivePage(3);
        QWidget* background = Child<QWidget>(sheet, 3, "1055");
        EXPECT_EQ(background->size(), QSize(16, 16));
        // The middle of the 16 by 16 swatch is sampled, away from any edge it may draw.
        EXPECT_EQ(QColor(background->grab().toImage().pixel(8, 8)), ToQColor(Colour::PaleYellow));

        Child<QPushButton>(sheet, 3, "1049")->click();
        EXPECT_EQ(prompts.lastColourOffered, ToQColor(Colour::PaleYellow));
        EXPECT_EQ(QColor(background->grab().toImage().pixel(8, 8)), QColor(1, 2, 3));

        Child<QPushButton>(sheet, 3, "1048")->click(); // grid, cancelled
        // Index 5 is the grid colour; the cancelled chooser has left it black.
        EXPECT_EQ(colours->Colour(5), Colour::Black);
        sheet.OkButton()->click();
    };
    int page = 3;
    ASSERT_TRUE(RunProperties(doc, false, page));
    // Built from the defaults with the one change, then compared whole, so a click that touched
    // another setting would show up too.
    PageSettings expected;
    expected.ResetWordSearch();
    // Red is the lowest byte of a stored colour: QColor(1, 2, 3) becomes 1 + (2 << 8) + (3 << 16),
    // or 0x030201.
    expected.BackgroundColour = 0x00030201;
    EXPECT_EQ(doc.Page(), expected);
}

// Gives every button a colour of its own, so that two buttons wired to each other's elements would
// be noticed. The button numbers do not follow the order of the elements.
TEST_F(PropertiesSheetTest, ColourButtonsMatchTheirElements) {
    FakePageDocument doc(Kind::Crossword);
    struct Case {
        const char* button;
        const char* text;
        // Names the setting the button must change, read from the document's page after the sheet
        // is accepted.
        ColourRef PageSettings::*colour;
    };
    const Case cases[] = {
        {"1046", "&Title...", &PageSettings::TitleColour},
        {"1051", "&Puzzle Text...", &PageSettings::PuzzleTextColour},
        {"1047", "&Clue Text...", &PageSettings::ClueTextColour},
        {"1049", "&Background...", &PageSettings::BackgroundColour},
        {"1050", "&Outline...", &PageSettings::OutlineColour},
        {"1048", "&Grid...", &PageSettings::GridColour},
    };
    for (int i = 0; i < 6; ++i)
        prompts.AnswerColour(QColor(10 + i, 0, 0));
    drive = [&](CPagablePropertySheet& sheet) {
        for (const Case& c : cases) {
            auto* b = Child<QPushButton>(sheet, 3, c.button);
            EXPECT_EQ(b->text(), c.text);
            b->click();
        }
        sheet.OkButton()->click();
    };
    int page = 3;
    ASSERT_TRUE(RunProperties(doc, false, page));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(cases[i].text);
        // Only red is set and red is the lowest byte, so the stored value is the number itself:
        // the third button, the clue text, must hold 12.
        EXPECT_EQ(doc.Page().*(cases[i].colour), ColourRef(10 + i));
    }
}

// Three groups of three buttons, numbered on from 1019, stand for levels 0 to 2: 1019 to 1021 for
// down, 1022 to 1024 for diagonal, 1025 to 1027 for reverse words.
TEST_F(PropertiesSheetTest, DifficultyGroupsBindTheThreeLevels) {
    FakePageDocument doc(Kind::WordSearch);
    doc.DownWords = 0;
    doc.DiagWords = 2;
    doc.ReverseWords = 7; // outside the levels: no button, kept unless chosen
    drive = [&](CPagablePropertySheet& sheet) {
        EXPECT_TRUE(Child<QRadioButton>(sheet, 4, "1019")->isChecked());
        EXPECT_TRUE(Child<QRadioButton>(sheet, 4, "1024")->isChecked());
        for (const char* id : {"1025", "1026", "1027"})
            EXPECT_FALSE(Child<QRadioButton>(sheet, 4, id)->isChecked()) << id;
        // Third button of the first group, so level 2; the next click takes the middle one of the
        // second group, level 1.
        Child<QRadioButton>(sheet, 4, "1021")->click();
        Child<QRadioButton>(sheet, 4, "1023")->click();
        sheet.OkButton()->click();
    };
    int page = 4;
    ASSERT_TRUE(RunProperties(doc, false, page));
    EXPECT_EQ(doc.DownWords, 2);
    EXPECT_EQ(doc.DiagWords, 1);
    EXPECT_EQ(doc.ReverseWords, 7);

    drive = [&](CPagablePropertySheet& sheet) {
        Child<QRadioButton>(sheet, 4, "1025")->click();
        sheet.OkButton()->click();
    };
    ASSERT_TRUE(RunProperties(doc, false, page));
    // Once a button is chosen, the value outside the levels gives way to that button's level.
    EXPECT_EQ(doc.ReverseWords, 0);
}

TEST_F(PropertiesSheetTest, WithoutATestStepTheSheetRunsModally) {
    // An empty hook selects the sheet's own modal loop. The fixture's hook is kept and put back
    // after the run.
    const SheetExec ours = SetSheetExec({});
    FakePageDocument doc(Kind::WordSearch);
    QString shown;
    // Must be queued before RunProperties, which does not return until the sheet closes; the timer
    // then fires inside the sheet's own event loop. The captured locals are still alive there, as
    // this function is waiting in RunProperties.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* sheet = qobject_cast<CPagablePropertySheet*>(modal);
        if (!sheet) {
            ADD_FAILURE() << "no sheet running";
            // Any other modal window has to be closed here, or its loop would run on and the test
            // would hang instead of failing.
            if (modal)
                modal->close();
            return;
        }
        shown = sheet->windowTitle();
        sheet->SetActivePage(3);
        sheet->OkButton()->click();
    });
    int page = 0;
    EXPECT_TRUE(RunProperties(doc, false, page));
    SetSheetExec(ours);
    EXPECT_EQ(shown, "Puzzle Properties");
    EXPECT_EQ(page, 3);
    EXPECT_EQ(doc.applied, 1);
}
