/*
 * Drives a real CXWordView with simulated mouse events and routed commands, then checks the grid,
 * the drag rectangle, the paint counts and the dialogs or menus asked for. The fixture installs
 * handlers that log a line in `commands` instead of opening the clue list, layout and properties
 * dialogs. Squares become viewport points through the drawer's current layout. That drawer belongs
 * to the document and is shared by its views, so the layout must fit the view and the grid before
 * a point is computed. Tests that fill the grid directly must also recompute it themselves,
 * whereas a mouse drag does so as part of the edit.
 */
#include "DialogScript.h"
#include "QtPrinters.h"

#include "crossword/CEditClueDlg.h"
#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "crossword/CrosswordDialogs.h"
#include "framework/CommandIds.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
class ViewTest : public testing::Test {
protected:
    // The handlers go in before the view exists, and the layout comes last because At() reads the
    // cell size and grid rectangle it produces. If the window is not exposed, the fatal assertion
    // makes GoogleTest skip the test body.
    void SetUp() override {
        doc.OnNewDocument(false);
        CrosswordDialogs::SetClueListRunner([this](CXWordDoc&) { commands << "clues dialog"; });
        CrosswordDialogs::SetLayoutRunner([this](CXWordDoc&) { commands << "layout dialog"; });
        // Logs the page it was asked to open at and returns false without touching the document.
        // The undo test replaces it with a runner that applies values and returns true.
        SetPropertiesRunner([this](CPageDocument&, bool, int& page) {
            commands << QStringLiteral("properties %1").arg(page);
            return false;
        });
        // Popups are expected from the fixture's own view; one raised by a second view in the same
        // test would fail here.
        CView::SetPopupMenuHandler([this](CView* v, int menu, int popup, QPoint) {
            commands << QStringLiteral("menu %1 popup %2").arg(menu).arg(popup);
            EXPECT_EQ(v, view.get());
        });
        view = std::make_unique<CXWordView>(&doc);
        view->resize(900, 900);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->LayoutOnScreen();
    }
    // The handlers are static and capture this fixture, so they are cleared before it is
    // destroyed. Otherwise a later test could call into a dead object.
    void TearDown() override {
        CrosswordDialogs::SetClueListRunner({});
        CrosswordDialogs::SetLayoutRunner({});
        SetPropertiesRunner({});
        CView::SetPopupMenuHandler({});
    }

    const CXWordDrawer& Drawer() const { return doc.XWordDrawer(); }
    // The middle of square (c, r) in the viewport; squares outside the grid work too.
    QPoint At(CXWordView& v, int c, int r) const {
        // Uses the layout as it stands at the call. With a cell of 22 and the grid's left edge at
        // 1, column 2 gives x = 1 + 44 + 11 = 56 on the page; column -1 gives -10, left of the
        // grid, as the deleting drags need.
        const int cell = Drawer().CellSize;
        return v.PageToClient(QPoint(Drawer().GridRect.left + c * cell + cell / 2,
                                     Drawer().GridRect.top + r * cell + cell / 2));
    }
    QPoint At(int c, int r) const { return At(*view, c, r); }
    // Two units in from the corner, so that the point falls inside the rectangle and not on its
    // edge.
    QPoint Page(const PageRect& r) const { return view->PageToClient(QPoint(r.left + 2, r.top + 2)); }

    // Both points are fixed before the press, so a layout change during the drag does not shift
    // them. The modifiers go with the press and the release; the two moves carry none of their
    // own.
    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {}) {
        QWidget* vp = view->viewport();
        QTest::mousePress(vp, Qt::LeftButton, mods, from);
        QTest::mouseMove(vp, (from + to) / 2);
        QTest::mouseMove(vp, to);
        QTest::mouseRelease(vp, Qt::LeftButton, mods, to);
    }
    // A drag of no distance, so a click also sends moves and takes the same path through the view
    // as a real drag.
    void Click(QPoint p) { Drag(p, p); }
    void DoubleClick(QPoint p) {
        // Press and release, then the double click and its release, as the window system sends them.
        QWidget* vp = view->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QTest::mouseDClick(vp, Qt::LeftButton, {}, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
    }
    // Writes to the grid directly, without the view or an edit notification. AppendItem alone
    // leaves the number at -1 and the squares not updated, hence the Recompute.
    void AddBox(int c, int r, int len, bool across) {
        doc.Grid().AppendItem(c, r, len, across);
        doc.Grid().Recompute();
    }

    // Members are destroyed in reverse order: the view goes before the document it points to. Keep
    // `view` declared after `doc`.
    ScriptedPrompter prompts;
    CXWordDoc doc;
    std::unique_ptr<CXWordView> view;
    QStringList commands;
};
} // namespace

