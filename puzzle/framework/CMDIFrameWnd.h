#pragma once
// A multi-document main window: the child windows of the open documents in a multi-document area,
// the menu bar of the active document's type, a toolbar, the status bar with its one message pane,
// context menus for the views, and the routing of every command: active view, its document, its
// child frame, this window, then the application. The first whose table holds a command handles it;
// one that nobody holds is disabled. Its caption, menus, keys, toolbar pictures and command strings
// are the program's, given to it as resources; the program derives its own main frame from it.
#include "framework/CommandTarget.h"
#include "framework/FrameResources.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

class CMDIChildWnd;
class CView;
class FrameHost;
class PrintableDocument;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

class CMDIFrameWnd : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    // host: the application that owns this window and its documents.
    CMDIFrameWnd(FrameHost& host, FrameResources resources, QWidget* parent = nullptr);
    ~CMDIFrameWnd() override;

    const FrameResources& Resources() const { return resources_; }
    QMdiArea* MdiArea() const { return mdi_; }
    QToolBar* ToolBar() const { return toolBar_; }
    CMDIChildWnd* ActiveFrame() const;
    CView* ActiveView() const;
    PrintableDocument* ActiveDocument() const;
    // A child window for a view of doc, not yet shown; the program's main frame makes its own kind.
    virtual CMDIChildWnd* CreateChildFrame(PrintableDocument* doc);
    void AddChildFrame(CMDIChildWnd* frame);
    void ActivateFrame(CMDIChildWnd* frame);
    // The set of open documents changed: the menu bar and caption follow the active one.
    void OnDocumentsChanged();

    // Routing: true when some target handled id.
    bool RouteCommand(int id);
    // The enabled state and check mark of id as its handler's update handler sets them.
    CommandState RouteUpdate(int id) const;
    // Sets the state of every item of menu (and its popups) before it shows.
    void UpdateMenu(QMenu* menu);
    // Sets the state of the toolbar buttons and the menu bar's own command items.
    void UpdateToolbar();

    // The menu resource on the menu bar: the resources' menuId with no document, else the active
    // document's.
    int MenuId() const { return menuId_; }

    // Shows popup popupIndex of context menu menuId centred horizontally on globalPos.
    void ShowContextMenu(CView* view, int menuId, int popupIndex, QPoint globalPos);
    // Builds the popup popupIndex of context menu menuId (nullptr when there is no such popup).
    QMenu* BuildContextMenu(int menuId, int popupIndex, QWidget* parent);
    // Replaces how context menus are run (tests choose an item without blocking).
    using PopupRunner = std::function<QAction*(QMenu& menu, QPoint pos)>;
    static void SetPopupRunner(PopupRunner runner);

    // The caption: the title, then " - " and the active child's title (with its "[*]").
    QString Caption() const;
    void UpdateTitle();
    QIcon DocumentIcon(int resourceId) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Called when a menu bar has been built and again before any of its popups shows, so that a
    // program can add items of its own.
    virtual void PrepareMenuBar(QMenuBar* bar);
    // A menu item for a command: its label, shortcut text, prompt; routed when triggered if
    // routeOnTrigger is set.
    QAction* MakeCommandAction(const MenuItem& item, QObject* parent, bool routeOnTrigger);
    FrameHost& Host() const { return host_; }

private:
    void BuildMenuBar(int menuId);
    void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, bool routeOnTrigger);
    void ArrangeIcons();
    void RefreshRecentFiles(QMenu* menu);
    void RefreshWindowList(QMenu* menu);
    void ApplyState(QAction* action);
    void CreateToolBar();
    void CreateAccelerators();
    void OnActiveFrameChanged();

    FrameHost& host_;
    FrameResources resources_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* ready_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    QPointer<CMDIChildWnd> lastPlaced_; // the cascade of new child windows goes on from it
    int menuId_ = 0;
    bool destroying_ = false;
};
