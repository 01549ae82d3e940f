// In-place activation as a person meets it, on a virtual X display: the reference container's
// window in this process, the real editor serving it, keys and mouse drags sent through the X
// server.
#include "ContainerWindow.h"
#include "EmbedClient.h"
#include "PageCanvas.h"
#include "X11Display.h"
#include "crossword/CXWordDoc.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {
// The X windows inside window (its children), by id.
std::vector<quint32> ChildWindows(WId window) {
    std::vector<quint32> children;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return children;
    xcb_connection_t* c = x11->connection();
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, xcb_window_t(window)), nullptr);
    if (!tree)
        return children;
    const xcb_window_t* list = xcb_query_tree_children(tree);
    children.assign(list, list + xcb_query_tree_children_length(tree));
    free(tree);
    return children;
}

class InPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(X11Display::Failure().isEmpty()) << X11Display::Failure().toStdString();
        qputenv("PUZZLE_PROGRAM", PUZZLE_PATH);
        ContainerWindow::SetNoticeHandler([this](const QString& text) { notices << text; });
        ContainerWindow::SetQuestionHandler([](const QString&) { return int(QMessageBox::No); });
        window = std::make_unique<ContainerWindow>();
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        ContainerWindow::SetNoticeHandler({});
        ContainerWindow::SetQuestionHandler({});
    }
    // Inserts an object and activates it in place, waiting for the replies.
    bool InsertAndActivate(const char* type) {
        if (!window->InsertObject(type) || !WaitFor([&] { return window->Document().items.size() == 1; }))
            return false;
        return window->ActivateInPlace(0) && WaitFor([&] { return window->ActiveItem() == 0; });
    }
    // Waits for the server's events to have come in and been taken.
    bool WaitFor(const std::function<bool()>& condition, int msecs = 10000) {
        return QTest::qWaitFor(condition, msecs);
    }
    QMenu* TopMenu(const QString& title) {
        for (QAction* a : window->menuBar()->actions()) {
            if (a->text() == title)
                return a->menu();
        }
        return nullptr;
    }
    QAction* Item(QMenu* menu, const QString& text) {
        for (QAction* a : menu ? menu->actions() : QList<QAction*>{}) {
            if (a->text().section('\t', 0, 0) == text)
                return a;
        }
        return nullptr;
    }

    ScriptedPrompter quiet;
    QStringList notices;
    std::unique_ptr<ContainerWindow> window;
};
} // namespace

TEST_F(InPlaceTest, AWordSearchMergesItsMenusAndEscapeEndsItKeepingTheChanges) {
    ASSERT_TRUE(window->InsertObject("BramblyWordSearch")) << notices.join('\n').toStdString();
    ASSERT_TRUE(WaitFor([&] { return window->Document().items.size() == 1; }));
    const QStringList own = window->MenuTitles();
    EXPECT_EQ(own, (QStringList{"&File", "&Edit", "&Insert", "&Help"}));
    const std::vector<quint32> before = ChildWindows(window->Canvas()->winId());

    ASSERT_TRUE(window->ActivateInPlace(0)) << notices.join('\n').toStdString();
    ASSERT_TRUE(WaitFor([&] { return window->ActiveItem() == 0; })) << notices.join('\n').toStdString();
    // The editor's groups between ours: File, its Edit, View and Redo, our Insert, its Help.
    EXPECT_EQ(window->MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Redo", "&Insert", "&Help"}));
    EXPECT_TRUE(window->ToolSlot()->isVisible());
    EXPECT_GT(window->ToolSlot()->height(), 10); // the editor's tool bar took its band
    // The editor's window sits inside the page, around the object.
    EXPECT_TRUE(WaitFor([&] { return ChildWindows(window->Canvas()->winId()).size() == before.size() + 1; }));
    EXPECT_EQ(ChildWindows(window->ToolSlot()->winId()).size(), 1u);

    // A command of the merged menu goes to the editor, and the page changes.
    const QByteArray picture = window->Document().items[0].picture;
    QAction* showGrid = Item(TopMenu("&View"), "Show &Grid");
    ASSERT_NE(showGrid, nullptr);
    EXPECT_TRUE(showGrid->isChecked());
    showGrid->trigger();
    ASSERT_TRUE(WaitFor([&] { return window->Document().items[0].picture != picture; }));

    // Escape, in the editor's window that has the keyboard.
    QString why;
    ASSERT_TRUE(X11Display::PressKey("Escape", &why)) << why.toStdString();
    ASSERT_TRUE(WaitFor([&] { return window->ActiveItem() < 0; }));
    EXPECT_EQ(window->MenuTitles(), own);
    EXPECT_FALSE(window->ToolSlot()->isVisible());
    EXPECT_TRUE(WaitFor([&] { return ChildWindows(window->Canvas()->winId()).size() == before.size(); }));
    // The change is the page's copy now.
    CPuzzleDoc kept;
    ASSERT_TRUE(kept.ReadContents(window->Document().items[0].native));
    EXPECT_EQ(kept.Page().ShowGrid, 0);
    EXPECT_TRUE(window->IsModified());
    EXPECT_TRUE(notices.isEmpty()) << notices.join('\n').toStdString();
}

TEST_F(InPlaceTest, ACrosswordHasNoRedoAndNoKeyOfItsOwnToEndIt) {
    ASSERT_TRUE(InsertAndActivate("BramblyCrossword")) << notices.join('\n').toStdString();
    EXPECT_EQ(window->MenuTitles(), (QStringList{"&File", "&Edit", "&View", "&Insert", "&Help"}));
    QMenu* edit = TopMenu("&Edit");
    ASSERT_NE(edit, nullptr);
    Q_EMIT edit->aboutToShow(); // the states as the menu opens
    QAction* layout = Item(edit, "&Layout...");
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->isEnabled());
    EXPECT_EQ(Item(edit, "&Word List..."), nullptr);

    QString why;
    ASSERT_TRUE(X11Display::PressKey("Escape", &why)) << why.toStdString();
    QTest::qWait(400);
    EXPECT_EQ(window->ActiveItem(), 0);
    // A click on the page outside the object ends it.
    QTest::mouseClick(window->Canvas(), Qt::LeftButton, {}, QPoint(700, 1000));
    ASSERT_TRUE(WaitFor([&] { return window->ActiveItem() < 0; }));
    EXPECT_EQ(window->MenuTitles(), (QStringList{"&File", "&Edit", "&Insert", "&Help"}));
}

TEST_F(InPlaceTest, DraggingTheResizeBarResizesTheObjectInTheContainer) {
    ASSERT_TRUE(InsertAndActivate("BramblyWordSearch")) << notices.join('\n').toStdString();
    const QRect rect = window->Document().items[0].rect;
    // The page moves down by the tool bar's band once the window has laid itself out again.
    QTest::qWait(200);
    // The bottom-right handle lies just outside the object's corner.
    const QPoint handle = window->Canvas()->mapToGlobal(rect.bottomRight() + QPoint(4, 4));
    QString why;
    ASSERT_TRUE(X11Display::Drag(handle, handle + QPoint(60, 30), &why)) << why.toStdString();
    ASSERT_TRUE(WaitFor([&] { return window->Document().items[0].rect != rect; }));
    const QRect now = window->Document().items[0].rect;
    EXPECT_EQ(now.topLeft(), rect.topLeft());
    EXPECT_NEAR(now.width(), rect.width() + 60, 2);
    EXPECT_NEAR(now.height(), rect.height() + 30, 2);
    EXPECT_EQ(window->ActiveItem(), 0);
}
