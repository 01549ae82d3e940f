#pragma once
// The crossword document type: resource 130, its document strings, and how to make its document and
// view. InstallCrosswordDialogs gives the document its Clues and Layout dialogs; start-up calls it
// once the application object exists.
#include "framework/CDocTemplate.h"

CDocTemplate CrosswordTemplate();
void InstallCrosswordDialogs();
