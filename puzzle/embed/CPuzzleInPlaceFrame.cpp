#include "embed/CPuzzleInPlaceFrame.h"

#include "embed/CResizeBar.h"
#include "embed/XEmbedClient.h"
#include "framework/AcceleratorKeys.h"
#include "framework/CDocTemplate.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "page/CPageDocument.h"
#include "res/Accelerators.h"
#include "res/CommandStrings.h"
#include "res/MenuResource.h"
#include "res/Pictures.h"
#include "res/ToolbarResource.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QJsonObject>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {
constexpr int kInPlaceToolbar = 4;

// An action without data, such as a separator, gives 0, which the callers take as no command.
int CommandOf(const QAction* action) {
    return action->data().toInt();
}

// A container's window, or null when the id names no window on this display.
QWindow* ForeignWindow(quint64 id) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // X11 ids have 32 bits; a larger number would be cut by the casts below and could name some
    // other window.
    if (!x11 || id == 0 || id > 0xFFFFFFFFu)
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    xcb_generic_error_t* error = nullptr;
    // The geometry itself is not used: asking for it is a round trip that fails when the window
    // does not exist. Reply and error are both the caller's to free, and freeing null is harmless.
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_drawable_t(id)), &error);
    const bool exists = geometry && !error;
    free(geometry);
    free(error);
    return exists ? QWindow::fromWinId(WId(id)) : nullptr;
}
} // namespace

CPuzzleInPlaceFrame::CPuzzleInPlaceFrame(CPageDocument& doc, const CDocTemplate& docTemplate,
                                         CommandTarget& app)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), doc_(doc), template_(docTemplate), app_(app) {
    setObjectName(QStringLiteral("inPlaceFrame"));
    AddCommand(Cmd::CancelEditSrvr, [this] {
        // After the key's own handling: the frame goes away when the activation ends.
        QTimer::singleShot(0, this, [this] { Q_EMIT EndRequested(); });
    });
    // Hidden is the tool bar's own flag, so the check mark does not depend on whether the
    // container's frame is on screen.
    AddCommand(
        Cmd::ViewToolbar,
        [this] {
            if (toolBar_)
                toolBar_->setVisible(toolBar_->isHidden());
        },
        [this](CommandState& s) {
            s.enabled = toolBar_ != nullptr;
            s.checked = toolBar_ && !toolBar_->isHidden();
        });
    // Pasting makes a new document in a window of the editor: not from inside a container's page.
    AddCommand(Cmd::EditPaste, {}, [](CommandState& s) { s.enabled = false; });
}

// The order matters: a QWindow deletes its child windows, so the tool bar has to go before
// containerFrame_, which it was put into.
CPuzzleInPlaceFrame::~CPuzzleInPlaceFrame() {
    delete toolBar_;
    // Our own windows go first; the container's windows are only let go of, never destroyed.
    delete view_;
    // Routing and resizing test view_, so it must not dangle while the rest is taken down.
    view_ = nullptr;
    // Attach made the frame's window a child of container_; without this step, deleting container_
    // would delete that window under the widget.
    if (QWindow* handle = windowHandle())
        handle->setParent(nullptr);
    delete container_;
    delete containerFrame_;
}

// The view is made before the tool bar because the first button update already routes through it.
// After a failure the parts made so far stay in the members, and the destructor clears them up.
bool CPuzzleInPlaceFrame::Create(QString* error) {
    resizeBar_ = new CResizeBar(this);
    resizeBar_->setObjectName(QStringLiteral("resizeBar"));
    resizeBar_->show();
    // The bar's coordinates put the object's corner at the band's width; the container's, at the
    // object's place in its window (the frame's own position is not to be trusted inside another
    // program's window).
    connect(resizeBar_, &CResizeBar::ResizeRequested, this, [this](QRect wanted) {
        // With the object at (100, 50) and a border of 7, the shift is (93, 43): a wanted corner
        // of (7, 7), not moved, comes out as (100, 50) again.
        const QPoint band(CResizeBar::kBorder, CResizeBar::kBorder);
        Q_EMIT ResizeRequested(wanted.translated(objectRect_.topLeft() - band));
    });
    view_ = template_.createView ? template_.createView(&doc_, this) : nullptr;
    if (!view_) {
        if (error)
            *error = QStringLiteral("The object's view could not be made.");
        return false;
    }
    // The resize bar is the object's border: the page fills what is inside it.
    view_->setFrameShape(QFrame::NoFrame);
    view_->show();
    CreateAccelerators();
    CreateToolBar();
    if (!toolBar_) {
        if (error)
            *error = QStringLiteral("The in-place tool bar could not be made.");
        return false;
    }
    return true;
}

