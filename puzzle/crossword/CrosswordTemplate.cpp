#include "crossword/CrosswordTemplate.h"

#include "crossword/CCluesDlg.h"
#include "crossword/CLayoutDlg.h"
#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "crossword/CrosswordDialogs.h"
#include "framework/DialogRunner.h"

#include <QApplication>

CDocTemplate CrosswordTemplate() {
    CDocTemplate t;
    t.resourceId = 130;
    t.docStrings =
        QStringLiteral("CrossWord\nXWord\nCrossword\nCrosswords (*.xwd)\n.xwd\nBramblyCrossword\nBrambly "
                       "Crossword");
    t.createDocument = [] { return new CXWordDoc(); };
    t.createView = [](PrintableDocument* document, QWidget* parent) -> CView* {
        return new CXWordView(static_cast<CXWordDoc*>(document), parent);
    };
    return t;
}

void InstallCrosswordDialogs() {
    CrosswordDialogs::SetClueListRunner([](CXWordDoc& doc) {
        CCluesDlg dlg(doc.Grid(), QApplication::activeWindow());
        ExecDialog(dlg);
    });
    CrosswordDialogs::SetLayoutRunner([](CXWordDoc& doc) {
        CLayoutDlg dlg(doc.Grid(), QApplication::activeWindow());
        ExecDialog(dlg);
    });
}
