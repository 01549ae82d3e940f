/*
 * Describes the crossword document type to the framework through a template of ids, strings and
 * factory functions, and installs the runners that open its two list dialogs on a document's grid.
 */
#include "crossword/CrosswordTemplate.h"

#include "crossword/CCluesDlg.h"
#include "crossword/CLayoutDlg.h"
#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "crossword/CrosswordDialogs.h"
#include "framework/DialogRunner.h"
#include "res/DocumentStrings.h"
#include "res/ResourceIds.h"

#include <QApplication>

CDocTemplate CrosswordTemplate() {
    CDocTemplate t;
    t.resourceId = Id(ResourceId::Crossword);
    t.embeddedMenuId = Id(ResourceId::CrosswordEmbedded);
    t.inPlaceMenuId = Id(ResourceId::CrosswordInPlace);
    // Looked up by resourceId, which must therefore be set first.
    t.docStrings = DocumentStrings(t.resourceId);
    t.createDocument = [] { return new CXWordDoc(); };
    // The cast is unchecked: this must be given a document made by createDocument.
    t.createView = [](PrintableDocument* document, QWidget* parent) -> CView* {
        return new CXWordView(static_cast<CXWordDoc*>(document), parent);
    };
    return t;
}

void InstallCrosswordDialogs() {
    CrosswordDialogs::SetClueListRunner([](CXWordDoc& doc) {
        // The parent is looked up on each run, so the dialog belongs to whichever window is active
        // then.
        CCluesDlg dlg(doc.Grid(), QApplication::activeWindow());
        ExecDialog(dlg);
    });
    CrosswordDialogs::SetLayoutRunner([](CXWordDoc& doc) {
        CLayoutDlg dlg(doc.Grid(), QApplication::activeWindow());
        ExecDialog(dlg);
    });
}
