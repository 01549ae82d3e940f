#pragma once
// The editor's menus as tables: the main menus (128 no document, 129 word search, 130 crossword),
// the menus used while embedded (5 and 156 in a window of their own, 4 and 157 in place) and the
// context menus (154 crossword, 155 word search). Texts carry "&" access keys and, after "\t", the
// shortcut text shown beside the item.
#include <QString>
#include <vector>

struct MenuItem {
    enum class Kind { Command, Separator, Popup, RecentFiles };
    Kind kind = Kind::Command;
    QString text;
    int id = 0;
    std::vector<MenuItem> items; // the popup's items

    static MenuItem Command(const char* text, int id) {
        return {Kind::Command, QString::fromUtf8(text), id, {}};
    }
    static MenuItem Separator() { return {Kind::Separator, {}, 0, {}}; }
    static MenuItem Popup(const char* text, std::vector<MenuItem> items) {
        return {Kind::Popup, QString::fromUtf8(text), 0, std::move(items)};
    }
    // Where the framework lists the recent files.
    static MenuItem RecentFiles() { return {Kind::RecentFiles, {}, 0, {}}; }

    // The text without the shortcut part, and the shortcut part ("Ctrl+N") alone.
    QString Label() const { return text.section(QLatin1Char('\t'), 0, 0); }
    QString ShortcutText() const { return text.section(QLatin1Char('\t'), 1); }
};

// The top-level items of menu resource id; nullptr for an id the program does not have. Context menus
// 154 and 155 are lists of popups: 155 holds "None", "Margins", "Title", "Clues", "Puzzle" (popup
// 1 unused by the word search view); 154 holds "None", "Title", "Clues", "Puzzle".
const std::vector<MenuItem>* MenuResource(int id);
