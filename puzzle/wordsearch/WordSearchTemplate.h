#pragma once
// The word search document type as the application registers it (resource 129, the first of the
// two types), and the start-up step that gives word search documents their word list dialog.
#include "framework/CDocTemplate.h"

CDocTemplate WordSearchTemplate();

// Installs the "Edit Word List" dialog behind the Word List command of every word search document.
// Start-up calls it once; without it (headless use) the command is disabled.
void InstallWordListDialog();
