/*
 * Drives a word search view with synthetic mouse events and commands and checks what reaches the
 * document, the prompts and the dialog hooks. The fixture shows a real view on a three-word puzzle
 * and replaces the popup handler and both dialog runners with recorders, so a click leaves a trace
 * instead of opening a window. Click points come from the rectangles that the latest layout left
 * in the document's drawer, which is why the point helpers lay the page out before they read them.
 */
#include "wordsearch/CPuzzleView.h"
#include "WordSearchTestSupport.h"
#include "framework/CommandIds.h"
#include "page/RunProperties.h"
#include "puzzle/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <memory>

namespace {
struct ViewFixture : testing::Test {
    struct Popup {
        int menu, index;
        QPoint global;
    };
    ScriptedPrompter prompts;
    CPuzzleDoc doc;
    std::unique_ptr<CPuzzleView> view;
    QList<Popup> popups;
    QList<int> sheetPages;
    int wordLists = 0;

    void SetUp() override {
        doc.OnNewDocument(false);
        doc.Page().Title = "Zoo";
        doc.SetWords({"CAT", "DOG", "EMU"});
        doc.PlaceWords();
        // Cleared after the setup edits, so that a modified flag seen later comes from the test's
        // own actions.
        doc.SetModifiedFlag(false);
        CView::SetPopupMenuHandler([this](CView*, int menu, int index, QPoint global) {
            popups.append({menu, index, global});
        });
        // Returns false without showing a sheet, so no test blocks in a modal dialog; the page
        // asked for is kept for the checks.
        SetPropertiesRunner([this](CPageDocument&, bool, int& page) {
            sheetPages.append(page);
            return false;
        });
        SetWordListRunner([this](CPuzzleDoc&, uint16_t&) {
            ++wordLists;
            return false;
        });
        view = std::make_unique<CPuzzleView>(&doc);
        view->resize(700, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    // The view points at doc and the handlers capture this. The view therefore goes first, while
    // doc still exists, and the hooks, which outlive the fixture, are emptied before its members
    // are destroyed.
    void TearDown() override {
        view.reset();
        CView::SetPopupMenuHandler({});
        SetPropertiesRunner({});
        SetWordListRunner({});
    }

    // The viewport point over page point (x, y) of the current screen layout.
    QPoint Client(int x, int y) {
        view->LayoutOnScreen();
        return view->PageToClient(QPoint(x, y));
    }
    // Aims at the middle of a square, so that rounding or a grid line does not push the click into
    // a neighbour: with CellSize 20, column 4 gives GridRect.left + 80 + 10.
    QPoint Square(int column, int row) {
        view->LayoutOnScreen();
        const CPuzzleDrawer& d = doc.PuzzleDrawer();
        return Client(d.GridRect.left + column * d.CellSize + d.CellSize / 2,
                      d.GridRect.top + row * d.CellSize + d.CellSize / 2);
    }
    QPoint TitlePoint() {
        view->LayoutOnScreen();
        const PageRect& r = doc.PuzzleDrawer().TitleRect;
        return Client((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    QPoint CluePoint() {
        view->LayoutOnScreen();
        const PageRect& r = doc.PuzzleDrawer().TextRect;
        return Client(r.left + 2, r.top + 2);
    }
    QPoint BesideGrid() {
        view->LayoutOnScreen();
        const PageRect& r = doc.PuzzleDrawer().GridRect;
        return Client(r.right + 20, r.top + 5);
    }
    QPoint BelowList() {
        view->LayoutOnScreen();
        return Client(10, doc.PuzzleDrawer().TextRect.bottom + 30);
    }
    // Joins the columns from left to right into one string, 100 letters for a 10 by 10 grid, so
    // two layouts can be compared at once.
    QString Letters() {
        QString out;
        for (int c = 0; c < doc.Width; ++c)
            out += Column(doc, c);
        return out;
    }
};
} // namespace

TEST_F(ViewFixture, RightClickShowsThePopupOfTheRegion) {
    struct Case {
        const char* where;
        QPoint point;
        int popup;
    };
    const Case cases[] = {{"title", TitlePoint(), 2},
                          {"grid", Square(4, 4), 4},
                          {"word list", CluePoint(), 3},
                          {"beside the grid", BesideGrid(), 0},
                          {"below the word list", BelowList(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Emptied for each case, so the size check proves that one right click raises exactly one
        // popup.
        popups.clear();
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, c.point);
        ASSERT_EQ(popups.size(), 1);
        EXPECT_EQ(popups[0].menu, 155);
        EXPECT_EQ(popups[0].index, c.popup);
        EXPECT_EQ(popups[0].global, view->viewport()->mapToGlobal(c.point));
    }
    EXPECT_EQ(sheetPages.size() + wordLists, 0);
}

TEST_F(ViewFixture, DoubleClickRunsTheCommandOfTheRegion) {
    // Page 3 differs from the 0 used for the title, so the checks below can tell the remembered
    // page from a fixed one.
    doc.PropertiesPage = 3;
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, BesideGrid());
    EXPECT_EQ(sheetPages, QList<int>{3}) << "the page last used, not page 0";
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, TitlePoint());
    EXPECT_EQ(sheetPages, (QList<int>{3, 0}));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, Square(0, 0));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, CluePoint());
    EXPECT_EQ(wordLists, 2);
    EXPECT_EQ(sheetPages.size(), 2);
}

TEST_F(ViewFixture, DesignModeChangesTheCursorAtOnceAndIsPerView) {
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
    CommandState s;
    ASSERT_TRUE(view->OnUpdateCommand(Cmd::DesignMode, s));
    EXPECT_EQ(s.checked, false);
    ASSERT_TRUE(view->OnCommand(Cmd::DesignMode));
    EXPECT_EQ(view->DesignMode, 1);
    view->OnUpdateCommand(Cmd::DesignMode, s);
    EXPECT_EQ(s.checked, true);
    // Qt reports BitmapCursor for a cursor made from a pixmap. No mouse move is sent after the
    // command, so the command itself must have set the shape.
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BitmapCursor);

