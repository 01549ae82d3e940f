/*
 * Describes word search documents through ids and factory callbacks, and registers a callback that
 * edits a document's own word buffers in a modal dialog.
 */
#include "wordsearch/WordSearchTemplate.h"

#include "framework/DialogRunner.h"
#include "res/DocumentStrings.h"
#include "res/ResourceIds.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/CPuzzleView.h"
#include "wordsearch/CWordListDlg.h"

#include <QApplication>

CDocTemplate WordSearchTemplate() {
    CDocTemplate t;
    t.resourceId = Id(ResourceId::WordSearch);
    t.embeddedMenuId = Id(ResourceId::WordSearchEmbedded);
    t.inPlaceMenuId = Id(ResourceId::WordSearchInPlace);
    // Looks the strings up by resourceId, so that must be set first.
    t.docStrings = DocumentStrings(t.resourceId);
    t.createDocument = [] { return new CPuzzleDoc; };
    t.createView = [](PrintableDocument* document, QWidget* parent) -> CView* {
        // Gives null for a document of another class, and then no view is made.
        auto* puzzle = qobject_cast<CPuzzleDoc*>(document);
        return puzzle ? new CPuzzleView(puzzle, parent) : nullptr;
    };
    return t;
}

void InstallWordListDialog() {
    SetWordListRunner([](CPuzzleDoc& doc, uint16_t& count) {
        CWordListDlg dialog(doc.WordStrings, doc.NoWords, QApplication::activeWindow());
        // The program's dialog runner: exec() in the windows, a driving step in tests.
        if (ExecDialog(dialog) != QDialog::Accepted)
            return false;
        // OK has already written the words into doc.WordStrings, so count must follow; otherwise
        // it stays untouched.
        count = dialog.WordCount();
        return true;
    });
}
