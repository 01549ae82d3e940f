#pragma once
// The editor's child window of one view of a page: the framework's child frame, sized for most of
// a page.
#include "framework/CMDIChildWnd.h"

class CChildFrame : public CMDIChildWnd {
    Q_OBJECT
public:
    CChildFrame(PrintableDocument* document, FrameHost& host, QWidget* parent = nullptr);

    // Room for most of a page, within the main window's area.
    QSize sizeHint() const override;
};
