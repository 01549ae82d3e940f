/*
 * Passes construction on to CMDIChildWnd and suggests a size for the window.
 */
#include "app/CChildFrame.h"

#include <QMdiArea>

CChildFrame::CChildFrame(PrintableDocument* document, FrameHost& host, QWidget* parent)
    : CMDIChildWnd(document, host, parent) {}

QSize CChildFrame::sizeHint() const {
    QSize size(780, 680);
    // An 800 by 600 area limits the hint to 720 by 540; a 300 by 200 one gives 270 by 180, which
    // the minimum below raises to 320 by 240.
    if (QMdiArea* area = mdiArea())
        size = size.boundedTo(area->viewport()->size() * 9 / 10);
    return size.expandedTo(QSize(320, 240));
}
