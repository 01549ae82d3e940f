/*
 * Shows a container's objects in two ways: as documents in the application's own windows, or in a
 * single in-place frame held here together with its object's id. Open asks for an in-place session
 * to end before it lends the document out, and Activate refuses an object that is already lent.
 * In-place endings all come through EndInPlace, which waits while a modal dialog is up. A change
 * in the document list hides the main window once the list is empty, and after the connection is
 * lost that same check emits Finished.
 */
#include "embed/EmbedWindows.h"

#include "embed/CPuzzleInPlaceFrame.h"
#include "embed/EmbedObject.h"
#include "embed/EmbedObjectTable.h"
#include "framework/CMDIChildWnd.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/CView.h"
#include "framework/CWinApp.h"

#include <QApplication>
#include <QTimer>

EmbedWindows::EmbedWindows(CWinApp& app, EmbedObjectTable& objects, QObject* parent)
    : QObject(parent), app_(app), objects_(objects) {
    connect(&app_, &CWinApp::DocumentsChanged, this, &EmbedWindows::OnDocumentsChanged);
    // A context menu of a view in place belongs to that object: its choice goes through the
    // in-place frame, not to the main window's active document.
    CView::SetPopupMenuHandler([this](CView* view, int menuId, int popupIndex, QPoint globalPos) {
        if (inPlace_ && inPlace_->View() == view) {
            inPlace_->ShowContextMenu(menuId, popupIndex, globalPos);
            return;
        }
        if (CMDIFrameWnd* main = app_.MainFrame())
            main->ShowContextMenu(view, menuId, popupIndex, globalPos);
    });
}

// The popup handler installed by the constructor captures this, so it must be replaced before the
// object goes. The replacement captures only the main frame, or is empty when there is none.
EmbedWindows::~EmbedWindows() {
    inPlace_.reset();
    CMDIFrameWnd* main = app_.MainFrame();
    CView::SetPopupMenuHandler(
        main ? CView::PopupMenuHandler([main](CView* view, int menuId, int popupIndex, QPoint pos) {
            main->ShowContextMenu(view, menuId, popupIndex, pos);
        })
             : CView::PopupMenuHandler());
}

EmbedObject* EmbedWindows::InPlaceObject() const {
    // Only the id is kept between calls and the object is looked up afresh, so callers must be
    // ready for null.
    return inPlace_ ? objects_.Find(inPlaceObject_) : nullptr;
}

int EmbedWindows::TemplateOf(const EmbedObject& object) const {
    return app_.TemplateIndexOf(object.Type().TypeId());
}

bool EmbedWindows::Open(EmbedObject& object, QString* error) {
    CMDIFrameWnd* main = app_.MainFrame();
    const int index = TemplateOf(object);
    if (!main || index < 0) {
        *error = QStringLiteral("The editor cannot show this object.");
        return false;
    }
    // Opened in a window of its own, it is no longer active in place.
    if (IsActive(object))
        EndInPlace(true);
    // A lent document already has its windows, so its first frame is brought forward. Lending
    // happens only for an object that is not lent yet.
    if (object.IsLent()) {
        const std::vector<CMDIChildWnd*> frames = app_.FramesOf(&object.Document());
        if (!frames.empty())
            main->ActivateFrame(frames.front());
    } else if (!app_.OpenEmbedded(object.Lend(), index)) {
        *error = QStringLiteral("The object's window could not be made.");
        return false;
    }
    if (main->isMinimized())
        main->showNormal();
    else
        main->show();
    main->raise();
    main->activateWindow();
    return true;
}

