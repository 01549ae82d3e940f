#pragma once
// Toolbar resources as lists of command ids, 0 for a gap. 128 is the main window's, 4 the one
// shown on a container's frame while a document is active in place.
#include <vector>

std::vector<int> ToolbarResource(int id);
