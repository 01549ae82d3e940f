/*
 * Drives the crossword dialogs through their own fields and buttons and checks what ends up in the
 * grid. A typical test builds a CXWordGrid, queues steps in a DialogScript and calls the code that
 * opens a dialog; a step's clicks decide the result that code gets back, and it then stores, asks
 * again or gives up. ScriptedPrompter collects the messages raised on the way. Steps must be
 * queued in the order the dialogs will open, because a step casts the dialog to the type it was
 * written for.
 */
#include "DialogScript.h"
#include "QtPrinters.h"

#include "crossword/CCluesDlg.h"
#include "crossword/CEditClueDlg.h"
#include "crossword/CLayoutClueDlg.h"
#include "crossword/CLayoutDlg.h"
#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "crossword/ClueListView.h"
#include "crossword/CrosswordDialogs.h"
#include "crossword/CrosswordTemplate.h"
#include "framework/CommandIds.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Even items run across from column 0 and odd ones run down from column 5 or 6, one pair per row,
// so item i gets clue number i + 1. Twelve items give some two-digit numbers, which makes text
// order differ from item order.
CXWordGrid TwelveBoxes() {
    CXWordGrid g;
    g.Reset(10, 10);
    for (int r = 0; r < 6; ++r) {
        g.AppendItem(0, r, 3, true);
        g.AppendItem(5 + (r % 2), r, 3, false);
    }
    for (int i = 0; i < 12; ++i)
        g.Items[i].Clue = QByteArray("clue ") + QByteArray::number(i);
    g.Recompute();
    return g;
}

QStringList Column(const ClueListView* list, int column) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(column);
    return out;
}

// OK must come last, because the dialog reads the fields on that click. The texts go in unparsed,
// so callers can pass blanks, signs or values outside the grid.
void TypeLayout(CLayoutClueDlg& d, const QString& col, const QString& row, const QString& len, bool across) {
    d.ColumnEdit()->setText(col);
    d.RowEdit()->setText(row);
    d.LengthEdit()->setText(len);
    (across ? d.AcrossButton() : d.DownButton())->setChecked(true);
    d.OkButton()->click();
}
} // namespace

TEST(EditClueDialog, WrongLengthAnswerLoopsWithTheTypedTexts) {
    CXWordGrid g;
    g.Reset(10, 10);
    g.AppendItem(0, 1, 5, true);
    g.AppendItem(1, 0, 3, false);
    g.Items[1].Answer = "PAT";
    g.Items[0].Clue = "Old clue";
    g.Recompute();

    ScriptedPrompter prompts;
    DialogScript script;
    QStringList seen;
    script
        .Then<CEditClueDlg>([&](CEditClueDlg& d) {
            seen << d.ClueEdit()->text() << d.AnswerEdit()->text() << d.PatternLabel()->text();
            d.ClueEdit()->setText("Fruit");
            // Four letters for a five-letter clue: OK ends this run, the message is raised, and
            // the dialog runs again with both typed texts, so the new clue is not lost either.
            d.AnswerEdit()->setText("Pear");
            d.OkButton()->click();
        })
        .Then<CEditClueDlg>([&](CEditClueDlg& d) {
            seen << d.ClueEdit()->text() << d.AnswerEdit()->text();
            d.AnswerEdit()->setText("mAnGo");
            d.OkButton()->click();
        });
    EXPECT_TRUE(CEditClueDlg::EditClue(g, 0));
    EXPECT_EQ(seen, (QStringList{"Old clue", "", "5 letters, ?A???", "Fruit", "Pear"}));
    EXPECT_EQ(prompts.Messages(), QStringList{"This clue needs an answer with 5 letters"});
    EXPECT_EQ(prompts.AskedList().value(0).icon, MsgIcon::Exclamation);
    EXPECT_EQ(g.Items[0].Clue, "Fruit");
    EXPECT_EQ(g.Items[0].Answer, "mAnGo"); // kept as typed
    EXPECT_EQ(script.runs, (QStringList{"Edit Clue", "Edit Clue"}));
}

