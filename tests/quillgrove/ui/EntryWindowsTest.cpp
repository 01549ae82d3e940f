// The Words, Word Descriptions and Word Changes windows driven with simulated input.
#include "MainWindowFixture.h"

#include "core/CrosswordBuilder.h"
#include "core/StoredText.h"
#include "ui/DescriptionsWindow.h"
#include "ui/LetterFilter.h"
#include "ui/LetterValidator.h"
#include "ui/PuzzlePicture.h"
#include "ui/TitleWindow.h"
#include "ui/WordChangesWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// Goes through all 256 codes. Small letters become capitals by subtracting 32, such as 'a' (97) to
// 'A' (65); 8 is Backspace and passes unchanged; any other code gives 0, which means refused.
TEST(LetterValidator, PassesLettersAsCapitalsAndBackspaceOnly) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        int expected = 0;
        if (code >= 'A' && code <= 'Z')
            expected = code;
        else if (code >= 'a' && code <= 'z')
            expected = code - 32;
        else if (code == 8)
            expected = 8;
        EXPECT_EQ(LetterValidator::Apply(code), expected);
    }
}

// Opens the Words window by its menu command, as the program does, so the tests work on the window
// that the main window keeps track of.
class WordsWindowTest : public MainWindowFixture {
protected:
    WordsWindow* OpenWordsWindow() {
        window->Run(Command::Words, CommandOrigin::Menu);
        WordsWindow* f = window->WordsEntry();
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A
        // failed opening therefore still returns a null pointer.
        EXPECT_NE(f, nullptr);
        // Drops whatever opening the window recorded, so the tests can count beeps and clicks from
        // zero.
        ClearRecords();
        return f;
    }
};

TEST_F(WordsWindowTest, TypedKeysPassTheLetterFilter) {
    struct Case {
        const char* typed;
        const char* shown;
        int beeps;
    };
    // Typed keys are filtered one at a time, so each refused character beeps by itself: "a b-c"
    // loses the space and the hyphen and gives 2 beeps.
    const Case cases[] = {
        {"cat", "CAT", 0}, {"c4t", "CT", 1}, {"Dog", "DOG", 0}, {"a b-c", "ABC", 2}, {"x.y?", "XY", 2},
    };
    WordsWindow* form = OpenWordsWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.beeps = 0;
        QLineEdit* box = form->Box(0);
        box->clear();
        box->setFocus();
        // Sends real key events; setText would not show what the filter does with single keys.
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(dialogs.beeps, c.beeps);
    }
    // Enter is discarded with a beep; Backspace works.
    dialogs.beeps = 0;
    QLineEdit* box = form->Box(0);
    box->setText(QStringLiteral("AB"));
    box->setCursorPosition(2);
    // Accounts for the single beep expected below. Backspace is let through silently and takes the
    // B away.
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("A"));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(form->isVisible()) << "Enter does not press a button";
}