    // Built while the first view is in design mode: a flag kept in the document would show up here
    // as 1.
    CPuzzleView second(&doc);
    EXPECT_EQ(second.DesignMode, 0);
    EXPECT_FALSE(doc.Handles(Cmd::DesignMode)) << "design mode belongs to the view";

    view->OnCommand(Cmd::DesignMode);
    EXPECT_EQ(view->DesignMode, 0);
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ViewFixture, DesignClicksCutAndRestoreSquares) {
    const QString first = Letters();
    // Outside design mode a click changes nothing.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Square(3, 4));
    // ShapeMask is indexed by column, then row; 1 is a usable square and 0 a cut one.
    EXPECT_EQ(doc.ShapeMask[3][4], 1);

    view->OnCommand(Cmd::DesignMode);
    // Pressing alone does nothing; the release acts.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, Square(3, 4));
    EXPECT_EQ(doc.ShapeMask[3][4], 1);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, Square(3, 4));
    EXPECT_EQ(doc.ShapeMask[3][4], 0);
    EXPECT_TRUE(doc.IsModified());
    const QString second = Letters();
    EXPECT_NE(second, first);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Square(3, 4));
    EXPECT_EQ(doc.ShapeMask[3][4], 1);
    // Restoring the square runs another layout with the random generator further along, so neither
    // earlier grid comes back.
    EXPECT_NE(Letters(), second);
    EXPECT_NE(Letters(), first) << "the shape is back but the layout is a third one";

    // Outside the grid, or with another button, nothing happens.
    const QString third = Letters();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, BesideGrid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, TitlePoint());
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, Square(1, 1));
    EXPECT_EQ(Letters(), third);
    EXPECT_EQ(doc.ShapeMask[1][1], 1);
    EXPECT_TRUE(prompts.AskedList().isEmpty());
}

TEST_F(ViewFixture, LockedDocumentIgnoresDesignClicksWithoutAsking) {
    view->OnCommand(Cmd::DesignMode);
    doc.OnCommand(Cmd::LockLayout);
    const QString before = Letters();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Square(2, 2));
    EXPECT_EQ(doc.ShapeMask[2][2], 1);
    EXPECT_EQ(Letters(), before);
    // SetUp cleared the flag, so this covers the lock command as well as the ignored click:
    // neither marks the document as modified.
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(prompts.AskedList().isEmpty());

    // The same command unlocks; the identical click then works, which shows that the lock alone
    // had stopped it.
    doc.OnCommand(Cmd::LockLayout);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Square(2, 2));
    EXPECT_EQ(doc.ShapeMask[2][2], 0);
}

TEST_F(ViewFixture, RepaintsFollowTheDocument) {
    // A painted view lays the page out on the screen; a document change asks it to paint again.
    view->viewport()->repaint();
    EXPECT_GT(doc.PuzzleDrawer().CellSize, 0);
    const QImage before = view->viewport()->grab().toImage();
    doc.OnCommand(Cmd::ShowGrid);
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    EXPECT_NE(view->viewport()->grab().toImage(), before);
}