TEST(EditClueDialog, EmptyAnswerIsFineAndCancelStoresNothing) {
    CXWordGrid g;
    g.AppendItem(0, 0, 7, true);
    g.Items[0].Answer = "KEEPING";
    g.Recompute();
    ScriptedPrompter prompts;
    {
        DialogScript script;
        // ABC has three letters where the clue needs seven, so the first run is refused and the
        // second one is cancelled. Neither text typed in the first run may reach the grid.
        script.Then<CEditClueDlg>([](CEditClueDlg& d) {
            d.ClueEdit()->setText("Changed");
            d.AnswerEdit()->setText("ABC");
            d.OkButton()->click();
        });
        script.Then<CEditClueDlg>([](CEditClueDlg& d) { d.CancelButton()->click(); });
        EXPECT_FALSE(CEditClueDlg::EditClue(g, 0));
        EXPECT_EQ(g.Items[0].Answer, "KEEPING");
        EXPECT_TRUE(g.Items[0].Clue.isEmpty());
    }
    DialogScript script;
    script.Then<CEditClueDlg>([](CEditClueDlg& d) {
        d.ClueEdit()->setText(QString(40000, QLatin1Char('c'))); // no length limit
        // An empty answer is exempt from the length rule, and it replaces KEEPING rather than
        // leaving it in place.
        d.AnswerEdit()->clear();
        d.OkButton()->click();
    });
    EXPECT_TRUE(CEditClueDlg::EditClue(g, 0));
    EXPECT_TRUE(g.Items[0].Answer.isEmpty());
    EXPECT_EQ(g.Items[0].Clue, QByteArray(40000, 'c'));
}

// What the clue dialog stores is what the field shows: no question mark the person did not type.
TEST(EditClueDialog, StoresThePlainFormsOfTypographicText) {
    CXWordGrid g;
    g.Reset(10, 10);
    g.AppendItem(0, 0, 7, true);
    g.Recompute();
    ScriptedPrompter prompts;
    DialogScript script;
    script.Then<CEditClueDlg>([](CEditClueDlg& d) {
        d.ClueEdit()->clear();
        // Each character arrives as its own key press, so the field can replace or refuse it as it
        // is typed. The Cyrillic letter has no Latin-1 form and is refused with a message; the
        // quotes, dash and ellipsis become plain ones, and the accented e stays because Latin-1
        // has it.
        for (const QChar ch : QString::fromUtf16(u"\u0427\u201Cbird\u201D \u2014 caf\u00E9\u2026")) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(d.ClueEdit(), &key);
        }
        // The answer goes in through the clipboard, so pasted text is covered too. With its two
        // plain quotes ROBIN comes to seven characters, exactly the length of the clue.
        QApplication::clipboard()->setText(QString::fromUtf16(u"\u2018ROBIN\u2019"));
        d.AnswerEdit()->paste();
        d.OkButton()->click();
    });
    ASSERT_TRUE(CEditClueDlg::EditClue(g, 0));
    EXPECT_EQ(g.Items[0].Clue, "\"bird\" - caf\xE9...");
    EXPECT_EQ(g.Items[0].Answer, "'ROBIN'");
    EXPECT_EQ(prompts.Messages().size(), 1); // the Ч typed first
}

TEST(LayoutClueDialog, ChecksRunInOrderAndKeepTheTypedValues) {
    // Positions are typed 1-based, and the last box is start + length - 1. Column 6 with length 5
    // ends at 10 and fits, while column 7 ends at 11 and does not; row 7 fails the same way going
    // down. The third case breaks two rules, column 0 and length 1, but only the position is
    // reported, so that check comes before the length check.
    struct Case {
        QString col, row, len;
        bool across;
        QString message;
    } cases[] = {
        {"6", "1", "5", true, ""},
        {"7", "1", "5", true, "This clue would extend beyond the crossword boundaries"},
        {"0", "3", "1", true, "The row and column must be within the crossword boundaries"},
        {"11", "3", "5", false, "The row and column must be within the crossword boundaries"},
        {"2", "3", "1", false, "The clue length must be at least 2 letters"},
        {"2", "7", "5", false, "This clue would extend beyond the crossword boundaries"},
        {" 2 ", "+6", "5", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col.toStdString() + "," + c.row.toStdString() + " " + c.len.toStdString());
        CXWordGrid g;
        g.AppendItem(3, 4, 4, true);
        g.Items[0].Answer = "WORD";
        g.Recompute();
        ScriptedPrompter prompts;
        DialogScript script;
        QStringList again;
        script.Then<CLayoutClueDlg>([&](CLayoutClueDlg& d) {
            again << d.ColumnEdit()->text() << d.RowEdit()->text() << d.LengthEdit()->text()
                  << (d.AcrossButton()->isChecked() ? "across" : "down");
            TypeLayout(d, c.col, c.row, c.len, c.across);
        });
        // Reached only when the values are refused and the dialog runs again. It adds three
        // strings after the four of the first run, which is why the check on refused values skips
        // four.
        script.Then<CLayoutClueDlg>([&](CLayoutClueDlg& d) {
            again << d.ColumnEdit()->text() << d.RowEdit()->text() << d.LengthEdit()->text();
            d.CancelButton()->click();
        });
        const bool stored = CLayoutClueDlg::LayoutEdit(g, 0);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(stored);
            EXPECT_TRUE(prompts.Messages().isEmpty());
            EXPECT_EQ(g.Items[0].XPos, c.col.trimmed().toInt() - 1);
            EXPECT_EQ(g.Items[0].YPos, c.row.toInt() - 1);
            EXPECT_EQ(g.Items[0].Length, c.len.toInt());
            EXPECT_EQ(g.Items[0].Across, c.across ? 1 : 0);
            EXPECT_EQ(g.Items[0].Answer, "WORD"); // a new length leaves the answer alone
            // Item 0 sits at 3, 4 in the grid and is offered as 4, 5. Exactly four strings also
            // shows that the dialog ran only once.
            EXPECT_EQ(again, (QStringList{"4", "5", "4", "across"}));
        } else {
            EXPECT_FALSE(stored);
            EXPECT_EQ(prompts.Messages(), QStringList{c.message});
            EXPECT_EQ(g.Items[0].XPos, 3);
            EXPECT_EQ(again.mid(4), (QStringList{c.col, c.row, c.len}));
        }
    }
}

