/*
 * A document's child window, which sends save and close commands to the application. Closing may
 * ask about saving first, and an accepted close reports the frame to the application once; the
 * destructor reports it if no close did.
 */
#include "framework/CChildFrame.h"

#include "framework/CView.h"
#include "framework/CWinApp.h"
#include "framework/CommandIds.h"
#include "framework/PrintableDocument.h"

#include <QCloseEvent>
#include <QMdiArea>

CChildFrame::CChildFrame(PrintableDocument* document, QWidget* parent)
    : QMdiSubWindow(parent), document_(document) {
    setAttribute(Qt::WA_DeleteOnClose);
    AddCommand(Cmd::FileSave, [this] { CWinApp::Instance()->SaveDocument(*document_); });
    AddCommand(Cmd::FileSaveAs, [this] { CWinApp::Instance()->SaveDocumentAs(*document_); });
    AddCommand(Cmd::FileClose, [this] { close(); });
}

CChildFrame::~CChildFrame() {
    if (!unregistered_ && CWinApp::Instance())
        CWinApp::Instance()->FrameClosed(this);
}

void CChildFrame::SetView(CView* view) {
    view_ = view;
    setWidget(view);
}

QSize CChildFrame::sizeHint() const {
    QSize size(780, 680);
    // In an area of 1000 by 700 the limit is 900 by 630, giving 780 by 630.
    if (QMdiArea* area = mdiArea())
        size = size.boundedTo(area->viewport()->size() * 9 / 10);
    return size.expandedTo(QSize(320, 240));
}

void CChildFrame::CloseQuietly() {
    quiet_ = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    CWinApp* app = CWinApp::Instance();
    // Other frames still open keep the document alive, so only its last one asks. A false answer
    // from SaveModified keeps the window open.
    if (!quiet_ && app && app->FramesOf(document_).size() == 1 && !app->SaveModified(*document_)) {
        event->ignore();
        return;
    }
    event->accept();
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted() && !unregistered_) {
        unregistered_ = true;
        if (app)
            app->FrameClosed(this);
    }
}