bool EmbedWindows::Activate(EmbedObject& object, const Activation& where, QJsonObject& reply,
                            QString* error) {
    // The reverse of Open, which ends the in-place session itself: here the separate window wins
    // and the request is refused.
    if (object.IsLent()) {
        *error = QStringLiteral("The object is open in a window of its own.");
        return false;
    }
    const int index = TemplateOf(object);
    if (index < 0) {
        *error = QStringLiteral("The editor cannot show this object.");
        return false;
    }
    // One object is active in place at a time.
    if (inPlace_)
        EndInPlace(true);
    // The frame stays local until both Create and Attach succeed. A failure destroys it on return
    // and leaves reply untouched, though a previous in-place session has by then already been told
    // to end.
    auto frame = std::make_unique<CPuzzleInPlaceFrame>(object.Document(), app_.Templates()[size_t(index)],
                                                       app_.AppCommands());
    int border = 0;
    if (!frame->Create(error) ||
        !frame->Attach(where.window, where.rect, where.frame, &border, error, where.time))
        return false;
    const int id = object.Id();
    // Queued because EndInPlace destroys the frame that emits this signal; a direct call would
    // delete the sender while its own code is still running.
    connect(
        frame.get(), &CPuzzleInPlaceFrame::EndRequested, this, [this] { EndInPlace(true); },
        Qt::QueuedConnection);
    // The id is captured by value, so the connection does not depend on the object reference
    // outliving this call.
    connect(frame.get(), &CPuzzleInPlaceFrame::ResizeRequested, this, [this, id](QRect rect) {
        if (listener_.resizeRequested)
            listener_.resizeRequested(id, rect);
    });
    inPlace_ = std::move(frame);
    inPlaceObject_ = id;
    reply.insert(QStringLiteral("menu"), inPlace_->Menu());
    reply.insert(QStringLiteral("border"), QJsonObject{{QStringLiteral("top"), border}});
    return true;
}

bool EmbedWindows::SetPosition(EmbedObject& object, const QRect& rect, QString* error) {
    if (!IsActive(object)) {
        *error = QStringLiteral("The object is not active in place.");
        return false;
    }
    inPlace_->SetObjectRect(rect);
    return true;
}

QJsonArray EmbedWindows::InPlaceMenu(EmbedObject& object) {
    return IsActive(object) ? inPlace_->Menu() : QJsonArray();
}

// In place, the frame decides through its command routing. Otherwise the document must both handle
// the id and report it enabled.
bool EmbedWindows::HasCommand(EmbedObject& object, int id) {
    if (IsActive(object))
        return inPlace_->RouteUpdate(id).enabled;
    CommandState state;
    return object.Document().OnUpdateCommand(id, state) && state.enabled;
}

void EmbedWindows::RunCommand(EmbedObject& object, int id) {
    if (IsActive(object))
        inPlace_->RouteCommand(id);
    else
        object.Document().OnCommand(id);
}

void EmbedWindows::Deactivate(EmbedObject& object) {
    if (IsActive(object))
        EndInPlace(true);
}

bool EmbedWindows::IsActive(const EmbedObject& object) const {
    return inPlace_ && inPlaceObject_ == object.Id();
}

bool EmbedWindows::IsBusy() const {
    return QApplication::activeModalWidget() != nullptr;
}

void EmbedWindows::EndInPlace(bool notify) {
    if (!inPlace_)
        return;
    // While a dialog is up this only schedules another try in 100 ms, and each try checks again.
    // endPending_ keeps repeated calls from starting more than one timer, so the notify value of
    // the first call is the one used. Callers cannot assume the frame is gone on return.
    if (IsBusy()) {
        // A dialog of the object may belong to its frame: the frame goes once the dialog has.
        if (!endPending_) {
            endPending_ = true;
            QTimer::singleShot(100, this, [this, notify] {
                endPending_ = false;
                EndInPlace(notify);
            });
        }
        return;
    }
    // Looked up before the reset, since InPlaceObject gives null once there is no frame. The
    // members are cleared before the listener runs, so it already sees IsActive as false for this
    // object.
    EmbedObject* object = InPlaceObject();
    inPlace_.reset();
    inPlaceObject_ = 0;
    if (notify && object && listener_.deactivated)
        listener_.deactivated(object->Id());
}

// No notification is sent for the in-place frame here, unlike Deactivate. A lent object's frames
// are then closed one by one.
void EmbedWindows::Release(EmbedObject& object) {
    if (IsActive(object))
        EndInPlace(false);
    if (object.IsLent()) {
        for (CMDIChildWnd* frame : app_.FramesOf(&object.Document()))
            frame->CloseQuietly();
    }
}

void EmbedWindows::ConnectionLost() {
    // The container's windows are going or gone: nothing of ours may stay in them.
    lost_ = true;
    EndInPlace(false);
    // Called directly because the document list may already be empty, in which case no later
    // change would trigger it. If documents are still open, Finished waits until the last one
    // closes.
    OnDocumentsChanged();
}

void EmbedWindows::OnDocumentsChanged() {
    if (!app_.Documents().empty())
        return;
    if (CMDIFrameWnd* main = app_.MainFrame())
        main->hide();
    if (lost_)
        Q_EMIT Finished();
}