TEST(LayoutClueDialog, NonIntegerKeepsTheDialogOpenWithFocusOnTheField) {
    ScriptedPrompter prompts;
    CLayoutClueDlg d;
    d.SetValues({2, 3, 4, 1});
    // This dialog is really shown instead of going through a script, because a widget reports
    // focus only in an active window.
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.RowEdit()->setText("3x");
    // Two fields are bad now, yet one click raises one message: the check stops at the first bad
    // field, and the row comes before the length.
    d.LengthEdit()->setText("");
    d.OkButton()->click();
    EXPECT_EQ(prompts.Messages(), QStringList{"Please enter an integer."});
    // Zero is also the value of QDialog::Rejected, so the visibility check below is needed to tell
    // an open dialog from a cancelled one.
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.RowEdit()->hasFocus());
    EXPECT_EQ(d.RowEdit()->selectedText(), "3x");
    d.RowEdit()->setText("8");
    d.OkButton()->click();
    EXPECT_EQ(prompts.Messages().size(), 2); // the length is next
    d.LengthEdit()->setText("6");
    d.OkButton()->click();
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(d.GetValues().row, 8);
    EXPECT_EQ(d.GetValues().length, 6);
    EXPECT_EQ(d.GetValues().direction, 1);
}

TEST(LayoutClueDialog, NewItemFullOrCancelledAddsNothing) {
    CXWordGrid g;
    ScriptedPrompter prompts;
    {
        DialogScript script; // no step: the dialog is cancelled
        EXPECT_EQ(CLayoutClueDlg::NewItem(g), -1);
        EXPECT_EQ(g.NoClues, 0);
        EXPECT_EQ(script.runs, QStringList{"Layout Clue"});
    }
    {
        DialogScript script;
        QStringList offered;
        script.Then<CLayoutClueDlg>([&](CLayoutClueDlg& d) {
            offered << d.ColumnEdit()->text() << d.RowEdit()->text() << d.LengthEdit()->text()
                    << (d.DownButton()->isChecked() ? "down" : "across");
            d.OkButton()->click();
        });
        EXPECT_EQ(CLayoutClueDlg::NewItem(g), 0);
        EXPECT_EQ(offered, (QStringList{"1", "1", "5", "down"}));
        EXPECT_EQ(g.NoClues, 1);
        EXPECT_EQ(g.Items[0].Number, -1);
    }
    // One item is already in the grid, so the loop starts at 1 and brings the count to 100, which
    // the last line expects.
    for (int i = 1; i < CXWordGrid::kMaxClues; ++i)
        g.AppendItem(0, 0, 2, true);
    DialogScript script;
    EXPECT_EQ(CLayoutClueDlg::NewItem(g), -1);
    EXPECT_TRUE(script.runs.isEmpty());
    EXPECT_EQ(prompts.Messages(), QStringList{"The crossword is full, you cannot add more clues"});
    EXPECT_EQ(g.NoClues, 100);
}

