#pragma once
// Taking a page out of a view: Copy (Ctrl+C, Ctrl+Insert) puts the page on the clipboard as an
// embedded object is copied, and dragging with the middle button offers the same data to whatever
// it is dropped on. The views' other mouse gestures all use the left and right buttons, so the
// middle one takes none of them.
#include "page/CPageOutput.h"

#include <vector>

class CView;
class QMimeData;

class PageTransfer {
public:
    // Copy (57634) for view. A view registers it with
    //   for (const auto& c : PageTransfer::Commands(*this)) AddCommand(c.id, c.handler, c.update);
    static std::vector<CPageOutput::Command> Commands(CView& view);
    // Lets the page of view be dragged out with the middle button.
    static void InstallDragSource(CView& view);
    // The data of a copy of view's page (owned by the caller); null for a view without a page.
    static QMimeData* PageData(CView& view);
};
