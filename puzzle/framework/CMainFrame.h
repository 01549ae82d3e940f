#pragma once
// The main window "Puzzle": the child windows of the open documents in a multi-document area, the
// menus of the active document's type, toolbar 128, the status bar with its one message pane,
// context menus for the views, and the routing of every command: active view, its document, its
// child frame, this window, then the application. The first whose table holds a command handles it;
// one that nobody holds is disabled.
#include "framework/CommandTarget.h"
#include "res/MenuResource.h"

#include <QMainWindow>
#include <functional>
#include <map>

class CChildFrame;
class PrintableDocument;
class CView;
class CWinApp;
class QLabel;
class QMdiArea;
class QMenu;
class QMenuBar;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CMainFrame(CWinApp& app, QWidget* parent = nullptr);
    ~CMainFrame() override;

    static const QString kTitle; // "Puzzle"

    QMdiArea* MdiArea() const { return mdi_; }
    QToolBar* ToolBar() const { return toolBar_; }
    CChildFrame* ActiveFrame() const;
    CView* ActiveView() const;
    PrintableDocument* ActiveDocument() const;
    void AddChildFrame(CChildFrame* frame);
    void ActivateFrame(CChildFrame* frame);

    // Routing: true when some target handled id.
    bool RouteCommand(int id);
    // The enabled state and check mark of id as its handler's update handler sets them.
    CommandState RouteUpdate(int id) const;
    // Sets the state of every item of menu (and its popups) before it shows.
    void UpdateMenu(QMenu* menu);
    // Sets the state of the toolbar buttons and the menu bar's own command items.
    void UpdateToolbar();

    // The menu resource on the menu bar: 128 with no document, else the active document's.
    int MenuId() const { return menuId_; }
    // The tip of the day item at the top of the "&Help" popup, or a "&Help" popup of its own
    // when the menu bar has none (made once for the whole run).
    void InsertTipOfTheDay(QMenuBar* bar);

    // Shows popup popupIndex of context menu menuId centred horizontally on globalPos.
    void ShowContextMenu(CView* view, int menuId, int popupIndex, QPoint globalPos);
    // Builds the popup popupIndex of context menu menuId (nullptr when there is no such popup).
    QMenu* BuildContextMenu(int menuId, int popupIndex, QWidget* parent);
    // Replaces how context menus are run (tests choose an item without blocking).
    using PopupRunner = std::function<QAction*(QMenu& menu, QPoint pos)>;
    static void SetPopupRunner(PopupRunner runner);

    void UpdateTitle();
    QIcon DocumentIcon(int resourceId) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenuBar(int menuId);
    void FillMenu(QMenu* menu, const std::vector<MenuItem>& items, bool routeOnTrigger);
    void ArrangeIcons();
    QAction* MakeCommandAction(const MenuItem& item, QObject* parent, bool routeOnTrigger);
    void RefreshRecentFiles(QMenu* menu);
    void RefreshWindowList(QMenu* menu);
    void ApplyState(QAction* action);
    void CreateToolBar();
    void CreateAccelerators();
    void OnActiveFrameChanged();

    CWinApp& app_;
    QMdiArea* mdi_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QLabel* ready_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    QMenu* tipHelpMenu_ = nullptr;
    int menuId_ = 0;
    bool destroying_ = false;
};