// Shift+Insert put "hello world 123" into a word box (Ctrl+V was blocked), and the word then never
// fit. Every way into a word box now goes through the filter: the letters come in as capitals and
// the rest is dropped with one beep.
TEST_F(WordsWindowTest, EveryWayIntoAWordBoxPassesTheLetterFilter) {
    WordsWindow* form = OpenWordsWindow();
    QLineEdit* box = form->Box(0);
    const QString text = QStringLiteral("hello world 123");
    // Each entry brings the same text in by another route. The lambdas hold references to box and
    // text, so they may only be called inside this test.
    const struct {
        const char* way;
        std::function<void()> put;
    } ways[] = {
        {"Shift+Insert", [&] { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"Ctrl+V", [&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }},
        {"the context menu's Paste", [&] { box->paste(); }},
        {"a drop",
         [&] {
             QMimeData data;
             data.setText(text);
             const QPointF at(box->rect().center());
             // The drag is announced before the drop, in the order in which Qt delivers them. The
             // mime data lives on the stack and has to outlast both events.
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(box, &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(box, &drop);
         }},
        {"an input method",
         [&] {
             // Committed text arrives without any key press, so a filter on key events alone would
             // not see it.
             QInputMethodEvent commit;
             commit.setCommitString(text);
             QCoreApplication::sendEvent(box, &commit);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        // Set again for each way. Only the pasting ways read it; the drop and the input method
        // carry the text themselves.
        QGuiApplication::clipboard()->setText(text);
        box->clear();
        box->setFocus();
        dialogs.beeps = 0;
        way.put();
        // The two spaces and three digits are dropped together: one insertion gives one beep,
        // unlike typing, where each refused key beeps.
        EXPECT_EQ(box->text(), QStringLiteral("HELLOWORLD"));
        EXPECT_EQ(dialogs.beeps, 1);
    }
    // Letters pasted into the middle keep the caret behind them.
    box->setText(QStringLiteral("CT"));
    // Puts the caret between C and T. The paste of "a-" brings in one letter, so the caret has to
    // move from 1 to 2 and not by the two characters pasted.
    box->setCursorPosition(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("a-"));
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->text(), QStringLiteral("CAT"));
    EXPECT_EQ(box->cursorPosition(), 2);
    // Clean letters pass without a beep; the words taken are letters only.
    dialogs.beeps = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("DOG"));
    form->Box(1)->setFocus();
    QTest::keyClick(form->Box(1), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(dialogs.beeps, 0);
    // Box 0 still holds CAT from the paste above, and box 1 holds DOG.
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    EXPECT_EQ(state.WordCount, 2);
    // The word list counts from 1 and the boxes from 0, so box 0 becomes Words[1].
    EXPECT_EQ(state.Words[1], QStringLiteral("CAT"));
    EXPECT_EQ(state.Words[2], QStringLiteral("DOG"));
}

// A stored word (from a file written elsewhere) is shown as it is when the window opens, without a
// beep; only what the person then brings in is filtered.
TEST_F(WordsWindowTest, StoredWordsAreShownAsTheyAre) {
    // Puts the words into the state directly, past the filter, as words read from a file would be.
    EnterWords({QStringLiteral("Cat2"), QStringLiteral("DOG")});
    WordsWindow* form = OpenWordsWindow();
    EXPECT_EQ(form->Box(0)->text(), QStringLiteral("Cat2"));
    EXPECT_EQ(dialogs.beeps, 0);
    form->Box(0)->setFocus();
    form->Box(0)->setCursorPosition(4);
    // Typing s makes "Cat2s", and the filter then goes over the whole box: the stored 2 is
    // dropped, the small letters become capitals, and one beep is given.
    QTest::keyClick(form->Box(0), Qt::Key_S);
    EXPECT_EQ(form->Box(0)->text(), QStringLiteral("CATS")) << "an edit filters the box";
    EXPECT_EQ(dialogs.beeps, 1);
}

// An empty box 5 among twenty words used to end the list at four words.
TEST_F(WordsWindowTest, DoneTakesEveryBoxThatHoldsTextInBoxOrder) {
    WordsWindow* form = OpenWordsWindow();
    QStringList typed;
    // Boxes 4 and 12 stay empty, which leaves 18 words. Each word is one letter three times, from
    // AAA in box 0 to TTT in box 19, so a shifted word is easy to recognise.
    for (int k = 0; k < 20; ++k) {
        if (k == 4 || k == 12)
            continue;
        typed << QString(QChar('A' + k)).repeated(3);
        form->Box(k)->setText(typed.back());
    }
    // Descriptions belong to an index and not to a word. Taking the list must not move or clear
    // them, although closing the gaps moves the words.
    state.Descriptions[5] = QStringLiteral("stays with index 5");
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    ASSERT_EQ(state.WordCount, 18);
    // The word list starts at 1 and the typed list at 0. Words[5] is FFF from box 5, since the
    // empty box 4 is skipped.
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(state.Words[i], typed[i - 1]) << i;
    EXPECT_EQ(state.WordsEntered, 1);
    EXPECT_EQ(state.Descriptions[5], QStringLiteral("stays with index 5"));
    EXPECT_EQ(dialogs.Clicks(), 1);
    // The closed window is removed only once pending events have run, so this has to come before
    // the check for null.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->WordsEntry(), nullptr) << "closed and gone";

    // The next opening shows the list without the gaps; Done with every box emptied leaves no list,
    // and Build refuses.
    form = OpenWordsWindow();
    // The list is shown as it was stored: box 4 now holds FFF, box 17 holds TTT, and the boxes
    // after that are empty.
    EXPECT_EQ(form->Box(4)->text(), typed[4]);
    EXPECT_EQ(form->Box(17)->text(), typed[17]);
    EXPECT_TRUE(form->Box(18)->text().isEmpty());
    for (int k = 0; k < WordsWindow::BoxCount; ++k)
        form->Box(k)->clear();
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    EXPECT_EQ(state.WordCount, 0);
    // An empty list also resets WordsEntered, which is what makes Build refuse afterwards.
    EXPECT_EQ(state.WordsEntered, 0);
    window->Run(Command::Build, CommandOrigin::Menu);
    EXPECT_EQ(dialogs.FormCaptions(), QStringList{QStringLiteral("Build")});
}

TEST_F(WordsWindowTest, CancelKeepsTheWordsOnlyWhileNoListExists) {
    WordsWindow* form = OpenWordsWindow();
    form->Box(0)->setText(QStringLiteral("CAT"));
    // While there is no list yet, Cancel takes the typed words just as Done would.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(state.WordCount, 1) << "the very first Cancel keeps what was typed";
    EXPECT_EQ(state.WordsEntered, 1);

    form = OpenWordsWindow();
    form->Box(0)->setText(QStringLiteral("DOG"));
    form->Box(1)->setText(QStringLiteral("GOAT"));
    // Now a list exists, so the same button drops both the changed word and the added one.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(state.WordCount, 1);
    EXPECT_EQ(state.Words[1], QStringLiteral("CAT"));

    // Closing by the frame takes nothing.
    form = OpenWordsWindow();
    form->Box(0)->setText(QStringLiteral("DOG"));
    // Set by hand to show that closing the window puts the arrow cursor back on the main window.
    window->setCursor(Qt::WaitCursor);
    form->close();
    EXPECT_EQ(state.Words[1], QStringLiteral("CAT"));
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WordsWindowTest, NewWordsAsksAndContinueClearsTheListButNotTheGrid) {
    MakeBuilt();
    WordsWindow* form = OpenWordsWindow();
    // With no answer queued the question is cancelled. The two clicks counted below are the New
    // Words button and the form's button.
    QTest::mouseClick(form->NewWordsButton(), Qt::LeftButton); // Cancel
    ASSERT_EQ(dialogs.forms.size(), 1);
    EXPECT_EQ(dialogs.forms[0].caption, QStringLiteral("Words"));
    EXPECT_EQ(dialogs.forms[0].text, QString::fromLatin1(WordsWindow::ConfirmText));
    EXPECT_TRUE(dialogs.forms[0].text.contains(QStringLiteral("choose \"Continue.\"")));
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_EQ(dialogs.Clicks(), 2);
    EXPECT_EQ(form->Box(0)->text(), QStringLiteral("CAT"));
    EXPECT_EQ(state.WordCount, 2);

    dialogs.formAnswers = {0};
    // The list is cleared as soon as Continue is chosen, without waiting for Done, and the window
    // stays open for the new words.
    QTest::mouseClick(form->NewWordsButton(), Qt::LeftButton); // Continue
    EXPECT_EQ(state.WordCount, 0);
    EXPECT_EQ(state.WordsEntered, 0);
    for (int k = 0; k < WordsWindow::BoxCount; ++k)
        EXPECT_TRUE(form->Box(k)->text().isEmpty()) << k;
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state.PuzzleBuilt, 1) << "the grid on screen stays the one built";
}

TEST_F(WordsWindowTest, TheFirstMouseMoveOverAnEmptyListPutsTheCaretInTheFirstBox) {
    WordsWindow* form = OpenWordsWindow();
    form->activateWindow();
    // Moves the focus away from the first box, as otherwise the test would pass without any mouse
    // move.
    form->CancelButton()->setFocus();
    QTest::mouseMove(form, QPoint(5, 5));
    // Sent directly to the window, so that at least one move arrives even where the platform does
    // not deliver the simulated one above. That is also why the count below is a minimum.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), form->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form, &move);
    EXPECT_GE(form->MouseMoves(), 1);
    EXPECT_EQ(form->focusWidget(), form->Box(0));
}

class DescriptionsWindowTest : public MainWindowFixture {
protected:
    // Descriptions needs a built puzzle, so the words are entered and built first. The result may
    // be null when the command was refused, and callers that use it should check it.
    DescriptionsWindow* OpenDescriptionsWindow(const QStringList& words) {
        EnterWords(words);
        Build();
        EXPECT_EQ(state.PuzzleBuilt, 1);
        window->Run(Command::Descriptions, CommandOrigin::Menu);
        ClearRecords();
        return window->DescriptionsEntry();
    }
    // Finds the row of the nth item with this text, counting from 0, or gives -1 when there is
    // none. nth is lowered only on a match, because && skips the right side otherwise: for CAT,
    // CAT, TEA and nth 1 the result is row 1.
    int Row(DescriptionsWindow* f, const QString& word, int nth = 0) {
        for (int r = 0; r < f->WordList()->count(); ++r) {
            if (f->WordList()->item(r)->text() == word && nth-- == 0)
                return r;
        }
        return -1;
    }
};

// The text in the box belongs to the word picked at the time and is stored when the pick moves on
// or Done is pressed. The first pick has no previous word, so it stores nothing.
TEST_F(DescriptionsWindowTest, ListsTheWordsSortedAndStoresTheTextOfThePreviousPick) {
    DescriptionsWindow* form = OpenDescriptionsWindow({QStringLiteral("TEA"), QStringLiteral("CAT")});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->WordList()->count(), 2);
    EXPECT_EQ(form->WordList()->item(0)->text(), QStringLiteral("CAT"));
    EXPECT_EQ(form->WordList()->item(1)->text(), QStringLiteral("TEA"));

    // Text typed before the first pick stays and becomes the first picked word's description.
    QTest::keyClicks(form->DescriptionBox(), QStringLiteral("Drink"));
    form->Pick(Row(form, QStringLiteral("TEA")));
    // The box was not empty, so the first pick keeps what was typed instead of loading the stored
    // text of TEA.
    EXPECT_EQ(form->DescriptionBox()->toPlainText(), QStringLiteral("Drink"));
    EXPECT_EQ(state.DescriptionFirstPick, 0);
    form->Pick(Row(form, QStringLiteral("CAT")));
    // The index follows the order of entry and not the sorted list: TEA is in row 1 of the list
    // but was entered first.
    EXPECT_EQ(state.Descriptions[1], QStringLiteral("Drink")) << "TEA is word 1";
    EXPECT_EQ(state.DescriptionsEntered, 1);
    EXPECT_TRUE(form->DescriptionBox()->toPlainText().isEmpty());
    QTest::keyClicks(form->DescriptionBox(), QStringLiteral("Pet"));
    // Done stores the text for the word still picked; without this the last description would be
    // lost.
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    EXPECT_EQ(state.Descriptions[2], QStringLiteral("Pet"));
    EXPECT_EQ(dialogs.Clicks(), 1);

    // A later opening loads the stored text at the first pick.
    window->Run(Command::Descriptions, CommandOrigin::Menu);
    form = window->DescriptionsEntry();
    // This time the box is empty at the first pick, so the stored description is loaded.
    form->Pick(Row(form, QStringLiteral("TEA")));
    EXPECT_EQ(form->DescriptionBox()->toPlainText(), QStringLiteral("Drink"));
    form->DescriptionBox()->setPlainText(QStringLiteral("Not kept"));
    // Cancel drops only the text that is still in the box.
    QTest::mouseClick(form->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(state.Descriptions[1], QStringLiteral("Drink"));
}

// The list showed its first word highlighted before any pick, while what was typed then went to
// the word picked first.
TEST_F(DescriptionsWindowTest, NoWordLooksPickedBeforeTheFirstPick) {
    DescriptionsWindow* form = OpenDescriptionsWindow({QStringLiteral("TEA"), QStringLiteral("CAT")});
    ASSERT_NE(form, nullptr);
    // Focus only takes effect in an active window, so the checks below would mean little without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Reaching the list with the Tab key is what a person would do, and gaining focus must not
    // make the first row the current one.
    form->WordList()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->WordList()->currentItem(), nullptr);
    EXPECT_TRUE(form->WordList()->selectedItems().isEmpty());
    EXPECT_EQ(state.DescriptionFirstPick, 1);
    // The keyboard still picks: Down picks the first word.
    QTest::keyClick(form->WordList(), Qt::Key_Down);
    EXPECT_EQ(state.DescriptionFirstPick, 0);
    EXPECT_EQ(state.DescriptionWord, QStringLiteral("CAT"));
    EXPECT_EQ(form->WordList()->currentRow(), 0);
}

TEST_F(DescriptionsWindowTest, TwoIdenticalWordsBothLeadToTheFirstDescription) {
    DescriptionsWindow* form =
        OpenDescriptionsWindow({QStringLiteral("CAT"), QStringLiteral("TEA"), QStringLiteral("CAT")});
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->WordList()->count(), 3);
    // Both rows say CAT, but a pick is matched to the word list by its text, so either row finds
    // word 1. The description of word 3 is never reached and stays empty.
    form->Pick(Row(form, QStringLiteral("CAT"), 0));
    form->DescriptionBox()->setPlainText(QStringLiteral("Meows"));
    form->Pick(Row(form, QStringLiteral("TEA")));
    form->Pick(Row(form, QStringLiteral("CAT"), 1));
    EXPECT_EQ(form->DescriptionBox()->toPlainText(), QStringLiteral("Meows"));
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    EXPECT_EQ(state.Descriptions[1], QStringLiteral("Meows"));
    EXPECT_TRUE(state.Descriptions[3].isEmpty());
}

