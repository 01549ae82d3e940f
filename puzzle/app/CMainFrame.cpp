/*
 * Builds the main window from the program's resource tables, and puts the tip of the day into the
 * menu bars it is given. MainResources gathers the data that the base constructor needs, so it
 * runs before the window exists. Menu bars reach InsertTipOfTheDay from the constructor and
 * through PrepareMenuBar. On closing, the window's place goes to the settings that the application
 * object holds.
 */
#include "app/CMainFrame.h"

#include "app/CChildFrame.h"
#include "app/WindowPlacement.h"
#include "framework/CWinApp.h"
#include "framework/CommandIds.h"
#include "res/Accelerators.h"
#include "res/CommandStrings.h"
#include "res/MenuResource.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"
#include "res/ToolbarResource.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>

const QString CMainFrame::kTitle = QStringLiteral("Puzzle");

namespace {
const QString kTipText = QStringLiteral("Ti&p of the Day...");
} // namespace

FrameResources CMainFrame::MainResources() {
    FrameResources r;
    r.title = kTitle;
    r.icon = Pictures::Icon(Id(ResourceId::MainFrame));
    r.menuId = Id(ResourceId::MainFrame);
    // The embedded menus are those of documents embedded in a container and opened in a window here.
    for (const ResourceId menu : {ResourceId::MainFrame, ResourceId::WordSearch, ResourceId::Crossword,
                                  ResourceId::WordSearchEmbedded, ResourceId::CrosswordEmbedded,
                                  ResourceId::CrosswordContext, ResourceId::WordSearchContext}) {
        const int id = Id(menu);
        // An id without a menu table gives null and gets no entry in the map.
        if (const std::vector<MenuItem>* items = MenuResource(id))
            r.menus.emplace(id, *items);
    }
    r.accelerators = AcceleratorTable(Id(ResourceId::MainFrame));
    // Id 0 stands for a gap between buttons, so it keeps its position in the list but has no
    // picture to look up.
    for (int id : ToolbarResource(Id(ResourceId::MainFrame)))
        r.toolbar.push_back(ToolbarItem{id, id == 0 ? QPixmap() : Pictures::ToolbarButton(id)});
    r.commandStrings = CommandStringTable();
    for (int id : {Id(ResourceId::WordSearch), Id(ResourceId::Crossword)})
        r.documentIcons.emplace(id, Pictures::Icon(id));
    return r;
}

CMainFrame::CMainFrame(CWinApp& app, QWidget* parent)
    : CMDIFrameWnd(app, MainResources(), parent), app_(app) {
    // The frame built its first menu bar before this part of it existed.
    InsertTipOfTheDay(menuBar());
}

CMainFrame::~CMainFrame() {
    // The fallback popup is made without a parent, and a menu bar does not take ownership of a
    // popup added to it, so it is deleted here. It is null when no bar needed it.
    delete tipHelpMenu_;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Kept only when the closing goes ahead (no Cancel to a save question); a window never shown
    // (an OLE start) has no place of its own to keep.
    const bool shown = isVisible();
    CMDIFrameWnd::closeEvent(event);
    if (event->isAccepted() && shown)
        WindowPlacement::Save(*this, app_.Profile());
}

CMDIChildWnd* CMainFrame::CreateChildFrame(PrintableDocument* doc) {
    return new CChildFrame(doc, Host());
}

void CMainFrame::PrepareMenuBar(QMenuBar* bar) {
    InsertTipOfTheDay(bar);
}

void CMainFrame::InsertTipOfTheDay(QMenuBar* bar) {
    if (!bar)
        return;
    for (QAction* top : bar->actions()) {
        if (top->text() != QStringLiteral("&Help") || !top->menu() || top->menu() == tipHelpMenu_)
            continue;
        QMenu* help = top->menu();
        const QList<QAction*> actions = help->actions();
        // A popup that already starts with the tip is left alone, so calling this again for the
        // same bar adds nothing.
        if (actions.isEmpty() || actions.first()->text() != kTipText) {
            QAction* before = actions.isEmpty() ? nullptr : actions.first();
            // The separator goes in before the old first item and the tip then before the
            // separator: a popup holding only "Index" becomes tip, separator, "Index". With an
            // empty popup, before is null and the separator is simply appended.
            QAction* separator = help->insertSeparator(before);
            QAction* tip =
                MakeCommandAction(MenuItem::Command("Ti&p of the Day...", Cmd::TipOfTheDay), help, true);
            help->insertAction(separator, tip);
        }
        return;
    }
    if (!tipHelpMenu_) {
        tipHelpMenu_ = new QMenu(QStringLiteral("&Help"));
        tipHelpMenu_->addAction(
            MakeCommandAction(MenuItem::Command("Ti&p of the Day...", Cmd::TipOfTheDay), tipHelpMenu_, true));
        connect(tipHelpMenu_, &QMenu::aboutToShow, this, [this] { UpdateMenu(tipHelpMenu_); });
    }
    // The same popup serves each bar that lacks a "&Help" of its own, and a bar that already shows
    // it does not get it twice.
    if (!bar->actions().contains(tipHelpMenu_->menuAction()))
        bar->addMenu(tipHelpMenu_);
    bar->update();
}
