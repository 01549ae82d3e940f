/*
 * Turns menu, toolbar, key and context menu choices into command ids and offers each id to a chain
 * of targets that starts at the active view. RouteCommand runs a command and RouteUpdate asks for
 * its state; both walk the same list, so what an item shows and what it does come from the same
 * order. When another child becomes active, OnActiveFrameChanged picks the menu bar, then
 * refreshes caption and toolbar. Popups are brought up to date just before they show, the toolbar
 * by timer and focus changes. The host owns the documents and must outlive this window, whose
 * destructor still deletes child frames that report to it.
 */
#include "framework/CMDIFrameWnd.h"

#include "framework/AcceleratorKeys.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CView.h"
#include "framework/ChildPlacement.h"
#include "framework/CommandIds.h"
#include "framework/FrameHost.h"
#include "framework/PrintableDocument.h"
#include "framework/RecentFileList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QWhatsThis>

namespace {
// Marks on menu actions. The anchor is an object name that fixes where recent files go; the other
// two are property names by which a refresh finds and deletes the entries it added last time.
const char* const kRecentAnchor = "recent-files";
const char* const kRecentItem = "recent-item";
const char* const kWindowItem = "window-item";

// One runner shared by all frame windows. While it is empty, ShowContextMenu falls back to
// QMenu::exec.
CMDIFrameWnd::PopupRunner& Popups() {
    static CMDIFrameWnd::PopupRunner runner;
    return runner;
}

// An action without data yields 0, so 0 means "no command": separators, popups and window list
// entries all read as 0.
int CommandOf(const QAction* action) {
    return action->data().toInt();
}
} // namespace

// The parameter is moved from here, so the body must read resources_ and not resources.
CMDIFrameWnd::CMDIFrameWnd(FrameHost& host, FrameResources resources, QWidget* parent)
    : QMainWindow(parent), host_(host), resources_(std::move(resources)) {
    setWindowTitle(resources_.title);
    setWindowIcon(resources_.icon);
    setAcceptDrops(true);
    resize(1000, 760);

    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    // The signal's argument is ignored: the handler asks for the current child itself, which also
    // covers the signal sent with no window.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { OnActiveFrameChanged(); });

    // The toolbar has to exist before BuildMenuBar below, which ends by refreshing its buttons.
    CreateToolBar();
    ready_ = new QLabel(QStringLiteral("Ready"), this);
    ready_->setContentsMargins(4, 0, 4, 0);
    // Added as a normal widget, so the status tips of menu items and buttons cover "Ready" for a
    // while and it comes back by itself.
    statusBar()->addWidget(ready_, 1);
    CreateAccelerators();

    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // main window is not shown, and the check mark and toggle would then be wrong.
    AddCommand(
        Cmd::ViewToolbar, [this] { toolBar_->setVisible(toolBar_->isHidden()); },
        [this](CommandState& s) { s.checked = !toolBar_->isHidden(); });
    AddCommand(
        Cmd::ViewStatusBar, [this] { statusBar()->setVisible(statusBar()->isHidden()); },
        [this](CommandState& s) { s.checked = !statusBar()->isHidden(); });
    AddCommand(
        Cmd::WindowNew,
        [this] {
            if (PrintableDocument* doc = ActiveDocument())
                host_.NewWindow(doc);
        },
        [this](CommandState& s) { s.enabled = ActiveDocument() != nullptr; });
    auto anyWindow = [this](CommandState& s) { s.enabled = !mdi_->subWindowList().isEmpty(); };
    AddCommand(
        Cmd::WindowCascade, [this] { mdi_->cascadeSubWindows(); }, anyWindow);
    AddCommand(
        Cmd::WindowTileHorz, [this] { mdi_->tileSubWindows(); }, anyWindow);
    AddCommand(
        Cmd::WindowArrange, [this] { ArrangeIcons(); }, anyWindow);
    AddCommand(Cmd::ContextHelp, [] { QWhatsThis::enterWhatsThisMode(); });

    BuildMenuBar(resources_.menuId);

    // Toolbar buttons follow the active document without waiting for a menu to open: a short
    // timer and every focus change refresh them.
    idleTimer_ = new QTimer(this);
    idleTimer_->setInterval(250);
    connect(idleTimer_, &QTimer::timeout, this, [this] { UpdateToolbar(); });
    idleTimer_->start();
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateToolbar(); });

    // The handler captures this window and is not tied to its lifetime, so the destructor has to
    // replace it with an empty one.
    CView::SetPopupMenuHandler([this](CView* view, int menuId, int popupIndex, QPoint globalPos) {
        ShowContextMenu(view, menuId, popupIndex, globalPos);
    });
    UpdateToolbar();
}

