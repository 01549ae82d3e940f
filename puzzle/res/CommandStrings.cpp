/*
 * Holds the prompt and tool tip texts in one static map from command id to a single UTF-8 entry,
 * with a newline between the two parts. Split cuts an entry in two when it is asked for, so the
 * map stores only pointers to string literals. CommandStringsFor serves one command and
 * CommandStringTable converts the whole map in one pass; both read the same table, so a text is
 * changed in a single place.
 */
#include "res/CommandStrings.h"

#include "framework/CommandIds.h"

#include <map>

namespace {
// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. Keys must be unique: a std::map built from a list keeps one row for a repeated id
// and drops the others silently, so two constants with the same value would lose a text. A row
// without a newline, such as those of the recent files, has a prompt and no tip.
const std::map<int, const char*>& StringTable() {
    static const std::map<int, const char*> table{
        // The framework's commands
        {Cmd::FileNew, "Create a new document\nNew"},
        {Cmd::FileOpen, "Open an existing document\nOpen"},
        {Cmd::FileClose, "Close the active document\nClose"},
        {Cmd::FileSave, "Save the active document\nSave"},
        {Cmd::FileSaveAs, "Save the active document with a new name\nSave As"},
        {Cmd::FilePrintSetup, "Change the printer and printing options\nPrint Setup"},
        {Cmd::FilePrint, "Print the active document\nPrint"},
        {Cmd::FilePrintDirect, "Print the active document without asking\nPrint"},
        {Cmd::FilePrintPreview, "Display full pages\nPrint Preview"},
        {Cmd::FileUpdate, "Update the container to show any changes\nUpdate"},
        {Cmd::FileSaveCopyAs, "Save a copy of the active document with a new name\nSave Copy As"},
        {Cmd::FileMru1, "Open this document"},
        {Cmd::FileMru1 + 1, "Open this document"},
        {Cmd::FileMru1 + 2, "Open this document"},
        {Cmd::FileMru1 + 3, "Open this document"},
        {Cmd::AppExit, "Quit the program; asks to save changed documents\nExit"},
        {Cmd::AppAbout, "Display program information and version\nAbout"},
        {Cmd::HelpFinder, "List the help topics\nHelp Contents"},
        {Cmd::Help, "Display help for the current task\nHelp"},
        {Cmd::DefaultHelp, "Display the help contents\nHelp"},
        {Cmd::ContextHelp, "Display help for the button, menu or window clicked next\nHelp"},
        {Cmd::WindowNew, "Open another window for the active document\nNew Window"},
        {Cmd::WindowCascade, "Arrange the windows so that they overlap\nCascade Windows"},
        {Cmd::WindowTileHorz, "Arrange the windows side by side\nTile Windows"},
        {Cmd::WindowArrange, "Arrange the icons of minimised windows\nArrange Icons"},
        {Cmd::ViewToolbar, "Show or hide the toolbar\nToggle Toolbar"},
        {Cmd::ViewStatusBar, "Show or hide the status bar\nToggle Status Bar"},
        {Cmd::EditUndo, "Undo the last action\nUndo"},
        {Cmd::EditCut, "Cut the selection to the clipboard\nCut"},
        {Cmd::EditCopy, "Copy the selection to the clipboard\nCopy"},
        {Cmd::EditPaste, "Insert the clipboard contents\nPaste"},
        {Cmd::NextPane, "Switch to the next window pane\nNext Pane"},
        {Cmd::PrevPane, "Switch back to the previous window pane\nPrevious Pane"},
        // The program's own
        {Cmd::TipOfTheDay, "Displays a Tip of the Day."},
        {Cmd::WordList, "Edit the the puzzle contents\nEdit puzzle"},
        {Cmd::Redo, "Redo the puzzle\nRedo puzzle"},
        {Cmd::ShowAnswers, "Show or hide answers on screen/print\nShow/hide answers"},
        {Cmd::Properties, "Edit properties\nEdit properties"},
        {Cmd::Wizards, "Turn Wizards on or off/Enable Wizards"},
        {Cmd::ExportMetafile, "Export as windows metafile\nExport as windows metafile"},
        {Cmd::Layout, "Edit the puzzle layout\nEdit layout"},
        {Cmd::ShowClues, "Show or hide clues on screen/print\nShow/hide clues"},
        {Cmd::ShowGrid, "Show or hide grid on screen/print\nShow/hide grid"},
        {Cmd::PageLayoutProps, "Edit page layout\nEdit page layout"},
        {Cmd::FontProps, "Edit fonts\nEdit fonts"},
        {Cmd::FillBackground, "Fill the puzzle background\nFill background"},
        {Cmd::DifficultyProps, "Change puzzle difficulty level\nDifficulty level"},
        {Cmd::ExportBitmap, "Export as windows bitmap\nExport as windows bitmap"},
        {Cmd::ExportEnhMetafile, "Export as windows enhanced metafile\nExport as windows enhanced metafile"},
        {Cmd::ShowBorder, "Show or hide border on screen/print\nShow/hide border"},
        {Cmd::DesignMode, "Turn Irregular Shape Design Mode on or off\nToggle Design Mode"},
        {Cmd::LockLayout, "Lock the layout\nLock layout"},
        {Cmd::ExportPdf, "Export the page on a sheet of paper as a PDF document\nExport as PDF"},
        {Cmd::ExportAnswerKey,
         "Export the page and its answer key as a PDF document\nExport with answer key"},
        {Cmd::ExportSvg, "Export as an SVG picture\nExport as SVG"},
        {Cmd::ExportPng, "Export as a PNG picture\nExport as PNG"},
        {Cmd::ExportIpuz, "Export as an ipuz file for other puzzle programs\nExport as ipuz"},
        {Cmd::ExportPuz, "Export as an Across Lite crossword file\nExport as .puz"},
        {Cmd::ExportWebPage, "Export as a web page to solve in a browser\nExport as a web page"},
        {Cmd::ExportWebPageNoAnswers,
         "Export as a web page to fill in, without the answers\nExport as a web page without answers"},
        {Cmd::EditReapply, "Make again the change that Undo took back\nReapply"},
        {Cmd::ZoomIn, "Show the page larger\nZoom In"},
        {Cmd::ZoomOut, "Show the page smaller\nZoom Out"},
        {Cmd::ZoomActual, "Show the page at its actual size\nActual Size"},
    };
    return table;
}
} // namespace

namespace {
// Cuts at the first newline; a later one would stay in the tip. For "Edit fonts\nEdit fonts" the
// newline is at index 10, so left(10) gives the prompt and mid(11) the tip, with the newline
// itself in neither.
CommandStrings Split(const char* entry) {
    const QString text = QString::fromUtf8(entry);
    const qsizetype nl = text.indexOf(QLatin1Char('\n'));
    // indexOf gives -1 when there is no newline: the whole entry is then the prompt and the tip
    // stays empty.
    if (nl < 0)
        return {text, {}};
    return {text.left(nl), text.mid(nl + 1)};
}
} // namespace

CommandStrings CommandStringsFor(int id) {
    const auto& table = StringTable();
    auto it = table.find(id);
    // An unknown id is an ordinary case, answered with two empty strings, so callers need no check
    // beforehand.
    if (it == table.end())
        return {};
    return Split(it->second);
}

// Converts each row and returns the map by value, so the caller owns it and later changes to it do
// not reach the static table. The work is repeated at each call; for a single command
// CommandStringsFor is the cheaper way.
std::map<int, CommandStrings> CommandStringTable() {
    std::map<int, CommandStrings> strings;
    for (const auto& [id, entry] : StringTable())
        strings.emplace(id, Split(entry));
    return strings;
}
