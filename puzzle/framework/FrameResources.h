#pragma once
// What a frame window is built from, given to it by the program: its caption and icon, its menu
// tables, accelerator keys, toolbar buttons with their pictures, the status-bar prompt and tool tip
// of each command, and the icon of each document type. The frames know no program of their own.
#include "framework/MenuItem.h"

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QString>
#include <map>
#include <vector>

struct Accelerator {
    QKeySequence key;
    int id;
};

// The status-bar prompt and tool tip of a command (the string table entry "prompt\ntip").
struct CommandStrings {
    QString prompt; // shown in the status bar while the item is under the mouse
    QString tip;    // tool tip of its toolbar button; may be empty
};

// A toolbar button: its command and picture; id 0 is a gap.
struct ToolbarItem {
    int id = 0;
    QPixmap picture;
};

struct FrameResources {
    QString title; // the caption, before the active document's name
    QIcon icon;
    // The menu bar shown while no document is active (a key of menus); a document shows the menu
    // of its type's resource id when menus holds one.
    int menuId = 0;
    // Menu tables by resource id: menu bars, and context menus (lists of popups) for the views.
    std::map<int, std::vector<MenuItem>> menus;
    std::vector<Accelerator> accelerators;
    std::vector<ToolbarItem> toolbar;
    std::map<int, CommandStrings> commandStrings;
    // The icon of each document type's windows, by resource id.
    std::map<int, QIcon> documentIcons;

    const std::vector<MenuItem>* Menu(int id) const {
        const auto it = menus.find(id);
        return it == menus.end() ? nullptr : &it->second;
    }
    // Empty strings for a command without an entry.
    CommandStrings StringsFor(int id) const {
        const auto it = commandStrings.find(id);
        return it == commandStrings.end() ? CommandStrings{} : it->second;
    }
};
