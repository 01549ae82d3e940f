/*
 * Describes the crossword document type to the framework, with factories for its document and view
 * and an importer, and connects the list dialogs to their runners.
 */
#include "crossword/CrosswordTemplate.h"

#include "crossword/CCluesDlg.h"
#include "crossword/CLayoutDlg.h"
#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "crossword/CrosswordDialogs.h"
#include "exchange/ExchangeOutput.h"
#include "framework/DialogRunner.h"

#include <QApplication>

CDocTemplate CrosswordTemplate() {
    CDocTemplate t;
    t.resourceId = 130;
    t.embeddedMenuId = 156;
    t.inPlaceMenuId = 157;
    t.docStrings =
        QStringLiteral("CrossWord\nXWord\nCrossword\nCrosswords (*.xwd)\n.xwd\nBramblyCrossword\nBrambly "
                       "Crossword");
    t.createDocument = [] { return new CXWordDoc(); };
    // The casts here and in the importer rely on createDocument, which makes every document of
    // this template a CXWordDoc.
    t.createView = [](PrintableDocument* document, QWidget* parent) -> CView* {
        return new CXWordView(static_cast<CXWordDoc*>(document), parent);
    };
    // Crosswords of other programs open as new crosswords.
    t.importFilter = ExchangeOutput::OpenFilter();
    t.importExtensions = QStringList{QStringLiteral(".ipuz"), QStringLiteral(".puz")};
    t.importDocument = [](PrintableDocument& document, const QString& path) {
        return ExchangeOutput::Import(static_cast<CXWordDoc&>(document), path);
    };
    return t;
}

// Call this before the dialog commands are needed; until then no runner is set. Each run builds a
// fresh dialog on the document's own grid, with the window active at that moment as its parent.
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
