/*
 * Drives the word list dialog through real key presses and mouse clicks and checks what it does to
 * its list, its buttons and the document behind it. Each test hands the dialog the document's word
 * array and count. Adding and removing change the dialog's own list, and the array takes the
 * result when OK is pressed. Messages are collected by a scripted prompter. The last tests reach
 * the dialog through the document's command, using a replaceable runner, and check the template
 * that creates the document and its view.
 */
#include "wordsearch/CWordListDlg.h"
#include "WordSearchTestSupport.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleView.h"
#include "wordsearch/WordSearchTemplate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {
// The prompter is declared ahead of the document and lives as long as the test, so messages raised
// at any point in it are collected instead of shown.
struct WordListFixture : testing::Test {
    ScriptedPrompter prompts;
    CPuzzleDoc doc;

    // The words are deliberately out of order, so a sorted list in the dialog, or in the document
    // after OK, can only be the dialog's work.
    void SetUp() override { doc.SetWords({"zebra", "Apple", "mango", "Banana"}); }

    // Replaces the field's text key by key rather than with setText, so the length limit and the
    // field's reaction to typing apply as they do for a user.
    static void Type(CWordListDlg& dlg, const QString& text) {
        dlg.EditField()->clear();
        QTest::keyClicks(dlg.EditField(), text);
    }
};
} // namespace

TEST_F(WordListFixture, OpensSortedIgnoringCaseWithButtonsOff) {
    CWordListDlg dlg(doc.WordStrings, doc.NoWords);
    EXPECT_EQ(dlg.windowTitle(), "Edit Word List");
    EXPECT_EQ(dlg.Entries(), QStringList({"Apple", "Banana", "mango", "zebra"}));
    EXPECT_EQ(dlg.WordCount(), 4);
    // Nothing has been typed and no row is selected, so neither button has anything to act on.
    EXPECT_FALSE(dlg.AddButton()->isEnabled());
    EXPECT_FALSE(dlg.RemoveButton()->isEnabled());
    EXPECT_TRUE(dlg.AddButton()->isDefault());
    EXPECT_EQ(dlg.EditField()->maxLength(), 30);
}

TEST_F(WordListFixture, AddInsertsInOrderAndClearsTheField) {
    CWordListDlg dlg(doc.WordStrings, doc.NoWords);
    Type(dlg, "cherry");
    EXPECT_TRUE(dlg.AddButton()->isEnabled());
    QTest::mouseClick(dlg.AddButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.Entries(), QStringList({"Apple", "Banana", "cherry", "mango", "zebra"}));
    EXPECT_EQ(dlg.WordCount(), 5);
    EXPECT_TRUE(dlg.EditField()->text().isEmpty());
    EXPECT_FALSE(dlg.AddButton()->isEnabled());

    // Enter presses the default button; the text is taken as typed.
    dlg.show();
    Type(dlg, "  Kiwi");
    // QDialog gives Enter only to a default button that is visible, which is why the dialog is
    // shown first.
    QTest::keyClick(dlg.EditField(), Qt::Key_Return);
    // The two leading spaces are kept, and a space sorts before any letter, so the entry lands
    // ahead of Apple.
    EXPECT_EQ(dlg.Entries().first(), "  Kiwi");
    EXPECT_TRUE(dlg.isVisible()) << "Enter adds; it does not close the dialog";

    // More than 30 characters cannot be typed.
    Type(dlg, QString(40, 'x'));
    EXPECT_EQ(dlg.EditField()->text().size(), 30);
    // A word is 8-bit text: what it cannot hold is refused by name, and the rest is kept as typed.
    dlg.EditField()->clear();
    // Each character is sent as its own key event carrying its text, so one refusal does not
    // affect its neighbours. Of the nine characters sent, seven stay: the é fits in 8 bits, while
    // the ŵ and the euro sign do not.
    for (const QChar ch : QStringLiteral("Caf\u00e9 \u0175ow\u20ac")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(dlg.EditField(), &key);
    }
    EXPECT_EQ(dlg.EditField()->text(), QStringLiteral("Caf\u00e9 ow"));
    ASSERT_EQ(prompts.Messages().size(), 2);
    EXPECT_TRUE(prompts.Messages()[0].startsWith(
        QString::fromUtf16(u"The character \u0175 (U+0175) cannot be stored")));
    EXPECT_TRUE(prompts.Messages()[1].startsWith(
        QString::fromUtf16(u"The character \u20AC (U+20AC) cannot be stored")));
}