// The box runs Across when the drag goes further right than down, otherwise Down, and covers the
// distance plus one. From (1,1) to (3,2) is 2 right and 1 down: Across, 3 squares. The comparison
// is signed: (5,5) to (2,7) is -3 against 2, so Down with 3 squares. A result shorter than two
// squares, or one that leaves the grid, makes nothing: 7 + 5 = 12 exceeds 10 columns, while 7 + 3
// = 10 just fits.
TEST_F(ViewTest, DragMakesBoxesByShape) {
    struct Case {
        const char* name;
        QPoint from, to; // squares
        int length;      // 0: nothing made
        bool across;
    } cases[] = {
        {"two right and one down", {1, 1}, {3, 2}, 3, true}, {"exactly diagonal", {1, 1}, {3, 3}, 3, false},
        {"straight down", {4, 2}, {4, 8}, 7, false},         {"up and to the left", {5, 5}, {3, 3}, 0, false},
        {"left but down", {5, 5}, {2, 7}, 3, false},         {"a plain click", {2, 2}, {2, 2}, 0, false},
        {"past the right edge", {7, 0}, {11, 0}, 0, false},  {"to the last column", {7, 0}, {9, 0}, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh grid for each case, so that NoClues counts what this drag made and no old box
        // can be grabbed instead.
        doc.Grid().Reset(10, 10);
        doc.Grid().Recompute();
        doc.SetModifiedFlag(false);
        Drag(At(c.from.x(), c.from.y()), At(c.to.x(), c.to.y()));
        EXPECT_FALSE(view->Dragging());
        EXPECT_EQ(doc.IsModified(), c.length > 0); // the grid as the new document had it
        if (c.length == 0) {
            EXPECT_EQ(doc.Grid().NoClues, 0);
            continue;
        }
        ASSERT_EQ(doc.Grid().NoClues, 1);
        const ClueItem& item = doc.Grid().Items[0];
        EXPECT_EQ(item.XPos, c.from.x());
        EXPECT_EQ(item.YPos, c.from.y());
        EXPECT_EQ(item.Length, c.length);
        EXPECT_EQ(item.Across, c.across ? 1 : 0);
        EXPECT_EQ(item.Number, 1); // recomputed
    }
    // Drags that make nothing are dropped silently, without a message to the user.
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

// The box's first square moves by the same number of squares as the mouse. If the new start is on
// the grid but the end is not, the box stays where it was. If the start itself is off the grid,
// the box is deleted: four left takes column 3 to -1, although the mouse is still over column 1.
TEST_F(ViewTest, DragMovesAndDeletesBoxes) {
    struct Case {
        const char* name;
        int dx, dy;
        int column; // -1: deleted
        int row;
    } cases[] = {
        {"three right sticks out", 3, 0, 3, 4}, // 3 + 3 + 5 > 10
        {"two right fits", 2, 0, 5, 4},
        {"down and left", -2, 3, 1, 7},
        {"four left is off the grid", -4, 0, -1, 0},
        {"off the bottom", 0, 6, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc.Grid().Reset(10, 10);
        AddBox(3, 4, 5, true);
        // A second box of the other direction shows which one was deleted: the survivor must be
        // the Down box.
        AddBox(0, 0, 2, false);
        // Grab the box by its third square.
        Drag(At(5, 4), At(5 + c.dx, 4 + c.dy));
        if (c.column < 0) {
            ASSERT_EQ(doc.Grid().NoClues, 1);
            EXPECT_EQ(doc.Grid().Items[0].Across, 0); // the other box moved down a slot
            continue;
        }
        ASSERT_EQ(doc.Grid().NoClues, 2);
        EXPECT_EQ(doc.Grid().Items[0].XPos, c.column);
        EXPECT_EQ(doc.Grid().Items[0].YPos, c.row);
        EXPECT_EQ(doc.Grid().Items[0].Length, 5);
    }
}

// Square (3,2) already belongs to the Across box, so a plain press there would grab it. With Shift
// the drag to (3,5) makes a Down box of 5 - 2 + 1 = 4 squares and leaves the old one in place.
TEST_F(ViewTest, ShiftMakesANewBoxOverAnOldOne) {
    AddBox(2, 2, 4, true);
    Drag(At(3, 2), At(3, 5), Qt::ShiftModifier);
    ASSERT_EQ(doc.Grid().NoClues, 2);
    EXPECT_EQ(doc.Grid().Items[0].XPos, 2);
    EXPECT_EQ(doc.Grid().Items[1].XPos, 3);
    EXPECT_EQ(doc.Grid().Items[1].Across, 0);
    EXPECT_EQ(doc.Grid().Items[1].Length, 4);
    // The same drag without Shift moves the Across box (the square's Across owner comes first).
    Drag(At(3, 2), At(3, 5));
    EXPECT_EQ(doc.Grid().Items[0].YPos, 5);
}

TEST_F(ViewTest, DragFeedbackReusesOnePictureOfThePage) {
    AddBox(1, 1, 3, false);
    // Paints now, so that a pending repaint is not counted against the drag below.
    view->viewport()->repaint();
    const int before = view->PagePaintCount();
    QWidget* vp = view->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, At(1, 2));
    EXPECT_TRUE(view->Dragging());
    const int cell = Drawer().CellSize;
    const PageRect box = Drawer().Square(1, 1);
    // The rectangle frames the whole box, one cell wide and three high, although the press was on
    // its second square.
    EXPECT_EQ(view->DragRect(), (PageRect{box.left, box.top, box.left + cell, box.top + 3 * cell}));
    const int afterPress = view->PagePaintCount();
    EXPECT_EQ(afterPress, before + 1); // the cached picture
    for (int c = 2; c <= 5; ++c) {
        QTest::mouseMove(vp, At(c, 3));
        vp->repaint();
    }
    EXPECT_EQ(view->PagePaintCount(), afterPress);
    // Pressed at (1,2) and now at (5,3), so the frame has moved four columns and one row from the
    // box's old place.
    EXPECT_EQ(view->DragRect().left, box.left + 4 * cell);
    EXPECT_EQ(view->DragRect().top, box.top + cell);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, At(5, 3));
    vp->repaint();
    // The dropped box changes the page, which is drawn afresh exactly once.
    EXPECT_EQ(view->PagePaintCount(), afterPress + 1);
    EXPECT_EQ(doc.Grid().Items[0].XPos, 5);

    // Creating: the rectangle grows from the start square in the drag's direction.
    QTest::mousePress(vp, Qt::LeftButton, {}, At(7, 7));
    QTest::mouseMove(vp, At(9, 8));
    const PageRect start = Drawer().Square(7, 7);
    // Two right and one down is an Across drag, so the frame is three squares wide and stays one
    // high. Moving up and left of the start shrinks it to the start square, where a release makes
    // no box.
    EXPECT_EQ(view->DragRect(), (PageRect{start.left, start.top, start.left + 3 * cell, start.top + cell}));
    QTest::mouseMove(vp, At(5, 5));
    EXPECT_EQ(view->DragRect(), start);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, At(5, 5));
}

