#pragma once
// The seven document strings of each document type ("window title\nbase name\nnew-list name\n
// filter\nextension\ntype id\ntype name"): 129 word search, 130 crossword.
#include <QString>

QString DocumentStrings(int resourceId);
