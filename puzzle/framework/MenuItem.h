#pragma once
// One item of a menu table as the frames build their menus from it: a command, a separator, a popup
// with items of its own, or the place where the recent files are listed. Texts carry "&" access keys
// and, after "\t", the shortcut text shown beside the item.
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