TEST_F(ViewTest, EditNotificationOrder) {
    QStringList events;
    QObject::connect(&doc, &CDocument::ModifiedChanged,
                     [&](bool m) { events << (m ? "modified" : "saved"); });
    // The sender tells a view whether the edit came from itself; here it must be the view that was
    // dragged in.
    QObject::connect(&doc, &CDocument::ViewsNeedUpdate, [&](QObject* sender) {
        events << (sender == view.get() ? "views from this view" : "views");
    });
    QObject::connect(&doc, &CDocument::ItemsNeedUpdate, [&] { events << "items"; });
    Drag(At(0, 0), At(4, 0));
    EXPECT_EQ(events, (QStringList{"modified", "views from this view", "items"}));
    EXPECT_EQ(doc.Grid().ClueLineCount, 3);
    // Column first, then row: this is the last square of the five just made, so the grid was
    // recomputed as part of the edit.
    EXPECT_EQ(doc.Grid().CellState[4][0], 1);
}

// The flag reflects whether the contents differ from the saved file, not whether an edit took
// place. That is why moving the box away sets it and moving it back clears it again. The steps
// share one document and depend on their order: the last drag starts where the one before it left
// the box.
TEST_F(ViewTest, AnEditThatChangesNothingLeavesTheDocumentAsSaved) {
    AddBox(1, 1, 4, true);
    QTemporaryDir dir;
    // Saving after the box is added makes that box part of the state the later edits are compared
    // with.
    ASSERT_TRUE(doc.OnSaveDocument(dir.filePath(QStringLiteral("saved.xwd"))));
    ASSERT_FALSE(doc.IsModified());
    int notified = 0;
    QObject::connect(&doc, &CDocument::ItemsNeedUpdate, [&] { ++notified; });
    struct Step {
        const char* name;
        std::function<void()> edit;
        bool modified;
    };
    const Step steps[] = {
        {"a click on a box", [&] { Click(At(2, 1)); }, false},
        {"a click on an empty square", [&] { Click(At(6, 6)); }, false},
        {"Clue List closed without a change", [&] { doc.OnCommand(Cmd::WordList); }, false},
        {"Layout closed without a change", [&] { doc.OnCommand(Cmd::Layout); }, false},
        {"the box moved", [&] { Drag(At(1, 1), At(1, 3)); }, true},
        {"and moved back", [&] { Drag(At(1, 3), At(1, 1)); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const int before = notified;
        step.edit();
        EXPECT_GT(notified, before); // the edit notification goes out all the same
        EXPECT_EQ(doc.IsModified(), step.modified);
    }
    EXPECT_EQ(commands, (QStringList{"clues dialog", "layout dialog"}));
}

TEST_F(ViewTest, LockedIgnoresTheLeftButtonButNotMenusOrDoubleClicks) {
    AddBox(0, 0, 4, true);
    doc.Page().Locked = 1;
    doc.SetModifiedFlag(false);
    // Taken after Locked is set, so the lock is part of both copies. The two drags below would
    // otherwise move the box and make a new one.
    const QByteArray before = doc.WriteContents();
    Drag(At(1, 0), At(1, 4));
    Drag(At(5, 5), At(8, 5));
    EXPECT_FALSE(view->Dragging());
    EXPECT_EQ(doc.WriteContents(), before);
    EXPECT_FALSE(doc.IsModified());
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, At(1, 0));
    EXPECT_EQ(commands, QStringList{"menu 154 popup 3"});
    DialogScript script;
    DoubleClick(At(2, 0));
    EXPECT_EQ(script.runs, QStringList{"Edit Clue"});
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

// Clicks in design mode switch a square's Shape between 1 and 0 and touch nothing else in the
// grid. The second box is left without a number on purpose: if the click recomputed the grid, its
// -1 would change.
TEST_F(ViewTest, DesignModeFlipsTheOutlineWithoutRecompute) {
    AddBox(0, 0, 3, true);
    doc.Grid().AppendItem(5, 5, 3, true); // not recomputed yet: the design click must not renumber it
    view->RouteCommand(Cmd::DesignMode);
    EXPECT_TRUE(view->DesignMode());
    CommandState s;
    view->OnUpdateCommand(Cmd::DesignMode, s);
    EXPECT_EQ(s.checked, true);
    EXPECT_NE(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(view->viewport()->cursor().hotSpot(), QPoint(5, 5));

    doc.SetModifiedFlag(false);
    Click(At(7, 2));
    EXPECT_EQ(doc.Grid().Shape[7][2], 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.Grid().Items[1].Number, -1);
    EXPECT_EQ(doc.Grid().NoClues, 2); // no drag in design mode
    Click(At(7, 2));
    EXPECT_EQ(doc.Grid().Shape[7][2], 1);

    // A double click toggles twice, then opens the dialog of its region (an empty square: Layout).
    DoubleClick(At(8, 8));
    EXPECT_EQ(doc.Grid().Shape[8][8], 1);
    EXPECT_EQ(commands, QStringList{"layout dialog"});

    view->RouteCommand(Cmd::DesignMode);
    EXPECT_FALSE(view->DesignMode());
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewTest, DoubleClickAndContextMenuByRegion) {
    doc.Page().Title = "Title text";
    AddBox(0, 0, 4, true);
    doc.Grid().Items[0].Clue = "A clue";
    doc.Grid().Recompute();
    // The title and the clue change the title, text and page rectangles, so they must be laid out
    // again before points are taken from them.
    view->LayoutOnScreen();
    const CXWordDrawer& d = Drawer();
    const QPoint title = Page(d.TitleRect);
    const QPoint clues = Page(d.TextRect);
    // Fifty units beyond the page's extent on both axes, outside each of the regions.
    const QPoint none = view->PageToClient(QPoint(d.PageExtent.cx + 50, d.PageExtent.cy + 50));
    struct Case {
        const char* name;
        QPoint at;
        QString doubleClick;
        int popup;
    } cases[] = {
        {"title", title, "properties 0", 1},
        {"clues", clues, "clues dialog", 2},
        {"empty square", At(5, 5), "layout dialog", 3},
        {"nothing", none, "properties 0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        commands.clear();
        DoubleClick(c.at);
        // value(0) gives an empty string when nothing was logged, so a missing dialog fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(commands.value(0), c.doubleClick);
        commands.clear();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, c.at);
        EXPECT_EQ(commands, QStringList{QStringLiteral("menu 154 popup %1").arg(c.popup)});
    }
    // The plain Properties command opens at the remembered page.
    doc.PropertiesPage = 3;
    commands.clear();
    DoubleClick(none);
    EXPECT_EQ(commands, QStringList{"properties 3"});

    // A box square: the Edit Clue dialog of its Across owner, then the edit notification (also after
    // Cancel).
    AddBox(2, 0, 3, false);
    DialogScript script;
    // The two boxes cross at (2,0), and the clue text tells which one was opened: "A clue" belongs
    // to the Across box, while the Down box has none.
    script.Then<CEditClueDlg>([](CEditClueDlg& dlg) {
        EXPECT_EQ(dlg.ClueEdit()->text(), "A clue");
        dlg.CancelButton()->click();
    });
    script.Then<CEditClueDlg>([](CEditClueDlg& dlg) {
        EXPECT_EQ(dlg.ClueEdit()->text(), "");
        dlg.AnswerEdit()->setText("DOG");
        dlg.OkButton()->click();
    });
    doc.SetModifiedFlag(false);
    DoubleClick(At(2, 0));
    EXPECT_TRUE(doc.IsModified());
    DoubleClick(At(2, 2)); // only the Down box covers it
    EXPECT_EQ(doc.Grid().Items[1].Answer, "DOG");
    // DOG runs down column 2 from row 0, so its third letter lands in row 2.
    EXPECT_EQ(doc.Grid().Letters[2][2], 'G'); // recomputed
    EXPECT_TRUE(script.Done());
    // A conflict square opens the Layout dialog instead.
    AddBox(0, 0, 2, true);
    commands.clear();
    DoubleClick(At(1, 0));
    EXPECT_EQ(commands, QStringList{"layout dialog"});
}

TEST_F(ViewTest, TheHundredthBoxIsTheLast) {
    // The boxes lie on top of one another, since the limit counts boxes and not squares. The drags
    // start on empty squares, so they create boxes: the first makes number 100 without a message,
    // the second is refused.
    for (int i = 0; i < 99; ++i)
        doc.Grid().AppendItem(0, 0, 2, true);
    doc.Grid().Recompute();
    Drag(At(0, 9), At(3, 9));
    EXPECT_EQ(doc.Grid().NoClues, 100);
    EXPECT_TRUE(prompts.Messages().isEmpty());
    Drag(At(5, 5), At(5, 8));
    EXPECT_EQ(doc.Grid().NoClues, 100);
    EXPECT_EQ(prompts.Messages(), QStringList{"The crossword is full, you cannot add more clues"});
    EXPECT_EQ(prompts.AskedList().value(0).icon, MsgIcon::Exclamation);
}

TEST_F(ViewTest, EachViewHasItsOwnDesignModeAndBothRepaint) {
    CXWordView second(&doc);
    second.resize(900, 900);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    // Delivers the events left from showing the second window, so that the paint counts read below
    // start from a settled state.
    QApplication::processEvents();
    view->RouteCommand(Cmd::DesignMode);
    EXPECT_TRUE(view->DesignMode());
    EXPECT_FALSE(second.DesignMode());

    const int firstBefore = view->PagePaintCount();
    const int secondBefore = second.PagePaintCount();
    QWidget* vp = second.viewport();
    // The drag is made in the second view because the first is in design mode, where it would flip
    // a square. Both views have the same size and zoom, so the shared layout suits either.
    QTest::mousePress(vp, Qt::LeftButton, {}, At(second, 0, 3));
    QTest::mouseMove(vp, At(second, 5, 3));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, At(second, 5, 3));
    ASSERT_EQ(doc.Grid().NoClues, 1);
    QApplication::processEvents();
    EXPECT_GT(view->PagePaintCount(), firstBefore);
    EXPECT_GT(second.PagePaintCount(), secondBefore);
}

TEST_F(ViewTest, ExportsThePageAsAMetafile) {
    AddBox(0, 0, 4, true);
    doc.Grid().Items[0].Clue = "Exported";
    doc.Grid().Recompute();
    for (int id : {Cmd::FilePrint, Cmd::FilePrintPreview, Cmd::ExportMetafile, Cmd::ExportEnhMetafile,
                   Cmd::ExportBitmap})
        EXPECT_TRUE(view->Handles(id)) << id;
    const QString path = QDir::current().filePath("crossword.wmf");
    // The answer is queued before the command, which asks for the file name while it runs.
    prompts.AnswerFile(path);
    view->RouteCommand(Cmd::ExportMetafile);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_GT(bytes.size(), 100);
    // The clue can be found as plain bytes, so text is written to the metafile as text and not as
    // a picture.
    EXPECT_TRUE(bytes.contains("Exported"));
    // The drawer's rectangles are the screen's again for the next click.
    const PageRect grid = Drawer().GridRect;
    view->LayoutOnScreen();
    EXPECT_EQ(Drawer().GridRect, grid);
}

TEST_F(ViewTest, UndoTakesBackEveryEditAndReapplyMakesItAgain) {
    // Replaces the fixture's logging runners with ones that change the document. It edits
    // Items[0], so a box must still exist when the layout step runs.
    CrosswordDialogs::SetLayoutRunner([](CXWordDoc& d) { d.Grid().Items[0].Clue = "Quiet"; });
    SetPropertiesRunner([](CPageDocument& d, bool, int&) {
        CPageDocument::SheetValues v = d.GetSheetValues();
        v.width = 12;
        v.page.Title = "Evening";
        d.ApplySheetValues(v);
        return true;
    });
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    // Each step builds on the one before. The Across box is grabbed by its second square and goes
    // from row 1 to row 6; the Down box goes nine columns left, from 6 to -3, and is deleted. The
    // design step switches the mode off again, so that later steps do not run in it.
    const Step steps[] = {
        {"make an Across box", [this] { Drag(At(1, 1), At(4, 1)); }},
        {"make a Down box", [this] { Drag(At(6, 0), At(6, 5)); }},
        {"move the Across box", [this] { Drag(At(2, 1), At(2, 6)); }},
        {"delete the Down box", [this] { Drag(At(6, 0), At(-3, 0)); }},
        {"design click",
         [this] {
             view->RouteCommand(Cmd::DesignMode);
             Click(At(9, 9));
             view->RouteCommand(Cmd::DesignMode);
         }},
        {"layout dialog", [this] { view->RouteCommand(Cmd::Layout); }},
        {"fill background", [this] { view->RouteCommand(Cmd::FillBackground); }},
        {"properties", [this] { view->RouteCommand(Cmd::Properties); }},
    };
    // Holds one entry more than there are steps: states[i] is the document before step i, so
    // undoing step i must give states[i] back.
    QList<QByteArray> states{doc.SaveSnapshot()};
    for (const Step& step : steps) {
        step.change();
        doc.RecordChange(); // as the main window does after every command
        EXPECT_NE(doc.SaveSnapshot(), states.last()) << step.name;
        states << doc.SaveSnapshot();
    }
    ASSERT_EQ(doc.Grid().NoClues, 1);
    EXPECT_EQ(doc.Grid().Items[0].YPos, 6);
    EXPECT_EQ(doc.Grid().XSize, 12);

    for (int i = int(std::size(steps)) - 1; i >= 0; --i) {
        SCOPED_TRACE(std::string("undo ") + steps[i].name);
        // Each undo must also repaint the view, not just restore the data.
        const int paints = view->PagePaintCount();
        view->RouteCommand(Cmd::EditUndo);
        EXPECT_EQ(doc.SaveSnapshot(), states[i]);
        QApplication::processEvents();
        EXPECT_GT(view->PagePaintCount(), paints);
    }
    EXPECT_EQ(doc.Grid().NoClues, 0);
    EXPECT_FALSE(doc.IsModified());
    // The numbers and clue lines are those of the state restored, and a click finds its boxes.
    for (qsizetype i = 1; i <= 3; ++i)
        view->RouteCommand(Cmd::EditReapply);
    // Three steps reapplied: both boxes made and the Across box moved, but the Down box not yet
    // deleted.
    EXPECT_EQ(doc.SaveSnapshot(), states[3]);
    ASSERT_EQ(doc.Grid().NoClues, 2);
    EXPECT_EQ(doc.Grid().Items[0].Number, 2); // the Down box at row 0 now comes first
    view->LayoutOnScreen();
    Drag(At(6, 2), At(-4, 2)); // its third square: the box starts four columns off the grid
    EXPECT_EQ(doc.Grid().NoClues, 1);
}

// The undo removes the very box being dragged. The drag has to end with it, or the release would
// act on an item that is no longer in the grid.
TEST_F(ViewTest, AnUndoDuringADragEndsTheDrag) {
    AddBox(3, 4, 5, true);
    // Makes the added box a change of its own, so that the undo below has something to take back.
    doc.RecordChange();
    QWidget* vp = view->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, At(3, 4));
    QTest::mouseMove(vp, At(5, 4));
    ASSERT_TRUE(view->Dragging());
    view->RouteCommand(Cmd::EditUndo);
    EXPECT_FALSE(view->Dragging());
    EXPECT_EQ(doc.Grid().NoClues, 0);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, At(5, 4));
    EXPECT_EQ(doc.Grid().NoClues, 0);
}

