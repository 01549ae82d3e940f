#pragma once
// The status-bar prompt and tool tip of each command (the string table entry "prompt\ntip").
#include <QString>

struct CommandStrings {
    QString prompt; // shown in the status bar while the item is under the mouse
    QString tip;    // tool tip of its toolbar button; may be empty
};

// Empty strings for a command without an entry.
CommandStrings CommandStringsFor(int id);