void CPuzzleInPlaceFrame::CreateAccelerators() {
    // The state is asked at the moment of the key press, so a key cannot run a command that is
    // disabled just then.
    AddAcceleratorKeys(*this, AcceleratorTable(template_.inPlaceMenuId), [this](int id) {
        if (RouteUpdate(id).enabled)
            RouteCommand(id);
    });
}

void CPuzzleInPlaceFrame::CreateToolBar() {
    const std::vector<int> buttons = ToolbarResource(kInPlaceToolbar);
    // toolBar_ stays null here, which Create reports as its failure.
    if (buttons.empty())
        return;
    // Made without a parent, since it will live in a different container window from the frame;
    // the destructor therefore deletes it explicitly.
    toolBar_ = new QToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("toolbar4"));
    toolBar_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    toolBar_->setIconSize(QSize(16, 15));
    for (int id : buttons) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        const CommandStrings strings = CommandStringsFor(id);
        auto* action = new QAction(QIcon(Pictures::ToolbarButton(id)), strings.tip, toolBar_);
        action->setData(id);
        action->setToolTip(strings.tip);
        action->setStatusTip(strings.prompt);
        // The button's look can be up to 250 ms old, so the command's state is asked again before
        // it runs.
        connect(action, &QAction::triggered, this, [this, id] {
            if (RouteUpdate(id).enabled)
                RouteCommand(id);
        });
        toolBar_->addAction(action);
    }
    // The buttons follow the document's state without waiting for a menu to open.
    auto* timer = new QTimer(this);
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, [this] { UpdateToolBar(); });
    timer->start();
    // Sets the right state at once instead of after the first interval.
    UpdateToolBar();
}

void CPuzzleInPlaceFrame::UpdateToolBar() {
    if (!toolBar_)
        return;
    for (QAction* action : toolBar_->actions()) {
        if (CommandOf(action) != 0)
            action->setEnabled(RouteUpdate(CommandOf(action)).enabled);
    }
}

bool CPuzzleInPlaceFrame::Attach(quint64 window, const QRect& rect, quint64 frame, int* border,
                                 QString* error, quint32 time) {
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return fail(QStringLiteral("In-place activation needs the X11 window system."));
    container_ = ForeignWindow(window);
    if (!container_)
        return fail(QStringLiteral("The container's window %1 is not there.").arg(window));
    if (frame != 0) {
        containerFrame_ = ForeignWindow(frame);
        if (!containerFrame_)
            return fail(QStringLiteral("The container's frame window %1 is not there.").arg(frame));
    }
    setAttribute(Qt::WA_NativeWindow);
    winId();
    windowHandle()->setParent(container_);
    xembed_ = new XEmbedClient(quint32(winId()), quint32(window), this);
    connect(xembed_, &XEmbedClient::FocusGiven, this, [this] {
        if (view_)
            view_->setFocus(Qt::OtherFocusReason);
    });
    SetObjectRect(rect);
    show();
    *border = 0;
    if (containerFrame_) {
        toolBar_->setAttribute(Qt::WA_NativeWindow);
        toolBar_->winId();
        toolBar_->windowHandle()->setParent(containerFrame_);
        toolBar_->resize(toolBar_->sizeHint());
        toolBar_->move(0, 0);
        toolBar_->show();
        *border = toolBar_->height();
    }
    // Only now does the page get its scroll bars: as large as the page, not as a sheet of paper.
    view_->SetScrollSize(QSize(1, 1));
    TakeFocus(time);
    qApp->installEventFilter(this);
    return true;
}

void CPuzzleInPlaceFrame::TakeFocus(quint32 time) {
    // The window has a parent of another program's, so no window manager hands it the keyboard:
    // it takes it itself, as an in-place object does when it is activated or clicked.
    if (xembed_)
        xembed_->TakeFocus(time);
    activateWindow();
    if (view_)
        view_->setFocus();
}

bool CPuzzleInPlaceFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        // Seen once a click, where it comes in: at the window of the frame or of its tool bar.
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && (window == windowHandle() || (toolBar_ && window == toolBar_->windowHandle()))) {
            // After the click has been handled, whatever it did (a window manager may have given the
            // container's top-level window the focus for the same click), and with the click's own
            // time. A dialog or menu the click opened keeps the keyboard.
            const auto time = quint32(static_cast<QMouseEvent*>(event)->timestamp());
            QTimer::singleShot(0, this, [this, time] {
                if (!QApplication::activeModalWidget() && !QApplication::activePopupWidget())
                    TakeFocus(time);
            });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The border lies outside the object: a 200 by 150 object at (100, 50) gives a 214 by 164 frame at
// (93, 43). A changed size then lays out the children through resizeEvent.
void CPuzzleInPlaceFrame::SetObjectRect(const QRect& rect) {
    objectRect_ = rect;
    const int b = CResizeBar::kBorder;
    setGeometry(rect.adjusted(-b, -b, b, b));
}

// Can run before Create has made the children, hence the tests. The bar is sized first because the
// view's place is computed from the bar's new size.
void CPuzzleInPlaceFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resizeBar_)
        resizeBar_->setGeometry(rect());
    if (view_ && resizeBar_)
        view_->setGeometry(resizeBar_->ObjectRect());
}

