/*
 * Builds the menus as trees of MenuItem values, from small functions that each return one popup or
 * item list. The flags embedded and crossword choose the variants, so that the windows share most
 * of their code. MenuTable calls the builders once, on first use, and keeps the finished trees by
 * resource id; MenuResource hands out pointers into that table. A shortcut named in an item's text
 * is just a label: the key itself must stand in the accelerator table too.
 */
#include "res/MenuResource.h"

#include "exchange/ExchangeFiles.h"
#include "framework/CommandIds.h"
#include "res/ResourceIds.h"

#include <map>

namespace {
using Items = std::vector<MenuItem>;
using M = MenuItem;

Items HelpPopupItems() {
    return {M::Command("&Contents", Cmd::HelpFinder), M::Separator(),
            M::Command("&About Ravelwick...", Cmd::AppAbout), M::Separator(),
            M::Command("&Wizards", Cmd::Wizards)};
}

MenuItem HelpPopup() {
    return M::Popup("&Help", HelpPopupItems());
}

MenuItem WindowPopup() {
    return M::Popup("&Window",
                    {M::Command("&New Window", Cmd::WindowNew), M::Command("&Cascade", Cmd::WindowCascade),
                     M::Command("&Tile", Cmd::WindowTileHorz),
                     M::Command("&Arrange Icons", Cmd::WindowArrange)});
}

// The File menu of a window with a document. embedded exchanges the two save commands for those
// that serve a container, and crossword picks the exchange formats offered under Export; the rest
// is the same for all four combinations.
MenuItem DocumentFilePopup(bool embedded, bool crossword) {
    Items items{M::Command("&New\tCtrl+N", Cmd::FileNew), M::Command("&Open...\tCtrl+O", Cmd::FileOpen),
                M::Command("&Close\tCtrl+W", Cmd::FileClose)};
    // Ctrl+S is shown in both branches, for Update here and for Save below, as the accelerator
    // tables have it.
    if (embedded) {
        items.push_back(M::Command("&Update\tCtrl+S", Cmd::FileUpdate));
        items.push_back(M::Command("Save Copy &As...", Cmd::FileSaveCopyAs));
    } else {
        items.push_back(M::Command("&Save\tCtrl+S", Cmd::FileSave));
        items.push_back(M::Command("Save &As...", Cmd::FileSaveAs));
    }
    items.push_back(M::Separator());
    // The list ends in a separator because the exchange formats are added after it in the loop
    // below.
    Items exports{M::Command("Windows &Metafile...", Cmd::ExportMetafile),
                  M::Command("Windows &Bitmap...", Cmd::ExportBitmap),
                  M::Command("Windows &Enhanced Metafile...", Cmd::ExportEnhMetafile),
                  M::Separator(),
                  M::Command("P&DF...", Cmd::ExportPdf),
                  M::Command("PDF with Answer &Key...", Cmd::ExportAnswerKey),
                  M::Command("&SVG Picture...", Cmd::ExportSvg),
                  M::Command("P&NG Picture...", Cmd::ExportPng),
                  M::Separator()};
    // The files of other puzzle programs that hold this kind of puzzle.
    const auto kind = crossword ? CPageDocument::Kind::Crossword : CPageDocument::Kind::WordSearch;
    // Items come in the order of kFormats, with text and command taken from the format's own
    // description, so a format added there appears here without a change to this function,
    // provided Holds accepts it for the puzzle kind.
    for (const ExchangeFiles::Format format : ExchangeFiles::kFormats) {
        if (ExchangeFiles::Holds(format, kind)) {
            const ExchangeFiles::Description d = ExchangeFiles::Describe(format);
            exports.push_back(M::Command(d.menuText, d.command));
        }
    }
    exports.push_back(M::Separator());
    exports.push_back(M::Command("&Web Page (.html)...", Cmd::ExportWebPage));
    exports.push_back(M::Command("Web Page without &Answers (.html)...", Cmd::ExportWebPageNoAnswers));
    // The list is moved into the popup, so exports must not be used after this line.
    items.push_back(M::Popup("&Export", std::move(exports)));
    items.push_back(M::Separator());
    items.push_back(M::Command("&Print...\tCtrl+P", Cmd::FilePrint));
    items.push_back(M::Command("P&rint Setup...", Cmd::FilePrintSetup));
    items.push_back(M::Command("Print Pre&view", Cmd::FilePrintPreview));
    items.push_back(M::Separator());
    items.push_back(M::RecentFiles());
    items.push_back(M::Separator());
    items.push_back(M::Command("E&xit", Cmd::AppExit));
    return M::Popup("&File", std::move(items));
}

// Undo and Reapply, then Copy and Paste, head every Edit menu of a document.
void AddUndoItems(Items& items) {
    // Inserting at the front puts these six rows, the last one a separator, before what the caller
    // has built. The word search list of six rows thus becomes twelve, with Properties right after
    // the separator.
    items.insert(items.begin(), {M::Command("&Undo\tCtrl+Z", Cmd::EditUndo),
                                 M::Command("Re&apply\tCtrl+Y", Cmd::EditReapply), M::Separator(),
                                 M::Command("C&opy\tCtrl+C", Cmd::EditCopy),
                                 M::Command("Pas&te\tCtrl+V", Cmd::EditPaste), M::Separator()});
}

Items WordSearchEditItems() {
    Items items{M::Command("&Properties...", Cmd::Properties),
                M::Command("&Word List...", Cmd::WordList),
                M::Separator(),
                M::Command("&Design Mode", Cmd::DesignMode),
                M::Separator(),
                M::Command("Loc&k Layout", Cmd::LockLayout)};
    AddUndoItems(items);
    return items;
}

Items CrosswordEditItems() {
    // The clue list opens through the same WordList command as the word list of a word search;
    // only the text differs. Layout is offered for crosswords alone.
    Items items{M::Command("&Properties...", Cmd::Properties), M::Command("&Clue List...", Cmd::WordList),
                M::Command("&Layout...", Cmd::Layout),         M::Separator(),
                M::Command("&Design Mode", Cmd::DesignMode),   M::Separator(),
                M::Command("Loc&k Layout", Cmd::LockLayout)};
    AddUndoItems(items);
    return items;
}

// border adds the Show Border row, which only the word search menus have. The list is returned by
// value, so each caller can append the rows to a menu of its own.
Items ShowItems(bool border) {
    Items items{M::Command("Show &Answers", Cmd::ShowAnswers), M::Command("Show &Clues", Cmd::ShowClues),
                M::Command("Show &Grid", Cmd::ShowGrid)};
    if (border)
        items.push_back(M::Command("Show &Border", Cmd::ShowBorder));
    return items;
}

// wordSearch serves only as the border flag of ShowItems; the other rows are the same for both
// puzzle kinds.
MenuItem DocumentViewPopup(bool wordSearch) {
    Items items{M::Command("&Toolbar", Cmd::ViewToolbar), M::Command("&Status Bar", Cmd::ViewStatusBar),
                M::Separator()};
    for (auto& item : ShowItems(wordSearch))
        items.push_back(item);
    items.push_back(M::Separator());
    items.push_back(M::Command("Zoom &In\tCtrl++", Cmd::ZoomIn));
    items.push_back(M::Command("Zoom &Out\tCtrl+-", Cmd::ZoomOut));
    items.push_back(M::Command("Actual Si&ze\tCtrl+0", Cmd::ZoomActual));
    return M::Popup("&View", std::move(items));
}

// Redo stands in the bar itself as a command without a popup, between View and Window, so code
// that walks the top level must not expect each entry to have children.
Items WordSearchMenu(bool embedded) {
    return {DocumentFilePopup(embedded, false),
            M::Popup("&Edit", WordSearchEditItems()),
            DocumentViewPopup(true),
            M::Command("&Redo", Cmd::Redo),
            WindowPopup(),
            HelpPopup()};
}

Items CrosswordMenu(bool embedded) {
    return {DocumentFilePopup(embedded, true), M::Popup("&Edit", CrosswordEditItems()),
            DocumentViewPopup(false), WindowPopup(), HelpPopup()};
}

// The menu for a window without a document, so Close, Save, Print and Export are absent.
Items MainMenu() {
    return {M::Popup("&File",
                     {M::Command("&New\tCtrl+N", Cmd::FileNew), M::Command("&Open...\tCtrl+O", Cmd::FileOpen),
                      M::Separator(), M::Command("P&rint Setup...", Cmd::FilePrintSetup), M::Separator(),
                      M::RecentFiles(), M::Separator(), M::Command("E&xit", Cmd::AppExit)}),
            M::Popup("&View", {M::Command("&Toolbar", Cmd::ViewToolbar),
                               M::Command("&Status Bar", Cmd::ViewStatusBar)}),
            HelpPopup()};
}

// In place the container's own groups go where the two separators stand.
Items WordSearchInPlaceMenu() {
    Items view{M::Command("&Toolbar", Cmd::ViewToolbar), M::Separator()};
    for (auto& item : ShowItems(true))
        view.push_back(item);
    return {M::Popup("&Edit", WordSearchEditItems()),
            M::Popup("&View", std::move(view)),
            M::Command("&Redo", Cmd::Redo),
            M::Separator(),
            M::Separator(),
            HelpPopup()};
}

Items CrosswordInPlaceMenu() {
    Items view{M::Command("&Toolbar", Cmd::ViewToolbar), M::Command("&Status Bar", Cmd::ViewStatusBar),
               M::Separator()};
    for (auto& item : ShowItems(false))
        view.push_back(item);
    return {M::Popup("&Edit", CrosswordEditItems()), M::Popup("&View", std::move(view)), M::Separator(),
            M::Separator(), HelpPopup()};
}

// The first popup of both context menus, so an edit here changes both.
MenuItem NonePopup() {
    return M::Popup("None",
                    {M::Command("&Save\tCtrl+S", Cmd::FileSave), M::Command("Save &As...", Cmd::FileSaveAs),
                     M::Separator(), M::Command("&Print...\tCtrl+P", Cmd::FilePrint), M::Separator(),
                     M::Command("P&roperties...", Cmd::Properties)});
}

// Also shared by both context menus, but at different places: index 2 for the word search, after
// Margins, and index 1 for the crossword.
MenuItem TitlePopup() {
    return M::Popup("Title", {M::Command("&Title Text...", Cmd::PageLayoutProps),
                              M::Command("Title &Font...", Cmd::FontProps), M::Separator(),
                              M::Command("P&roperties...", Cmd::Properties)});
}

Items WordSearchContextMenu() {
    return {
        NonePopup(),
        // Not shown by the view; kept so that the popup indices match the regions.
        M::Popup("Margins", {M::Command("&Margins...", Cmd::PageLayoutProps), M::Separator(),
                             M::Command("P&roperties...", Cmd::Properties)}),
        TitlePopup(),
        M::Popup("Clues",
                 {M::Command("Word &List...", Cmd::WordList), M::Command("Puzzle &Font...", Cmd::FontProps),
                  M::Separator(), M::Command("Show &Clues", Cmd::ShowClues), M::Separator(),
                  M::Command("P&roperties...", Cmd::Properties)}),
        M::Popup("Puzzle",
                 {M::Command("Word L&ist...", Cmd::WordList), M::Command("Puzzle &Size...", Cmd::SizeProps),
                  M::Command("&Difficulty..", Cmd::DifficultyProps),
                  M::Command("Puzzle &Font...", Cmd::FontProps), M::Separator(),
                  M::Command("Loc&k Layout", Cmd::LockLayout), M::Separator(),
                  M::Command("Show &Answers", Cmd::ShowAnswers), M::Command("Show &Clues", Cmd::ShowClues),
                  M::Command("Show &Grid", Cmd::ShowGrid), M::Command("Show &Border", Cmd::ShowBorder),
                  M::Separator(), M::Command("&Design Mode", Cmd::DesignMode), M::Separator(),
                  M::Command("P&roperties...", Cmd::Properties)})};
}

// Has no Margins popup, so Title, Clues and Puzzle have the indices 1, 2 and 3, one lower than in
// the word search menu. Rows can be added inside a popup freely, but a popup added or moved here
// shifts the indices of those after it.
Items CrosswordContextMenu() {
    return {NonePopup(), TitlePopup(),
            M::Popup("Clues",
                     {M::Command("Clue &List...", Cmd::WordList), M::Command("Clue &Font...", Cmd::FontProps),
                      M::Separator(), M::Command("Show &Clues", Cmd::ShowClues), M::Separator(),
                      M::Command("P&roperties...", Cmd::Properties)}),
            M::Popup("Puzzle",
                     {M::Command("&Layout...", Cmd::Layout), M::Command("Clue L&ist...", Cmd::WordList),
                      M::Command("Puzzle &Size...", Cmd::SizeProps),
                      M::Command("Puzzle &Font...", Cmd::FontProps), M::Separator(),
                      M::Command("Loc&k Layout", Cmd::LockLayout), M::Separator(),
                      M::Command("Fill &Background", Cmd::FillBackground), M::Separator(),
                      M::Command("Show &Answers", Cmd::ShowAnswers),
                      M::Command("Show &Clues", Cmd::ShowClues), M::Command("Show &Grid", Cmd::ShowGrid),
                      M::Separator(), M::Command("&Design Mode", Cmd::DesignMode), M::Separator(),
                      M::Command("P&roperties...", Cmd::Properties)})};
}

// All nine menus are built on the first call and kept until the program ends. The table must stay
// static and unchanged, since MenuResource gives out the addresses of its lists. An id repeated in
// the list would silently lose one of its menus.
const std::map<int, Items>& MenuTable() {
    static const std::map<int, Items> table{
        {Id(ResourceId::MainFrame), MainMenu()},
        {Id(ResourceId::WordSearch), WordSearchMenu(false)},
        {Id(ResourceId::Crossword), CrosswordMenu(false)},
        {Id(ResourceId::WordSearchEmbedded), WordSearchMenu(true)},
        {Id(ResourceId::CrosswordEmbedded), CrosswordMenu(true)},
        {Id(ResourceId::WordSearchInPlace), WordSearchInPlaceMenu()},
        {Id(ResourceId::CrosswordInPlace), CrosswordInPlaceMenu()},
        {Id(ResourceId::CrosswordContext), CrosswordContextMenu()},
        {Id(ResourceId::WordSearchContext), WordSearchContextMenu()},
    };
    return table;
}
} // namespace

const std::vector<MenuItem>* MenuResource(int id) {
    const auto& table = MenuTable();
    auto it = table.find(id);
    // The pointer belongs to the table: it stays valid until the program ends and must not be
    // deleted. Callers have to test for nullptr before use.
    return it == table.end() ? nullptr : &it->second;
}