// Without a pick there is no word that the text could belong to, so DescriptionsEntered stays 0 as
// well.
TEST_F(DescriptionsWindowTest, DoneWithoutAPickStoresNothing) {
    DescriptionsWindow* form = OpenDescriptionsWindow({QStringLiteral("CAT"), QStringLiteral("TEA")});
    QTest::keyClicks(form->DescriptionBox(), QStringLiteral("Lost"));
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    EXPECT_TRUE(state.Descriptions[1].isEmpty());
    EXPECT_TRUE(state.Descriptions[2].isEmpty());
    EXPECT_EQ(state.DescriptionsEntered, 0);
}

class WordChanges : public MainWindowFixture {
protected:
    // FIX shares no letter with CROSSWORD, MAZE or ZEBRA, so it cannot cross any of them and is
    // left over. The build then opens the Word Changes window by itself.
    WordChangesWindow* BuildWithLeftovers() {
        EnterWords({QStringLiteral("CROSSWORD"), QStringLiteral("MAZE"), QStringLiteral("FIX"),
                    QStringLiteral("ZEBRA")});
        Build();
        EXPECT_EQ(state.PuzzleBuilt, 1);
        ClearRecords();
        return window->WordChangesEntry();
    }
    // Clears the box first, since typing would otherwise go into the word already shown, and then
    // sends keys so that the letter filter is included.
    void TypeChange(WordChangesWindow* form, const QString& word) {
        form->ChangeBox()->clear();
        QTest::keyClicks(form->ChangeBox(), word);
    }
};

