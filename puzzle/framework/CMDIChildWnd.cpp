#include "framework/CMDIChildWnd.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/FrameHost.h"
#include "framework/PrintableDocument.h"

#include <QCloseEvent>
#include <QMenu>
#include <QProxyStyle>

namespace {
// Keeps a maximised child in its own title bar inside the area. Otherwise Qt moves its buttons
// into the main window's menu bar and rewrites the main caption to "caption - [child]", then puts
// back, when the child is restored or closed, the caption it found, which may by then name another
// document. The main window's caption is always its own: the title and the active document.
class ChildFrameStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Workspace_FillSpaceOnMaximize)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

CMDIChildWnd::CMDIChildWnd(PrintableDocument* document, FrameHost& host, QWidget* parent)
    : QMdiSubWindow(parent), document_(document), host_(host) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* style = new ChildFrameStyle;
    style->setParent(this);
    setStyle(style);
    // The window menu of a child closes it with Ctrl+W and Ctrl+F4 of its own. Those keys belong to
    // the frame's accelerators (Close closes the document), and of two actions that match a key Qt
    // runs neither: the window menu shows the key it offers without keeping one.
    if (QMenu* menu = systemMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->shortcuts().isEmpty())
                continue;
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            action->setShortcuts({});
            action->setText(action->text() + QLatin1Char('\t') + key);
        }
    }
    if (document_->IsEmbedded()) {
        // The container holds an embedded document: saving it means updating the container, and a
        // file of it is only ever a copy (Ctrl+S is Update in the embedded keys).
        for (int id : {Cmd::FileUpdate, Cmd::FileSave})
            AddCommand(id, [this] { host_.UpdateClient(*document_); });
        for (int id : {Cmd::FileSaveCopyAs, Cmd::FileSaveAs})
            AddCommand(id, [this] { host_.SaveCopyAs(*document_); });
    } else {
        AddCommand(Cmd::FileSave, [this] { host_.SaveDocument(*document_); });
        AddCommand(Cmd::FileSaveAs, [this] { host_.SaveDocumentAs(*document_); });
    }
    // Closes the document, as closing its last window does, whichever window of it asks.
    AddCommand(Cmd::FileClose, [this] { host_.CloseDocument(*document_); });
}

CMDIChildWnd::~CMDIChildWnd() {
    if (!unregistered_)
        host_.FrameClosed(this);
}

void CMDIChildWnd::SetView(CView* view) {
    view_ = view;
    setWidget(view);
}

void CMDIChildWnd::CloseQuietly() {
    quiet_ = true;
    close();
}

void CMDIChildWnd::closeEvent(QCloseEvent* event) {
    if (!quiet_ && host_.FramesOf(document_).size() == 1 && !host_.SaveModified(*document_)) {
        event->ignore();
        return;
    }
    event->accept();
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && !unregistered_) {
        unregistered_ = true;
        host_.FrameClosed(this);
    }
}