TEST_F(WordListFixture, DuplicateIgnoringCaseIsRefused) {
    CWordListDlg dlg(doc.WordStrings, doc.NoWords);
    Type(dlg, "APPLE");
    QTest::mouseClick(dlg.AddButton(), Qt::LeftButton);
    ASSERT_EQ(prompts.AskedList().size(), 1);
    EXPECT_EQ(prompts.AskedList()[0].text, "That string is already used in the puzzle");
    EXPECT_EQ(prompts.AskedList()[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(prompts.AskedList()[0].icon, MsgIcon::None);
    EXPECT_EQ(dlg.WordCount(), 4);
    // The refused text stays in the field, so the user can alter it instead of typing it again.
    EXPECT_EQ(dlg.EditField()->text(), "APPLE");
}

TEST_F(WordListFixture, AddStopsAtThirtyNineWords) {
    QList<QByteArray> words;
    // W0 to W38 makes 39 words, which puts the list exactly at its limit.
    for (int i = 0; i < 39; ++i)
        words << "W" + QByteArray::number(i);
    doc.SetWords(words);
    CWordListDlg dlg(doc.WordStrings, doc.NoWords);
    Type(dlg, "more");
    EXPECT_FALSE(dlg.AddButton()->isEnabled());
    dlg.OnAdd();
    EXPECT_EQ(dlg.WordCount(), 39) << "Add refuses even when called directly";

    dlg.ListBox()->setCurrentRow(0);
    EXPECT_TRUE(dlg.RemoveButton()->isEnabled());
    QTest::mouseClick(dlg.RemoveButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.WordCount(), 38);
    EXPECT_FALSE(dlg.AddButton()->isEnabled()) << "Add follows the field, which has not changed";
    // Typing the same word again changes the field, and Add is then judged against 38 words
    // instead of 39.
    Type(dlg, "more");
    EXPECT_TRUE(dlg.AddButton()->isEnabled());
}

TEST_F(WordListFixture, RemoveAndDeleteSelectTheNextWord) {
    CWordListDlg dlg(doc.WordStrings, doc.NoWords); // Apple, Banana, mango, zebra
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // Gives an empty string when no row is selected, which is what the last step below expects
    // once the list is empty.
    auto selected = [&] {
        const QList<QListWidgetItem*> items = dlg.ListBox()->selectedItems();
        return items.isEmpty() ? QString() : items.first()->text();
    };
    // Delete in the field deletes a character, not a word.
    Type(dlg, "kiwi");
    // A word is selected while the field has the focus, so a Delete key that wrongly reached the
    // list would show up as a lower word count.
    dlg.ListBox()->setCurrentRow(1);
    dlg.EditField()->setFocus();
    dlg.EditField()->setCursorPosition(0);
    QTest::keyClick(dlg.EditField(), Qt::Key_Delete);
    EXPECT_EQ(dlg.EditField()->text(), "iwi");
    EXPECT_EQ(dlg.WordCount(), 4);

    struct Step {
        const char* name;
        bool key; // Delete in the list, else the Remove button
        QStringList left;
        QString next;
    };
    // The steps share one dialog, and each removes the word the step before left selected.
    // Starting from row 1, Banana goes and mango is selected, then mango goes and zebra is
    // selected. Removing zebra at the end falls back to Apple, and removing Apple leaves no
    // selection.
    const Step steps[] = {
        {"Delete in the middle", true, {"Apple", "mango", "zebra"}, "mango"},
        {"Remove in the middle", false, {"Apple", "zebra"}, "zebra"},
        {"Delete at the end", true, {"Apple"}, "Apple"},
        {"Remove the last word", false, {}, QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.key) {
            dlg.ListBox()->setFocus();
            QTest::keyClick(dlg.ListBox(), Qt::Key_Delete);
        } else {
            QTest::mouseClick(dlg.RemoveButton(), Qt::LeftButton);
        }
        EXPECT_EQ(dlg.Entries(), step.left);
        EXPECT_EQ(dlg.WordCount(), step.left.size());
        EXPECT_EQ(selected(), step.next);
        // Remove is enabled exactly when a word is selected, so it goes off with the last word.
        EXPECT_EQ(dlg.RemoveButton()->isEnabled(), !step.next.isEmpty());
    }
}

TEST_F(WordListFixture, OpensTallEnoughForFifteenWords) {
    QList<QByteArray> words;
    for (int i = 0; i < 20; ++i)
        words << "WORD" + QByteArray::number(10 + i);
    doc.SetWords(words);
    // The document holds 20 words both times; only the count passed differs. With 0 the dialog
    // opens empty, which shows that its height does not depend on having rows to measure.
    for (uint16_t count : {uint16_t(0), uint16_t(20)}) {
        SCOPED_TRACE(count);
        CWordListDlg dlg(doc.WordStrings, count);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        QListWidget* list = dlg.ListBox();
        // An empty list has no row height to report, so a probe row is added after the dialog has
        // taken its size.
        if (count == 0) {
            // Fifteen rows of the list's own height fit in what it shows.
            list->addItem(QStringLiteral("probe"));
            EXPECT_GE(list->viewport()->height(), 15 * list->sizeHintForRow(0));
            continue;
        }
        // The fifteenth word is painted whole in what the list shows.
        const QRect row = list->visualItemRect(list->item(14));
        // QRect::bottom() is the last row of pixels inside the rectangle, so the lowest visible
        // value is the height less one.
        EXPECT_LE(row.bottom(), list->viewport()->height() - 1);
        const QImage shot = list->viewport()->grab().toImage();
        const QRgb base = list->viewport()->palette().color(QPalette::Base).rgb();
        int ink = 0;
        // Both loops are clamped to the image, because the row's rectangle may reach past what was
        // grabbed.
        for (int y = row.top(); y <= std::min(row.bottom(), shot.height() - 1); ++y)
            for (int x = row.left(); x <= std::min(row.right(), shot.width() - 1); ++x)
                ink += shot.pixel(x, y) != base;
        // Counts pixels that differ from the background, so a row that is in place but left blank
        // fails.
        EXPECT_GT(ink, 20);
    }
}

TEST_F(WordListFixture, OkWritesTheSortedListAndCancelNothing) {
    {
        CWordListDlg dlg(doc.WordStrings, doc.NoWords);
        Type(dlg, "cherry");
        dlg.OnAdd();
        // With cherry added, row 4 is zebra, the document's first word. The cancelled dialog has
        // therefore both added and removed a word, and neither change may reach the document.
        dlg.ListBox()->setCurrentRow(4);
        dlg.OnRemove();
        dlg.reject();
    }
    EXPECT_EQ(doc.Word(0), "zebra");
    EXPECT_EQ(doc.NoWords, 4);

    CWordListDlg dlg(doc.WordStrings, doc.NoWords);
    Type(dlg, "cherry");
    dlg.OnAdd();
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(dlg.WordCount(), 5);
    const QByteArray expected[] = {"Apple", "Banana", "cherry", "mango", "zebra"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(doc.Word(k), expected[k]);
}

TEST_F(WordListFixture, InstalledDialogServesTheWordListCommand) {
    InstallWordListDialog();
    doc.PlaceWords();
    // Cleared after the words are placed, so a modified flag seen later can only come from the
    // command.
    doc.SetModifiedFlag(false);
    const auto before = doc.GridLetters;
    bool confirm = false;
    int shown = 0;
    // Stands in for running the dialog modally: it clicks a button and returns the result at once.
    // It captures confirm by reference, so the same runner cancels the first time and accepts the
    // second.
    SetDialogRunner([&](QDialog& dialog) {
        auto* dlg = qobject_cast<CWordListDlg*>(&dialog);
        EXPECT_TRUE(dlg);
        ++shown;
        if (dlg)
            (confirm ? dlg->OkButton() : dlg->CancelButton())->click();
        return dialog.result();
    });
    doc.OnCommand(Cmd::WordList);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(doc.Word(0), "zebra") << "cancelled: the words stay as they were";
    EXPECT_EQ(doc.GridLetters, before);
    EXPECT_FALSE(doc.IsModified());

    confirm = true;
    doc.OnCommand(Cmd::WordList);
    // Both runners outlive this test unless reset, and the dialog runner refers to local variables
    // here, so it must be removed before they go out of scope.
    SetDialogRunner({});
    SetWordListRunner({});
    EXPECT_EQ(doc.NoWords, 4);
    EXPECT_EQ(doc.Word(0), "Apple") << "confirming re-orders the words alphabetically";
    EXPECT_EQ(doc.Word(3), "zebra");
    EXPECT_NE(doc.GridLetters, before);
    EXPECT_TRUE(doc.IsModified());
}

TEST(WordSearchTemplate, RegistersTheWordSearchType) {
    const CDocTemplate t = WordSearchTemplate();
    // The string holds seven fields separated by line breaks; Filter gives the fourth and TypeName
    // the seventh.
    EXPECT_EQ(t.resourceId, 129);
    EXPECT_EQ(t.docStrings, "Word Search\nSearch\nWord Search\nWord Search Puzzles (*.pzl)\n.pzl\n"
                            "BramblyWordSearch\nBrambly Word Search Puzzle");
    EXPECT_EQ(t.Filter(), "Word Search Puzzles (*.pzl)");
    EXPECT_EQ(t.TypeName(), "Brambly Word Search Puzzle");
    std::unique_ptr<PrintableDocument> doc(t.createDocument());
    ASSERT_TRUE(qobject_cast<CPuzzleDoc*>(doc.get()));
    // The caller owns both objects. The view is declared after the document it points to, so it is
    // destroyed first.
    std::unique_ptr<CView> view(t.createView(doc.get(), nullptr));
    ASSERT_TRUE(dynamic_cast<CPuzzleView*>(view.get()));
    EXPECT_EQ(view->GetDocument(), doc.get());
}
