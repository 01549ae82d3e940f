#include "framework/CMDIChildWnd.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/FrameHost.h"
#include "framework/PrintableDocument.h"

#include <QCloseEvent>

CMDIChildWnd::CMDIChildWnd(PrintableDocument* document, FrameHost& host, QWidget* parent)
    : QMdiSubWindow(parent), document_(document), host_(host) {
    setAttribute(Qt::WA_DeleteOnClose);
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
    AddCommand(Cmd::FileClose, [this] { close(); });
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
