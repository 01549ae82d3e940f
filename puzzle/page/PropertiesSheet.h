#pragma once
// The properties sheet and wizard behind RunProperties. Start-up calls InstallPropertiesSheet once;
// from then on every properties command and every new document with wizards on runs this sheet.
#include "page/CPageDocument.h"

#include <functional>
#include <memory>

class CPagablePropertySheet;
class QWidget;

// Installs RunPropertiesSheet as the program's properties runner.
void InstallPropertiesSheet();

// The LOCKED question, the sheet over copies of doc's values, and on acceptance the values handed
// back to doc and the page active at closing written to page. Returns whether it was accepted.
bool RunPropertiesSheet(CPageDocument& doc, bool wizard, int& page);

// The sheet for a document kind in either mode, its pages filled from values, at page 0.
std::unique_ptr<CPagablePropertySheet> BuildPropertiesSheet(CPageDocument::Kind kind, bool wizard,
                                                            const CPageDocument::SheetValues& values,
                                                            QWidget* parent = nullptr);

// How a built sheet is run: by default modally with exec(). Tests put in a step that drives the
// sheet and returns its result. Returns the previous step; an empty one restores exec().
using SheetExec = std::function<int(CPagablePropertySheet& sheet)>;
SheetExec SetSheetExec(SheetExec exec);
