/*
 * Turns a built GeneratorState into printable pages. Layout runs the print preview and returns the
 * document it recorded; Sheets and Picture wrap pages of such a document in paint callbacks that
 * replay them through PagePlayer when called.
 */
#include "GeneratorPages.h"

#include "core/GeneratorState.h"
#include "print/PagePlayer.h"
#include "print/PrintControl.h"
#include "print/PrintLayout.h"

#include <QPainter>
#include <cmath>

namespace GeneratorPages {

PrintDocument Layout(GeneratorState& state, bool withSolution) {
    state.DeriveLayoutValues();
    // Stays set in state after the call, so SheetSet, which lays out the solution last, leaves it
    // at 1.
    state.WithSolution = withSolution ? 1 : 0;
    state.PreviewMode = 1;
    PrintControl control(state.Host());
    PrintLayout layout(state, control);
    layout.PreviewPuzzle();
    return control.Document();
}

std::vector<PageExport::Sheet> Sheets(const PrintDocument& pages) {
    std::vector<PageExport::Sheet> sheets;
    for (int n = 1; n <= pages.PageCount(); ++n) {
        // Copied into the callback, since SheetSet passes a temporary document that is gone before
        // the sheet is painted.
        const PrintDocument::Page page = pages.PageAt(n);
        sheets.push_back({[page](QPainter& painter, QPaintDevice&, QSize printable, int, int) {
                              PagePlayer::Play(painter, page, PagePlayer::TargetOnPaper(QSizeF(printable)));
                          },
                          {}});
    }
    return sheets;
}

PageExport::SheetSet SheetSet(GeneratorState& state) {
    PageExport::SheetSet set;
    set.puzzle = Sheets(Layout(state, false));
    set.key = Sheets(Layout(state, true));
    return set;
}

PageExport::Picture Picture(const PrintDocument& pages, int n, int dpi) {
    PageExport::Picture picture;
    picture.dpi = dpi;
    // Page lengths are in 1/1440 inch: at 96 dpi, 1440 units become 96 dots.
    const double dots = dpi / 1440.0;
    picture.size = QSize(int(std::lround(PrintDocument::PageWidth * dots)),
                         int(std::lround(PrintDocument::PageHeight * dots)));
    const PrintDocument::Page page = pages.PageAt(n);
    const QRectF target(QPointF(0, 0), QSizeF(picture.size));
    picture.paint = [page, target](QPainter& painter) { PagePlayer::Play(painter, page, target); };
    return picture;
}

} // namespace GeneratorPages
