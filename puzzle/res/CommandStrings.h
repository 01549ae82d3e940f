#pragma once
// The status-bar prompt and tool tip of each command (the string table entry "prompt\ntip").
#include "framework/FrameResources.h"

#include <map>

// Empty strings for a command without an entry.
CommandStrings CommandStringsFor(int id);
// Every command's entry, for the frames.
std::map<int, CommandStrings> CommandStringTable();
