#pragma once
// The frame of a document active in place inside a container's window: the resize bar around the
// document's view, the tool bar (resource 4) on the container's frame, the in-place menu (4 or 157)
// for the container to merge, and the keys of the in-place accelerator table (4; the crossword has
// none). Commands go from the view to its document, this frame and the application; Escape
// (command 32769) asks to end the activation. One class serves both document types.
#include "framework/CommandTarget.h"
#include "framework/FrameResources.h"

#include <QJsonArray>
#include <QPointer>
#include <QWidget>
#include <functional>

class CPageDocument;
class CResizeBar;
class CView;
class QToolBar;
class QWindow;
class XEmbedClient;
struct CDocTemplate;

class CPuzzleInPlaceFrame : public QWidget, public CommandTarget {
    Q_OBJECT
public:
    // app: the last target of the routing (the application's commands).
    CPuzzleInPlaceFrame(CPageDocument& doc, const CDocTemplate& docTemplate, CommandTarget& app);
    ~CPuzzleInPlaceFrame() override;

    // The resize bar and the view; false (with *error) when either cannot be made.
    bool Create(QString* error);
    // Puts the frame into the container window `window` around rect (its pixels), and the tool bar
    // at the top of the container window `frame` (none when 0). *border: the tool bar's height.
    // time: the X server time of the person's action that activated the object (0: now).
    bool Attach(quint64 window, const QRect& rect, quint64 frame, int* border, QString* error,
                quint32 time = 0);
    // The object moved or was resized in the container.
    void SetObjectRect(const QRect& rect);
    QRect ObjectRect() const { return objectRect_; }

    CView* View() const { return view_; }
    CResizeBar* ResizeBar() const { return resizeBar_; }
    QToolBar* ToolBar() const { return toolBar_; }

    // The routing: the view, its document, this frame, the application.
    bool RouteCommand(int id);
    CommandState RouteUpdate(int id) const;
    // The in-place menu with the state of every command, as the protocol sends it.
    QJsonArray Menu() const;

    // Gives the keyboard to the view, as of the X server time `time` (0: now).
    void TakeFocus(quint32 time = 0);

    // Shows a context menu of the view (resource menuId, popup popupIndex) and routes the choice here.
    void ShowContextMenu(int menuId, int popupIndex, QPoint globalPos);

Q_SIGNALS:
    // Escape, or command 32769 from the container: end the activation, keeping the changes.
    void EndRequested();
    // The person dragged the resize bar: the object's wanted rectangle in the container window.
    void ResizeRequested(QRect rect);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateToolBar();
    void CreateAccelerators();
    void UpdateToolBar();
    QJsonArray MenuJson(const std::vector<MenuItem>& items) const;

    CPageDocument& doc_;
    const CDocTemplate& template_;
    CommandTarget& app_;
    CView* view_ = nullptr;
    CResizeBar* resizeBar_ = nullptr;
    QToolBar* toolBar_ = nullptr; // a window of its own, on the container's frame
    QPointer<QWindow> container_;
    QPointer<QWindow> containerFrame_;
    QRect objectRect_;
    XEmbedClient* xembed_ = nullptr;
};
