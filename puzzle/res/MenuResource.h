#pragma once
// The editor's menus as tables: the main menus (128 no document, 129 word search, 130 crossword),
// the menus used while embedded (5 and 156 in a window of their own, 4 and 157 in place) and the
// context menus (154 crossword, 155 word search). Texts carry "&" access keys and, after "\t", the
// shortcut text shown beside the item.
#include "framework/MenuItem.h"

#include <vector>

// The top-level items of menu resource id; nullptr for an id the program does not have. Context menus
// 154 and 155 are lists of popups: 155 holds "None", "Margins", "Title", "Clues", "Puzzle" (popup
// 1 unused by the word search view); 154 holds "None", "Title", "Clues", "Puzzle".
const std::vector<MenuItem>* MenuResource(int id);