// Order matters: the flag, the timer and both disconnects come first, because deleting children
// changes the active window and the focus, and those signals would rebuild menus in a
// half-destroyed window. Deleting a child can also call the host, which may come back through
// OnDocumentsChanged; the flag stops that path.
CMDIFrameWnd::~CMDIFrameWnd() {
    // The child windows go first, while this window can still answer their signals.
    destroying_ = true;
    idleTimer_->stop();
    mdi_->disconnect(this);
    disconnect(qApp, nullptr, this, nullptr);
    // subWindowList returns a copy, so deleting windows does not disturb the loop.
    for (QMdiSubWindow* w : mdi_->subWindowList())
        delete w;
    CView::SetPopupMenuHandler({});
}

void CMDIFrameWnd::SetPopupRunner(PopupRunner runner) {
    Popups() = std::move(runner);
}

CMDIChildWnd* CMDIFrameWnd::ActiveFrame() const {
    // currentSubWindow still names the child when the application is not active, where
    // activeSubWindow may give null. The cast gives null for a window of another class.
    return qobject_cast<CMDIChildWnd*>(mdi_->currentSubWindow());
}

CView* CMDIFrameWnd::ActiveView() const {
    CMDIChildWnd* frame = ActiveFrame();
    return frame ? frame->View() : nullptr;
}

PrintableDocument* CMDIFrameWnd::ActiveDocument() const {
    CMDIChildWnd* frame = ActiveFrame();
    return frame ? frame->GetDocument() : nullptr;
}

// Made without a parent: it belongs to the caller until AddChildFrame hands it to the area.
CMDIChildWnd* CMDIFrameWnd::CreateChildFrame(PrintableDocument* doc) {
    return new CMDIChildWnd(doc, host_);
}

void CMDIFrameWnd::AddChildFrame(CMDIChildWnd* frame) {
    mdi_->addSubWindow(frame);
    // Placed before it shows, so that the area does not put it where it likes at its full size.
    std::optional<QRect> last;
    // The last placed frame counts only while it sits at its normal size. If it was closed (the
    // QPointer is then null), hidden, minimised or maximised, its geometry is no guide and last
    // stays empty.
    if (lastPlaced_ && lastPlaced_->isVisible() &&
        !(lastPlaced_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)))
        last = lastPlaced_->geometry();
    const int step = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    frame->setGeometry(ChildPlacement::Next(mdi_->viewport()->rect(), last, frame->sizeHint(), step));
    lastPlaced_ = frame;
    frame->show();
    ActivateFrame(frame);
}

void CMDIFrameWnd::ActivateFrame(CMDIChildWnd* frame) {
    if (!frame)
        return;
    if (frame->isMinimized())
        frame->showNormal();
    mdi_->setActiveSubWindow(frame);
    if (frame->widget())
        frame->widget()->setFocus();
    // Called directly as well, so menu bar and caption are right even when the frame was already
    // current and the area reports no change.
    OnActiveFrameChanged();
}

void CMDIFrameWnd::OnDocumentsChanged() {
    OnActiveFrameChanged();
}