TEST(CluesDialog, RowsInTextOrderCarryTheirItemIndex) {
    CXWordGrid g = TwelveBoxes();
    g.Items[3].Answer = "ABC";
    CCluesDlg d(g);
    const ClueListView* list = d.List();
    EXPECT_EQ(d.windowTitle(), "Clues");
    // Rows are sorted as text, so 10, 11 and 12 come before 2. Code that maps a selected row to
    // the grid must therefore use ItemIndexOf, not the row position.
    EXPECT_EQ(Column(list, 0).mid(0, 5),
              (QStringList{"1 across", "10 down", "11 across", "12 down", "2 down"}));
    ASSERT_EQ(list->topLevelItemCount(), 12);
    for (int i = 0; i < 12; ++i) {
        const int item = ClueListView::ItemIndexOf(list->topLevelItem(i));
        EXPECT_EQ(list->topLevelItem(i)->text(0), g.ItemLabel(item));
        EXPECT_EQ(list->topLevelItem(i)->text(2), QString::fromLatin1(g.Items[item].Clue));
    }
    EXPECT_EQ(list->SelectedPosition(), 0);
    EXPECT_TRUE(d.EditButton()->isEnabled());
    EXPECT_TRUE(d.EditButton()->isDefault());
    EXPECT_FALSE(list->header()->sectionsClickable());
    EXPECT_EQ(list->headerItem()->text(1), "Answer");
    EXPECT_EQ(list->columnWidth(0), list->TextWidth("100 across") + 10);
    EXPECT_EQ(list->columnWidth(1), 16 * list->TextWidth("A"));

    // Edit the row at position 4 ("2 down", item 1): the row position is not the item index.
    ScriptedPrompter prompts;
    DialogScript script;
    script.Then<CEditClueDlg>([](CEditClueDlg& d) {
        EXPECT_EQ(d.ClueEdit()->text(), "clue 1");
        d.ClueEdit()->setText("edited");
        d.OkButton()->click();
    });
    const_cast<ClueListView*>(list)->SelectPosition(4);
    d.OnEdit();
    EXPECT_EQ(g.Items[1].Clue, "edited");
    EXPECT_EQ(list->SelectedPosition(), 4);
    EXPECT_EQ(list->topLevelItem(4)->text(2), "edited");
}

TEST(CluesDialog, EmptyGridDisablesEditAndLongTextsAreCut) {
    CXWordGrid empty;
    CCluesDlg none(empty);
    EXPECT_EQ(none.List()->topLevelItemCount(), 0);
    EXPECT_FALSE(none.EditButton()->isEnabled());
    DialogScript script;
    none.OnEdit(); // nothing selected: nothing runs
    EXPECT_TRUE(script.runs.isEmpty());

    CXWordGrid g;
    g.AppendItem(0, 0, 2, true);
    g.Items[0].Clue = QByteArray(3000, 'c');
    g.Recompute();
    CCluesDlg d(g);
    EXPECT_EQ(d.List()->topLevelItem(0)->text(2).size(), 2047);
}