// The first target that handles the command has the last word: a false from its OnCommand is
// returned and does not pass the command on.
bool CPuzzleInPlaceFrame::RouteCommand(int id) {
    for (CommandTarget* target : {static_cast<CommandTarget*>(view_), static_cast<CommandTarget*>(&doc_),
                                  static_cast<CommandTarget*>(this), &app_}) {
        if (target && target->Handles(id))
            return target->OnCommand(id); // the target may be gone afterwards: stop here
    }
    return false;
}

// Uses the same order as RouteCommand. A command that no target claims comes back disabled, so
// unknown ids in a menu or tool bar are greyed rather than live.
CommandState CPuzzleInPlaceFrame::RouteUpdate(int id) const {
    CommandState state;
    for (const CommandTarget* target :
         {static_cast<const CommandTarget*>(view_), static_cast<const CommandTarget*>(&doc_),
          static_cast<const CommandTarget*>(this), static_cast<const CommandTarget*>(&app_)}) {
        if (target && target->OnUpdateCommand(id, state))
            return state;
    }
    state.enabled = false;
    return state;
}

// Calls itself for popups, so the JSON nests as the menu does.
QJsonArray CPuzzleInPlaceFrame::MenuJson(const std::vector<MenuItem>& items) const {
    QJsonArray list;
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            list.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("separator")}});
            break;
        case MenuItem::Kind::Popup:
            list.append(QJsonObject{{QStringLiteral("kind"), QStringLiteral("popup")},
                                    {QStringLiteral("text"), item.text},
                                    {QStringLiteral("items"), MenuJson(item.items)}});
            break;
        case MenuItem::Kind::Command: {
            const CommandState state = RouteUpdate(item.id);
            QJsonObject entry{{QStringLiteral("kind"), QStringLiteral("command")},
                              {QStringLiteral("text"), item.text},
                              {QStringLiteral("command"), item.id},
                              {QStringLiteral("enabled"), state.enabled}};
            // The mark is optional: the key is left out for commands without one, while an
            // unchecked command sends false.
            if (state.checked)
                entry.insert(QStringLiteral("checked"), *state.checked);
            list.append(entry);
            break;
        }
        // Left out of the list: the container gets no recent files entry.
        case MenuItem::Kind::RecentFiles:
            break;
        }
    }
    return list;
}

QJsonArray CPuzzleInPlaceFrame::Menu() const {
    const std::vector<MenuItem>* items = MenuResource(template_.inPlaceMenuId);
    return items ? MenuJson(*items) : QJsonArray();
}

// A missing menu, an index out of range or an item that is not a popup shows nothing.
void CPuzzleInPlaceFrame::ShowContextMenu(int menuId, int popupIndex, QPoint globalPos) {
    const std::vector<MenuItem>* items = MenuResource(menuId);
    if (!items || popupIndex < 0 || popupIndex >= int(items->size()) ||
        (*items)[popupIndex].kind != MenuItem::Kind::Popup)
        return;
    QMenu menu(this);
    // Held in a std::function so that the lambda can call itself for submenus.
    std::function<void(QMenu*, const std::vector<MenuItem>&)> fill = [&](QMenu* m,
                                                                         const std::vector<MenuItem>& list) {
        for (const MenuItem& item : list) {
            if (item.kind == MenuItem::Kind::Separator) {
                m->addSeparator();
            } else if (item.kind == MenuItem::Kind::Popup) {
                fill(m->addMenu(item.text), item.items);
            } else if (item.kind == MenuItem::Kind::Command) {
                QAction* action = m->addAction(item.Label());
                action->setData(item.id);
                const CommandState state = RouteUpdate(item.id);
                action->setEnabled(state.enabled);
                if (state.checked) {
                    action->setCheckable(true);
                    action->setChecked(*state.checked);
                }
            }
        }
    };
    fill(&menu, (*items)[popupIndex].items);
    // Centres the menu across the point: 120 pixels wide at x = 500, it starts at 440.
    const QPoint at(globalPos.x() - menu.sizeHint().width() / 2, globalPos.y());
    QAction* chosen = menu.exec(at);
    const int id = chosen ? CommandOf(chosen) : 0;
    // The menu ran its own event loop, so the state may have changed since the items were filled
    // in. A dismissed menu gives id 0.
    if (id != 0 && RouteUpdate(id).enabled)
        RouteCommand(id);
}