void CMDIFrameWnd::OnActiveFrameChanged() {
    if (destroying_)
        return;
    // Starts from the default menu and switches only if the document has a nonzero resource id for
    // which a menu exists; otherwise a missing resource would leave the bar of the previous
    // document type.
    int id = resources_.menuId;
    if (PrintableDocument* doc = ActiveDocument()) {
        if (const int docId = host_.ResourceIdOf(doc); docId != 0 && resources_.Menu(docId))
            id = docId;
    }
    // Rebuilding replaces the bar with all its popups, so it is skipped between documents of the
    // same type.
    if (id != menuId_)
        BuildMenuBar(id);
    UpdateTitle();
    UpdateToolbar();
}

// With title "App" and child title "Plan[*]" this gives "App - Plan[*]". Qt shows the placeholder
// as "*" or as nothing, depending on the modified flag.
QString CMDIFrameWnd::Caption() const {
    CMDIChildWnd* frame = ActiveFrame();
    return frame ? resources_.title + QStringLiteral(" - ") + frame->windowTitle() : resources_.title;
}

void CMDIFrameWnd::UpdateTitle() {
    CMDIChildWnd* frame = ActiveFrame();
    // The caption goes first, since Qt warns when a window is marked modified and its title has no
    // "[*]".
    setWindowTitle(Caption());
    setWindowModified(frame && frame->isWindowModified());
}

QIcon CMDIFrameWnd::DocumentIcon(int resourceId) const {
    const auto it = resources_.documentIcons.find(resourceId);
    return it == resources_.documentIcons.end() ? QIcon() : it->second;
}

// The order of this list is the priority of the handlers. The pointers are raw and valid only
// until a command runs, as it may close the child. The const_cast lets the const RouteUpdate share
// the list.
static std::vector<CommandTarget*> RouteTargetsOf(const CMDIFrameWnd& frame, CommandTarget& app) {
    std::vector<CommandTarget*> targets;
    if (CMDIChildWnd* child = frame.ActiveFrame()) {
        if (child->View())
            targets.push_back(child->View());
        if (child->GetDocument())
            targets.push_back(child->GetDocument());
        targets.push_back(child);
    }
    targets.push_back(const_cast<CMDIFrameWnd*>(&frame));
    targets.push_back(&app);
    return targets;
}

bool CMDIFrameWnd::RouteCommand(int id) {
    // A command may change its document without repainting it (Lock Layout, or an answer that
    // unlocks before a dialog is cancelled): note the change for Undo all the same.
    const QPointer<PrintableDocument> doc = ActiveDocument();
    // The first target that holds the id decides: its result is returned even when false, and
    // later targets are not tried. Returning at once also keeps the loop off pointers the command
    // may have left dangling.
    for (CommandTarget* target : RouteTargetsOf(*this, host_.AppCommands())) {
        if (target->Handles(id)) {
            const bool handled = target->OnCommand(id); // the target may be gone afterwards
            // The QPointer is null if the document was destroyed while the command ran, as closing
            // it can do.
            if (doc)
                doc->RecordChange();
            return handled;
        }
    }
    return false;
}

CommandState CMDIFrameWnd::RouteUpdate(int id) const {
    CommandState state;
    for (CommandTarget* target : RouteTargetsOf(*this, host_.AppCommands())) {
        if (target->OnUpdateCommand(id, state))
            return state;
    }
    state.enabled = false;
    return state;
}

// Skips separators, popups and window list entries, which have no command id; the window entries
// so keep the check mark set by RefreshWindowList. Setting the check here does not emit triggered,
// so a refresh cannot run a command.
void CMDIFrameWnd::ApplyState(QAction* action) {
    const int id = CommandOf(action);
    if (id == 0 || action->menu())
        return;
    const CommandState state = RouteUpdate(id);
    action->setEnabled(state.enabled);
    if (state.checked) {
        // Checkable comes before checked, and in the other branch the mark is cleared before
        // checkable, because an action takes a check mark only while it is checkable. A click
        // flips such an action by itself; the next refresh restores the state its target reports.
        action->setCheckable(true);
        action->setChecked(*state.checked);
    } else if (action->isCheckable()) {
        action->setChecked(false);
        action->setCheckable(false);
    }
}