TEST(LayoutDialog, NewEditAndDelete) {
    CXWordGrid g = TwelveBoxes();
    ScriptedPrompter prompts;
    CLayoutDlg d(g);
    ClueListView* list = d.List();
    EXPECT_EQ(d.windowTitle(), "Layout");
    EXPECT_EQ(list->SelectedPosition(), -1);
    EXPECT_EQ(Column(list, 0).first(), "1 across");
    const int width = list->TextWidth("10000 across") + 20;
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(list->columnWidth(c), width);
    for (QPushButton* b : {d.NewButton(), d.EditButton(), d.DeleteButton(), d.OkButton()})
        EXPECT_FALSE(b->isDefault() || b->autoDefault());

    // Nothing selected: Edit and Delete do nothing.
    DialogScript script;
    d.OnEdit();
    d.OnDelete();
    EXPECT_TRUE(script.runs.isEmpty());
    EXPECT_EQ(g.NoClues, 12);

    script.Then<CLayoutClueDlg>([](CLayoutClueDlg& dlg) { TypeLayout(dlg, "8", "9", "2", true); });
    d.OnNew();
    ASSERT_EQ(g.NoClues, 13);
    // The new row goes to the end and is selected, not sorted in. It has no number yet, so its
    // label is Unknown.
    EXPECT_EQ(list->SelectedPosition(), 12);
    EXPECT_EQ(list->topLevelItem(12)->text(0), "Unknown");
    EXPECT_EQ(ClueListView::ItemIndexOf(list->topLevelItem(12)), 12);
    EXPECT_EQ(Column(list, 1).last(), "8");
    EXPECT_EQ(Column(list, 2).last(), "9");
    EXPECT_EQ(Column(list, 3).last(), "2");

    // Edit "10 down" at position 1 (item 9): the dialog shows its 1-based position.
    list->SelectPosition(1);
    script.Then<CLayoutClueDlg>([](CLayoutClueDlg& dlg) {
        // Item 9 is the down clue of row 4, which TwelveBoxes puts at column 5; counted from 1
        // that is column 6, row 5. Moved to row 8 with length 3, it ends at row 10 and still fits.
        EXPECT_EQ(dlg.ColumnEdit()->text(), "6");
        EXPECT_EQ(dlg.RowEdit()->text(), "5");
        TypeLayout(dlg, "6", "8", "3", false);
    });
    d.OnEdit();
    EXPECT_EQ(g.Items[9].YPos, 7);
    EXPECT_EQ(list->SelectedPosition(), 1);

    // Delete at once, no question; nothing selected after.
    list->SelectPosition(0);
    d.OnDelete();
    EXPECT_EQ(g.NoClues, 12);
    // The deleted item and the old item 1 both start in row 0, so the next check, on the
    // direction, is the one that tells them apart.
    EXPECT_EQ(g.Items[0].YPos, 0);
    EXPECT_EQ(g.Items[0].Across, 0); // what was item 1 moved down
    EXPECT_EQ(list->SelectedPosition(), -1);
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST(CrosswordDialogsInstalled, CommandsRunTheRealDialogs) {
    // Sets runners that outlive this test, so the commands below open the real dialogs. They are
    // cleared at the end to keep them out of later tests.
    InstallCrosswordDialogs();
    ScriptedPrompter prompts;
    CXWordDoc doc;
    doc.OnNewDocument(false);
    doc.Grid().AppendItem(0, 0, 3, true);
    doc.Grid().AppendItem(0, 2, 3, true);
    doc.Grid().Recompute();
    DialogScript script;
    script.Then<CLayoutDlg>([](CLayoutDlg& d) {
        d.List()->SelectPosition(0);
        d.OnDelete();
        d.OkButton()->click();
    });
    doc.OnCommand(Cmd::Layout);
    EXPECT_EQ(doc.Grid().NoClues, 1);
    EXPECT_EQ(doc.Grid().Items[0].Number, 1); // renumbered when the dialog closed
    EXPECT_TRUE(doc.IsModified());

    script.Then<CCluesDlg>([](CCluesDlg& d) { QTest::keyClick(d.List(), Qt::Key_Escape); });
    // Cleared so that the last check tells whether the Clues command sets the flag by itself. It
    // does, even though Escape closes the dialog with nothing edited.
    doc.SetModifiedFlag(false);
    doc.OnCommand(Cmd::WordList);
    EXPECT_EQ(script.runs, (QStringList{"Layout", "Clues"}));
    EXPECT_TRUE(doc.IsModified());
    CrosswordDialogs::SetClueListRunner({});
    CrosswordDialogs::SetLayoutRunner({});
}

TEST(CrosswordTemplateRecord, StringsAndFactories) {
    const CDocTemplate t = CrosswordTemplate();
    EXPECT_EQ(t.resourceId, 130);
    EXPECT_EQ(t.WindowTitle(), "CrossWord");
    EXPECT_EQ(t.BaseName(), "XWord");
    EXPECT_EQ(t.NewName(), "Crossword");
    EXPECT_EQ(t.Filter(), "Crosswords (*.xwd)");
    EXPECT_EQ(t.Extension(), ".xwd");
    EXPECT_EQ(t.TypeId(), "BramblyCrossword");
    EXPECT_EQ(t.TypeName(), "Brambly Crossword");
    // The factories return plain pointers, which the test takes over. The document is declared
    // before the view, so the view, which was given the document, is destroyed first.
    std::unique_ptr<PrintableDocument> doc(t.createDocument());
    auto* xword = dynamic_cast<CXWordDoc*>(doc.get());
    ASSERT_NE(xword, nullptr);
    EXPECT_EQ(xword->DocKind(), CPageDocument::Kind::Crossword);
    std::unique_ptr<CView> view(t.createView(doc.get(), nullptr));
    EXPECT_NE(dynamic_cast<CXWordView*>(view.get()), nullptr);
}
