#pragma once
// The main window's commands, reachable from the menus and (most of them) from the toolbar.
enum class Command {
    Words,
    Build,
    New,
    Descriptions,
    Title,
    Print,
    SaveAs,
    Open,
    Preview,
    Settings,
    Sound,
    Help,
    About,
    Quit,
    Arrange, // the Crossword menu only
};

// Where a command came from: the toolbar runs the press effect (and its click) first, a menu entry
// does not; Save As and Help also differ by origin.
enum class CommandOrigin { Menu, Toolbar };