QAction* CMDIFrameWnd::MakeCommandAction(const MenuItem& item, QObject* parent, bool routeOnTrigger) {
    // The text after the tab is shown beside the item as its key. The keys themselves come from the
    // accelerator table only: a shortcut on the item as well would be a second action for the same
    // key, and Qt runs neither of two that match (while the menu bar has the focus, for instance).
    auto* action = new QAction(item.text, parent);
    action->setData(item.id);
    const CommandStrings strings = resources_.StringsFor(item.id);
    action->setStatusTip(strings.prompt);
    action->setWhatsThis(strings.prompt);
    if (routeOnTrigger) {
        // Copied, because the lambda outlives the reference to item.
        const int id = item.id;
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    }
    return action;
}

void CMDIFrameWnd::FillMenu(QMenu* menu, const std::vector<MenuItem>& items, bool routeOnTrigger) {
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Command:
            menu->addAction(MakeCommandAction(item, menu, routeOnTrigger));
            break;
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup: {
            QMenu* sub = menu->addMenu(item.text);
            FillMenu(sub, item.items, routeOnTrigger);
            // A nested popup updates itself when it opens; the pass over its parent menu does not
            // go down into it.
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdateMenu(sub); });
            break;
        }
        case MenuItem::Kind::RecentFiles: {
            // The invisible separator holds the list's place among the other items: entries are
            // inserted before it and it stays when they are deleted.
            QAction* anchor = menu->addSeparator();
            anchor->setObjectName(QString::fromLatin1(kRecentAnchor));
            anchor->setVisible(false);
            RefreshRecentFiles(menu);
            break;
        }
        }
    }
}

void CMDIFrameWnd::BuildMenuBar(int menuId) {
    const std::vector<MenuItem>* items = resources_.Menu(menuId);
    // An unknown id leaves the present bar and menuId_ as they are.
    if (!items)
        return;
    menuId_ = menuId;
    auto* bar = new QMenuBar(this);
    for (const MenuItem& item : *items) {
        switch (item.kind) {
        case MenuItem::Kind::Popup: {
            QMenu* menu = bar->addMenu(item.text);
            FillMenu(menu, item.items, true);
            connect(menu, &QMenu::aboutToShow, this, [this, menu] {
                // The bar is looked up when the popup opens. Items the program adds here are in
                // place before UpdateMenu sets their state.
                if (auto* bar = qobject_cast<QMenuBar*>(menuWidget()))
                    PrepareMenuBar(bar);
                UpdateMenu(menu);
            });
            break;
        }
        case MenuItem::Kind::Command:
            bar->addAction(MakeCommandAction(item, bar, true));
            break;
        case MenuItem::Kind::Separator:
            bar->addSeparator();
            break;
        case MenuItem::Kind::RecentFiles:
            break;
        }
    }
    // Qt schedules the previous bar and its popups for deletion, so no pointer into them may be
    // kept across this call.
    setMenuBar(bar);
    PrepareMenuBar(bar);
    UpdateToolbar();
}

void CMDIFrameWnd::PrepareMenuBar(QMenuBar*) {}

// Deletes the entries of the last refresh and builds them again from the host's list. A menu
// without the anchor is left alone, so this can be called for any menu.
void CMDIFrameWnd::RefreshRecentFiles(QMenu* menu) {
    QAction* anchor = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->objectName() == QLatin1String(kRecentAnchor))
            anchor = a;
        else if (a->property(kRecentItem).toBool())
            delete a;
    }
    if (!anchor)
        return;
    const QStringList& files = host_.RecentFiles().Files();
    auto add = [&](const QString& text, int id) {
        auto* action = new QAction(text, menu);
        action->setData(id);
        action->setProperty(kRecentItem, true);
        action->setStatusTip(resources_.StringsFor(id).prompt);
        // The placeholder for an empty list has no path to show as a tip.
        if (!files.isEmpty()) {
            // A path is shown as written: one that looks like markup is given as escaped text.
            const QString path = files.value(id - Cmd::FileMru1);
            action->setToolTip(Qt::mightBeRichText(path) ? Qt::convertFromPlainText(path) : path);
        }
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        menu->insertAction(anchor, action);
        ApplyState(action);
    };
    if (files.isEmpty()) {
        add(QStringLiteral("Recent File"), Cmd::FileMru1);
        return;
    }
    // Ids run on from FileMru1 in list order: the third file has i = 2 and id FileMru1 + 2, and
    // subtracting FileMru1 above gives back index 2 for its path.
    for (int i = 0; i < files.size(); ++i)
        add(host_.RecentFiles().MenuText(i, QDir::currentPath()), Cmd::FileMru1 + i);
}