TEST_F(ViewTest, AtEveryZoomTheMouseMakesMovesAndDeletesBoxes) {
    view->LayoutOnScreen();
    const int actualCell = Drawer().CellSize;
    for (int zoom : {50, 90, 200, 400}) {
        SCOPED_TRACE(zoom);
        doc.Grid().Reset(10, 10);
        doc.Grid().Recompute();
        view->SetZoom(zoom);
        view->LayoutOnScreen();
        // The cell size is a whole number derived from font metrics, which do not scale exactly,
        // so the margin is two units plus a tenth of the scaled size. For a cell of 22 at 200
        // percent that is 44, give or take 6.4.
        EXPECT_NEAR(Drawer().CellSize, actualCell * zoom / 100.0, 2.0 + actualCell * zoom / 1000.0);

        Drag(At(1, 1), At(4, 1));
        ASSERT_EQ(doc.Grid().NoClues, 1);
        EXPECT_EQ(doc.Grid().Items[0].XPos, 1);
        EXPECT_EQ(doc.Grid().Items[0].Length, 4);
        EXPECT_EQ(doc.Grid().Items[0].Across, 1);
        // The drag rectangle follows the zoomed squares.
        QWidget* vp = view->viewport();
        QTest::mousePress(vp, Qt::LeftButton, {}, At(2, 1));
        QTest::mouseMove(vp, At(2, 3));
        // Grabbed in row 1 and moved two rows down, the frame's top is at row 3, measured in
        // squares of the current zoom.
        EXPECT_EQ(view->DragRect().top, Drawer().GridRect.top + 3 * Drawer().CellSize);
        EXPECT_EQ(view->DragRect().Width(), 4 * Drawer().CellSize);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, At(2, 3));
        EXPECT_EQ(doc.Grid().Items[0].YPos, 3);
        Drag(At(1, 3), At(-2, 3));
        EXPECT_EQ(doc.Grid().NoClues, 0);
    }
    EXPECT_TRUE(prompts.Messages().isEmpty());
}

TEST_F(ViewTest, TwoViewsAtTwoZoomsEachDragOnItsOwnSquares) {
    CXWordView second(&doc);
    second.resize(900, 900);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    second.SetZoom(200);
    view->LayoutOnScreen();
    // Both points are taken while the drawer holds the first view's layout. After the other view
    // repaints, At() would return points for squares of a different size.
    const QPoint from = At(1, 1);
    const QPoint to = At(5, 1);
    QWidget* vp = view->viewport();
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    second.viewport()->repaint(); // the other view lays the shared page out at its own size
    QTest::mouseMove(vp, to);
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    ASSERT_EQ(doc.Grid().NoClues, 1);
    // From column 1 to column 5 is five squares. Measured against the other view's larger squares,
    // the same points would span fewer, so the dragged view must work from its own layout.
    EXPECT_EQ(doc.Grid().Items[0].Length, 5);
}