TEST_F(ViewFixture, ScrollBarsReachAPageLargerThanTheSetArea) {
    view->viewport()->repaint();
    const QSize set = view->ScrollSize();
    EXPECT_GE(set.width(), doc.PuzzleDrawer().PageExtent.cx);
    // A full-size grid in a large font runs past the set area on both sides.
    doc.Width = doc.Height = CPuzzleDoc::kMaxSize;
    doc.Page().textfont.height = -36;
    doc.PlaceWords();
    view->viewport()->repaint();
    const PageSize page = doc.PuzzleDrawer().PageExtent;
    // These are preconditions: if the big page did not exceed the set area on both axes, the
    // equality below would prove nothing about growth.
    ASSERT_GT(page.cx, set.width());
    ASSERT_GT(page.cy, set.height());
    EXPECT_EQ(view->ScrollSize(), QSize(page.cx, page.cy));
    // The bar's range is the page height less the visible part: a page of 1500 in a viewport of
    // 800 scrolls to 700, which puts the page's last line at the bottom edge.
    EXPECT_EQ(view->verticalScrollBar()->maximum(), page.cy - view->viewport()->height());
    // Back to a small page: the set area again, never less.
    doc.Page().textfont.height = -10;
    view->viewport()->repaint();
    EXPECT_EQ(view->ScrollSize(), set);
}

TEST_F(ViewFixture, PrintsAndExportsThePage) {
    for (int id : {Cmd::FilePrint, Cmd::FilePrintDirect, Cmd::FilePrintPreview, Cmd::ExportMetafile,
                   Cmd::ExportEnhMetafile, Cmd::ExportBitmap})
        EXPECT_TRUE(view->Handles(id)) << id;
    const QString path = QDir::current().filePath("zoo.wmf");
    // Queued before the command, which asks for a file name through the prompter and takes this
    // answer in place of a dialog.
    prompts.AnswerFile(path);
    ASSERT_TRUE(view->OnCommand(Cmd::ExportMetafile));
    ASSERT_EQ(prompts.AskedList().size(), 1);
    EXPECT_EQ(prompts.AskedList()[0].text, "Export Windows Metafile");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray wmf = f.readAll();
    EXPECT_GT(wmf.size(), 100);
    // The word list text is in the recording as 8-bit characters.
    EXPECT_TRUE(wmf.contains("EMU"));
}

TEST_F(ViewFixture, AZoomedPageIsLaidOutForTheZoomedScreenAndClicksFindTheirSquares) {
    view->LayoutOnScreen();
    const int actualCell = doc.PuzzleDrawer().CellSize;
    const int actualTitle = doc.PuzzleDrawer().TitleRect.Height();
    view->OnCommand(Cmd::DesignMode);
    struct Case {
        int zoom;
        QPoint square;
    };
    const Case cases[] = {{50, {1, 2}}, {150, {4, 6}}, {200, {7, 3}}, {400, {9, 9}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        view->SetZoom(c.zoom);
        view->viewport()->repaint();
        // The fonts are realised for the zoomed resolution and the page laid out with them: its
        // squares and title grow with the zoom (within the rounding of the font sizes).
        const CPuzzleDrawer& d = doc.PuzzleDrawer();
        // Allows two pixels plus a tenth of the expected size: a cell of 20 at 150 percent should
        // be near 30, give or take 5.
        EXPECT_NEAR(d.CellSize, actualCell * c.zoom / 100.0, 2.0 + actualCell * c.zoom / 1000.0);
        EXPECT_NEAR(d.TitleRect.Height(), actualTitle * c.zoom / 100.0, 2.0 + actualTitle * c.zoom / 1000.0);
        // Integer arithmetic from left to right: at 96 dpi and 50 percent, 820 * 96 / 100 is 787,
        // and half of that 393.
        EXPECT_EQ(view->ScrollSize().width() >= 820 * view->logicalDpiX() / 100 * c.zoom / 100, true);

        // A design click on a square, scrolled into view where the page is larger than the window.
        const QPoint at = Square(c.square.x(), c.square.y());
        // Subtracting half the viewport puts the square in the middle; QScrollBar clamps the
        // value, so a page that fits does not move. The horizontal step changes no y, so the same
        // point serves for the second bar.
        view->horizontalScrollBar()->setValue(view->ClientToPage(at).x() - view->viewport()->width() / 2);
        view->verticalScrollBar()->setValue(view->ClientToPage(at).y() - view->viewport()->height() / 2);
        // The point is worked out afresh, because scrolling has moved the square under the window.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, Square(c.square.x(), c.square.y()));
        EXPECT_EQ(doc.ShapeMask[size_t(c.square.x())][size_t(c.square.y())], 0);
        // Counts cut squares over the whole mask, not just the grid in use, to show that the click
        // hit one square and no neighbour.
        int cut = 0;
        for (const auto& column : doc.ShapeMask)
            for (int32_t square : column)
                cut += square == 0 ? 1 : 0;
        EXPECT_EQ(cut, 1);
        // Restores the square, so that the next zoom starts from a full mask and its count can be
        // 1 again.
        doc.ToggleShape(c.square.x(), c.square.y());

        // The regions answer at the same places the page is painted.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, TitlePoint());
        EXPECT_EQ(sheetPages.value(sheetPages.size() - 1), 0);
    }
}