// The window menu is recognised by its WindowNew item, so other menus pass through unchanged. Old
// entries are removed before that check, including the separator, which carries the same mark.
void CMDIFrameWnd::RefreshWindowList(QMenu* menu) {
    bool isWindowMenu = false;
    for (QAction* a : menu->actions()) {
        if (a->property(kWindowItem).toBool())
            delete a;
        else if (CommandOf(a) == Cmd::WindowNew)
            isWindowMenu = true;
    }
    if (!isWindowMenu)
        return;
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (windows.isEmpty())
        return;
    menu->addSeparator()->setProperty(kWindowItem, true);
    int n = 0;
    for (QMdiSubWindow* w : windows) {
        auto* frame = qobject_cast<CMDIChildWnd*>(w);
        if (!frame)
            continue;
        QString title = frame->windowTitle();
        title.replace(QStringLiteral("[*]"), frame->isWindowModified() ? QStringLiteral("*") : QString());
        // Doubled so that Qt does not take it for a key marker, and done before the entry's own
        // marker is added: a changed "A&B[*]" becomes "A&B*", then "A&&B*", and as first entry "&1
        // A&&B*".
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Windows one to nine get their digit as access key; from the tenth on the plain title is
        // shown. The title is filled in last, so a "%1" within it is not replaced.
        QAction* a = menu->addAction(++n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(title) : title);
        a->setProperty(kWindowItem, true);
        a->setCheckable(true);
        a->setChecked(frame == ActiveFrame());
        a->setStatusTip(QStringLiteral("Activate this window"));
        // The window may be closed while its entry still exists; the QPointer then turns the click
        // into nothing.
        QPointer<CMDIChildWnd> target(frame);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target)
                ActivateFrame(target);
        });
    }
}

// Both lists are rebuilt before actions() is read, so the loop sees the new entries and no deleted
// ones.
void CMDIFrameWnd::UpdateMenu(QMenu* menu) {
    RefreshRecentFiles(menu);
    RefreshWindowList(menu);
    for (QAction* action : menu->actions())
        ApplyState(action);
}

void CMDIFrameWnd::UpdateToolbar() {
    if (toolBar_) {
        for (QAction* action : toolBar_->actions())
            ApplyState(action);
    }
    // menuWidget returns null when there is no bar, whereas menuBar() would create an empty one.
    // Popups on the bar are skipped by ApplyState.
    if (auto* bar = qobject_cast<QMenuBar*>(menuWidget())) {
        for (QAction* action : bar->actions())
            ApplyState(action);
    }
}

void CMDIFrameWnd::CreateToolBar() {
    toolBar_ = new QToolBar(QStringLiteral("Toolbar"), this);
    // QMainWindow::saveState identifies toolbars by object name, so changing this name loses a
    // saved position.
    toolBar_->setObjectName(QStringLiteral("toolbar%1").arg(resources_.menuId));
    toolBar_->setIconSize(QSize(16, 15));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    toolBar_->setMovable(true);
    toolBar_->setFloatable(true);
    for (const ToolbarItem& button : resources_.toolbar) {
        const int id = button.id;
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        const CommandStrings strings = resources_.StringsFor(id);
        auto* action = new QAction(QIcon(button.picture), strings.tip, toolBar_);
        action->setData(id);
        action->setToolTip(strings.tip);
        action->setStatusTip(strings.prompt);
        action->setWhatsThis(strings.prompt);
        connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        toolBar_->addAction(action);
    }
    addToolBar(Qt::TopToolBarArea, toolBar_);
}