TEST_F(WordChanges, ListsTheWordsThatDidNotFitAndLeavesThePictureEmpty) {
    WordChangesWindow* form = BuildWithLeftovers();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(form->WordList()->count(), 1);
    EXPECT_EQ(form->WordList()->item(0)->text(), QStringLiteral("FIX"));
    // The picture is drawn only when no word is left over, so it stays blank while this window is
    // open.
    EXPECT_TRUE(window->Picture1()->IsBlank());
    // The window opens with its first pick still pending, so that pick has no earlier word to
    // store a change for.
    EXPECT_EQ(state.ChangeFirstPick, 1);
}

TEST_F(WordChanges, AReplacementThatFitsIsStoredRetriedAndDrawn) {
    WordChangesWindow* form = BuildWithLeftovers();
    ASSERT_NE(form, nullptr);
    form->Pick(0);
    EXPECT_EQ(form->ChangeBox()->text(), QStringLiteral("FIX"));
    EXPECT_EQ(state.Words[3], QStringLiteral("FIX")) << "the first pick changes nothing";
    // The word shown is selected in the box: typing replaces it (it used to give FIXFOX).
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fox"));
    EXPECT_EQ(form->ChangeBox()->text(), QStringLiteral("FOX"));
    QTest::mouseClick(form->ChangeButton(), Qt::LeftButton);
    EXPECT_EQ(state.Words[3], QStringLiteral("FIX")) << "Change only clicks";
    // Done stores the text and tries the leftover word again. FOX can cross CROSSWORD at the O, so
    // this time it fits.
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    // FOX is stored and placed last; the list is put in that order, so that it rebuilds this grid.
    EXPECT_EQ(state.Words[4], QStringLiteral("FOX"));
    EXPECT_EQ(state.Words[2], QStringLiteral("ZEBRA"));
    EXPECT_EQ(state.UnplacedCount, 0);
    // One click for Change and one for Done.
    EXPECT_EQ(dialogs.Clicks(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->WordChangesEntry(), nullptr);
    EXPECT_FALSE(window->Picture1()->IsBlank());
}

TEST_F(WordChanges, AReplacementThatDoesNotFitOpensANewWindowWhoseFirstPickChangesNothing) {
    WordChangesWindow* form = BuildWithLeftovers();
    ASSERT_NE(form, nullptr);
    form->Pick(0);
    // No other word contains a Q, so the replacement is bound to be left over again.
    TypeChange(form, QStringLiteral("QQQ"));
    QTest::mouseClick(form->DoneButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    // Has to be fetched again: the first window is gone once the events have run, and form must
    // not be used any more.
    WordChangesWindow* again = window->WordChangesEntry();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(state.ChangeFirstPick, 1);
    ASSERT_EQ(again->WordList()->count(), 1);
    EXPECT_EQ(again->WordList()->item(0)->text(), QStringLiteral("QQQ"));
    EXPECT_TRUE(window->Picture1()->IsBlank());
    // The first pick of the new window keeps the word, even with other text in the box.
    again->ChangeBox()->setText(QStringLiteral("ZZZ"));
    // ChangeFirstPick is 1 again, so the ZZZ in the box is not taken as a change to QQQ.
    again->Pick(0);
    EXPECT_EQ(state.Words[3], QStringLiteral("QQQ"));

    // Emptying the box leaves an empty word, which never fits; No New Words drops it.
    again->ChangeBox()->clear();
    QTest::mouseClick(again->DoneButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    WordChangesWindow* third = window->WordChangesEntry();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(state.Words[3].isEmpty());
    // Removes the empty word at index 3, so ZEBRA moves from 4 to 3 and the count falls from 4 to
    // 3. With nothing left over, the picture is drawn.
    QTest::mouseClick(third->NoNewWordsButton(), Qt::LeftButton);
    EXPECT_EQ(state.WordCount, 3);
    EXPECT_EQ(state.Words[3], QStringLiteral("ZEBRA"));
    EXPECT_EQ(state.UnplacedCount, 0);
    EXPECT_FALSE(window->Picture1()->IsBlank());
}

TEST_F(WordChanges, TheChangeBoxFiltersTypedKeysAndTheWindowStaysUntilDealtWith) {
    WordChangesWindow* form = BuildWithLeftovers();
    ASSERT_NE(form, nullptr);
    // The 0 and the ! are refused one at a time, which gives 2 beeps. The paste further down adds
    // just one more for its two spaces and its digit together.
    QTest::keyClicks(form->ChangeBox(), QStringLiteral("f0x!"));
    EXPECT_EQ(form->ChangeBox()->text(), QStringLiteral("FX"));
    EXPECT_EQ(dialogs.beeps, 2);
    // A paste passes the filter too.
    form->ChangeBox()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("new word 2"));
    QTest::keyClick(form->ChangeBox(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form->ChangeBox()->text(), QStringLiteral("NEWWORD"));
    EXPECT_EQ(dialogs.beeps, 3);
    // The close is refused, because a word that has not been dealt with would leave the puzzle
    // without a picture.
    form->close();
    EXPECT_TRUE(form->isVisible()) << "no way out but Done or No New Words";
}

// Text pasted from a word processor: the title lost its apostrophe and dash, and a clue beyond the
// file's characters came back as question marks. The typographic characters now come in as their
// plain forms and the others are left out where they come in, with a message that names them.
TEST_F(MainWindowFixture, TheTitleAndDescriptionBoxesTakeOnlyWhatTheFileHolds) {
    // Holds characters of three kinds: some with a plain form (curly quotes, dashes, the ellipsis,
    // the no-break space), one that is kept as it is (the accented e), and one that is refused
    // (U+0416).
    const QString typed =
        QString::fromUtf8("Year 5\u2019s \u2013 \u201Cbird\u201D \u2014 caf\u00E9\u2026 \u0416\u00A0ok");
    // The two spaces before "ok" are right: one stood before the refused letter, and the other is
    // the no-break space turned into a plain one.
    const QString kept = QString::fromUtf8("Year 5's - \"bird\" - caf\u00E9...  ok");
    // One key per character, as typed.
    auto typeKeys = [](QWidget* box, const QString& text) {
        // Going by code points keeps a character that needs two UTF-16 units together in one key
        // event.
        for (const uint code : text.toUcs4()) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            // The key code is 0 because many of these characters have no key of their own; the
            // edit box goes by the text of the event.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, one);
            QCoreApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, one);
            QCoreApplication::sendEvent(box, &release);
        }
    };
    const struct {
        const char* way;
        std::function<void(QWidget*)> put;
    } ways[] = {
        {"typed", [&](QWidget* box) { typeKeys(box, typed); }},
        {"pasted",
         [&](QWidget* box) {
             QGuiApplication::clipboard()->setText(typed);
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         }},
        {"from an input method",
         [&](QWidget* box) {
             QInputMethodEvent commit;
             commit.setCommitString(typed);
             QCoreApplication::sendEvent(box, &commit);
         }},
    };
    // Each box: open its window, the box, the text it holds, then close the window as stored and
    // give what was stored.
    const struct {
        const char* name;
        const char* caption;
        std::function<QWidget*()> open;
        std::function<QString(QWidget*)> text;
        std::function<QString()> store;
    } boxes[] = {
        {"title", "Puzzle Title",
         [&]() -> QWidget* {
             window->Run(Command::Title, CommandOrigin::Menu);
             return window->TitleEntry()->TitleBox();
         },
         [](QWidget* box) { return static_cast<QLineEdit*>(box)->text(); },
         [&] {
             QTest::mouseClick(window->TitleEntry()->OkButton(), Qt::LeftButton);
             return state.PuzzleTitle;
         }},
        {"description", "Word Descriptions",
         [&]() -> QWidget* {
             window->Run(Command::Descriptions, CommandOrigin::Menu);
             // The pick is needed before the text can belong to a word. CAT is row 0 of the sorted
             // list and was also entered first, so its text ends up in Descriptions[1].
             window->DescriptionsEntry()->Pick(0); // CAT, the first word of the list
             return window->DescriptionsEntry()->DescriptionBox();
         },
         [](QWidget* box) { return static_cast<QPlainTextEdit*>(box)->toPlainText(); },
         [&] {
             QTest::mouseClick(window->DescriptionsEntry()->DoneButton(), Qt::LeftButton);
             return state.Descriptions[1];
         }},
    };
    // Title opens in any state, but Descriptions refuses unless a puzzle is built.
    MakeBuilt();
    for (const auto& way : ways) {
        // Three ways and two boxes give six rounds. They share one state, so from the second way
        // on a window opens with the text stored earlier.
        for (const auto& b : boxes) {
            SCOPED_TRACE(std::string(b.name) + ", " + way.way);
            ClearRecords();
            QWidget* box = b.open();
            ASSERT_NE(box, nullptr);
            // Called by name because QLineEdit and QPlainTextEdit have no common base class with
            // clear(), though both offer it as a slot. It removes the text stored by an earlier
            // round.
            QMetaObject::invokeMethod(box, "clear");
            box->setFocus();
            way.put(box);
            EXPECT_EQ(b.text(box), kept);
            // Pending events are run before the message is looked for, so a message that was put
            // off until after the input is counted too.
            QCoreApplication::processEvents();
            // Exactly one message even when the text is typed key by key, since only one character
            // is refused; those replaced by a plain form cause neither a message nor a beep.
            ASSERT_EQ(dialogs.boxes.size(), 1);
            // The expected text comes from the same function that the program uses, so the wording
            // can change without touching this test.
            EXPECT_EQ(dialogs.boxes[0].text, StoredText::RefusedMessage({QString::fromUtf8("\u0416")}));
            EXPECT_EQ(dialogs.boxes[0].title, QString::fromLatin1(b.caption));
            EXPECT_EQ(dialogs.beeps, 1);
            // Has to come last, because reading the stored value also closes the window and the
            // box goes with it.
            EXPECT_EQ(b.store(), kept);
        }
    }
    // What the program shows (a title read from a file) is shown as it is, without a message.
    ClearRecords();
    // Set in the state directly, past the box. It holds the very character that is refused on
    // input, so a filter that also ran on loading would show up here.
    state.PuzzleTitle = QString::fromUtf8("\u0416 old");
    window->Run(Command::Title, CommandOrigin::Menu);
    EXPECT_EQ(window->TitleEntry()->TitleBox()->text(), state.PuzzleTitle);
    // Gives a delayed message the chance to appear, so that the empty list below really means that
    // there was none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.boxes.isEmpty());
}

} // namespace
