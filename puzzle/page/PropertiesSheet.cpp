/*
 * Builds the sheet for a document kind, runs it and hands accepted values back to the document.
 * RunPropertiesSheet works on a copy of the values throughout, so a refused lock question or a
 * cancelled sheet changes neither the document nor the caller's page. The step that runs the sheet
 * is shared by the whole program and can be exchanged through SetSheetExec.
 */
#include "page/PropertiesSheet.h"

#include "page/CDifficultyPage.h"
#include "page/CPagablePropertySheet.h"
#include "page/CPageLayoutPage.h"
#include "page/CPuzzleColourDlg.h"
#include "page/CPuzzleFontDlg.h"
#include "page/CPuzzleNextDlg.h"
#include "page/CSizePage.h"
#include "page/CXWordFontDlg.h"
#include "page/CXWordNextDlg.h"
#include "page/RunProperties.h"

#include <QApplication>

namespace {
SheetExec& ExecStep() {
    static SheetExec exec;
    return exec;
}

int RunSheet(CPagablePropertySheet& sheet) {
    if (ExecStep())
        return ExecStep()(sheet);
    return sheet.exec();
}
} // namespace

void InstallPropertiesSheet() {
    SetPropertiesRunner(&RunPropertiesSheet);
}

SheetExec SetSheetExec(SheetExec exec) {
    // The moved-from function is in an unspecified state until the next line assigns it, so
    // nothing may run a sheet in between.
    SheetExec previous = std::move(ExecStep());
    ExecStep() = std::move(exec);
    return previous;
}

std::unique_ptr<CPagablePropertySheet> BuildPropertiesSheet(CPageDocument::Kind kind, bool wizard,
                                                            const CPageDocument::SheetValues& values,
                                                            QWidget* parent) {
    const bool wordSearch = kind == CPageDocument::Kind::WordSearch;
    QString caption;
    if (wordSearch)
        caption = wizard ? QObject::tr("Puzzle Wizard") : QObject::tr("Puzzle Properties");
    else
        caption = wizard ? QObject::tr("Crossword Wizard") : QObject::tr("Crossword Properties");

    auto sheet = std::make_unique<CPagablePropertySheet>(caption, wizard, parent);
    // The order of the AddPage calls sets the page numbers that a remembered start page refers to:
    // colours are page 3 for both kinds, while difficulty, page 4, exists only for a word search.
    sheet->AddPage(new CPageLayoutPage(kind, values));
    sheet->AddPage(new CSizePage(kind, values));
    if (wordSearch)
        sheet->AddPage(new CPuzzleFontDlg(values));
    else
        sheet->AddPage(new CXWordFontDlg(values));
    sheet->AddPage(new CPuzzleColourDlg(values));
    if (wordSearch)
        sheet->AddPage(new CDifficultyPage(values));
    if (wizard) {
        if (wordSearch)
            sheet->AddPage(new CPuzzleNextDlg);
        else
            sheet->AddPage(new CXWordNextDlg);
    }
    return sheet;
}

bool RunPropertiesSheet(CPageDocument& doc, bool wizard, int& page) {
    if (!doc.Page().PassLockTest())
        return false;
    CPageDocument::SheetValues values = doc.GetSheetValues();
    auto sheet = BuildPropertiesSheet(doc.DocKind(), wizard, values, QApplication::activeWindow());
    // The wizard ignores the incoming page and opens at 0, yet on acceptance it still overwrites
    // page below.
    sheet->SetStartPage(wizard ? 0 : page);
    if (RunSheet(*sheet) != QDialog::Accepted)
        return false;
    // values still holds the document's own settings here, so a field that StoreValues leaves
    // alone goes back as it was.
    sheet->StoreValues(values);
    page = sheet->LastActivePage();
    doc.ApplySheetValues(values);
    return true;
}