void CMDIFrameWnd::CreateAccelerators() {
    AddAcceleratorKeys(*this, resources_.accelerators, [this](int id) {
        // Asked at the moment of the key press, because the state shown on a button may be up to
        // 250 ms old.
        if (RouteUpdate(id).enabled)
            RouteCommand(id);
    });
}

// The clicked view's frame is activated first, since the state of the items and the chosen command
// both go through the active frame. A null view leaves the active frame as it is.
void CMDIFrameWnd::ShowContextMenu(CView* view, int menuId, int popupIndex, QPoint globalPos) {
    if (view) {
        for (QMdiSubWindow* w : mdi_->subWindowList()) {
            auto* frame = qobject_cast<CMDIChildWnd*>(w);
            if (frame && frame->View() == view && frame != ActiveFrame())
                ActivateFrame(frame);
        }
    }
    QMenu* menu = BuildContextMenu(menuId, popupIndex, this);
    if (!menu)
        return;
    UpdateMenu(menu);
    // A menu 200 wide opened at x = 500 starts at x = 400.
    const QPoint at(globalPos.x() - menu->sizeHint().width() / 2, globalPos.y());
    QPointer<QAction> chosen = Popups() ? Popups()(*menu, at) : menu->exec(at);
    // The id is read before the menu is deleted, because the action belongs to the menu. A
    // dismissed menu gives 0 and nothing is routed.
    const int id = chosen ? CommandOf(chosen) : 0;
    delete menu;
    if (id != 0 && RouteUpdate(id).enabled)
        RouteCommand(id);
}

// popupIndex counts all top-level entries of the resource, not just popups. The caller deletes the
// returned menu; otherwise it stays until parent is destroyed.
QMenu* CMDIFrameWnd::BuildContextMenu(int menuId, int popupIndex, QWidget* parent) {
    const std::vector<MenuItem>* items = resources_.Menu(menuId);
    if (!items || popupIndex < 0 || popupIndex >= int(items->size()) ||
        (*items)[popupIndex].kind != MenuItem::Kind::Popup)
        return nullptr;
    auto* menu = new QMenu(parent);
    menu->setTitle((*items)[popupIndex].text);
    // Chosen items are routed after the menu closes, not on their trigger signal.
    FillMenu(menu, (*items)[popupIndex].items, false);
    return menu;
}

void CMDIFrameWnd::ArrangeIcons() {
    // Minimised windows in a row along the bottom edge of the area.
    const QSize area = mdi_->viewport()->size();
    int x = 0;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        if (!w->isMinimized())
            continue;
        const QSize s = w->size();
        if (x > 0 && x + s.width() > area.width())
            x = 0;
        // Lines up the bottom edges whatever the height: in an area 600 high, a window 30 high
        // goes to y = 570.
        w->move(x, area.height() - s.height());
        x += s.width();
    }
}

void CMDIFrameWnd::closeEvent(QCloseEvent* event) {
    // Asked for all documents before any is closed, so a refusal leaves every window open.
    if (!host_.SaveAllModified()) {
        event->ignore();
        return;
    }
    host_.CloseAllDocuments();
    QMainWindow::closeEvent(event);
}

void CMDIFrameWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->mimeData()->hasUrls())
        return;
    for (const QUrl& url : event->mimeData()->urls()) {
        // One local file is enough to accept the drag; dropEvent sorts out the rest. Without
        // acceptance here Qt would not deliver the drop.
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void CMDIFrameWnd::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    activateWindow();
    for (const QUrl& url : urls) {
        // A drop of two files and a web link opens the two files, in the order given.
        if (url.isLocalFile())
            host_.OpenDocumentFile(url.toLocalFile());
    }
}
