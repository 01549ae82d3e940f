#pragma once
// The editor's resource ids. A menu, its accelerator table, the icon and the document strings of a
// document type share the type's id; the toolbar of the main frame has the frame's id and the
// toolbar shown in place that of the word search's in-place menu.
enum class ResourceId : int {
    WordSearchInPlace = 4,   // menu, keys and toolbar while a word search is active in a container
    WordSearchEmbedded = 5,  // menu and keys of a word search embedded and opened in a window here
    MainFrame = 128,         // main menu with no document, keys, toolbar, the program's icon
    WordSearch = 129,        // the word search type: menu, icon, document strings
    Crossword = 130,         // the crossword type: menu, icon, document strings
    CrosswordContext = 154,  // the crossword view's context menu
    WordSearchContext = 155, // the word search view's context menu
    CrosswordEmbedded = 156, // menu of a crossword embedded and opened in a window here
    CrosswordInPlace = 157,  // menu while a crossword is active in a container
};

// The number the framework's tables carry.
constexpr int Id(ResourceId id) {
    return static_cast<int>(id);
}
