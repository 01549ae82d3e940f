/*
 * Builds the shortcut table of a window from its id. Each helper returns one group of key and
 * command pairs, and AcceleratorTable puts a window's own keys first and then appends the groups
 * that suit it, so a key added to a helper reaches every table that uses the group. The result is
 * a fresh vector at each call and no state is kept between calls.
 */
#include "res/Accelerators.h"

#include "framework/CommandIds.h"
#include "res/ResourceIds.h"

namespace {
std::vector<Accelerator> EditKeys() {
    // Two chords lead to each command here, so moving a key group to another command means
    // changing both of its rows.
    return {{QKeySequence(Qt::CTRL | Qt::Key_Z), Cmd::EditUndo},
            {QKeySequence(Qt::ALT | Qt::Key_Backspace), Cmd::EditUndo},
            {QKeySequence(Qt::CTRL | Qt::Key_X), Cmd::EditCut},
            {QKeySequence(Qt::SHIFT | Qt::Key_Delete), Cmd::EditCut},
            {QKeySequence(Qt::CTRL | Qt::Key_C), Cmd::EditCopy},
            {QKeySequence(Qt::CTRL | Qt::Key_Insert), Cmd::EditCopy},
            {QKeySequence(Qt::CTRL | Qt::Key_V), Cmd::EditPaste},
            {QKeySequence(Qt::SHIFT | Qt::Key_Insert), Cmd::EditPaste},
            {QKeySequence(Qt::CTRL | Qt::Key_Y), Cmd::EditReapply},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), Cmd::EditReapply}};
}

// Closing a document and zooming its view, as desktop programs do. Ctrl+= is Ctrl++ without the
// Shift that "+" needs on many keyboards.
std::vector<Accelerator> CloseAndZoomKeys() {
    return {{QKeySequence(Qt::CTRL | Qt::Key_W), Cmd::FileClose},
            {QKeySequence(Qt::CTRL | Qt::Key_F4), Cmd::FileClose},
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), Cmd::ZoomIn},
            {QKeySequence(Qt::CTRL | Qt::Key_Equal), Cmd::ZoomIn},
            {QKeySequence(Qt::CTRL | Qt::Key_Minus), Cmd::ZoomOut},
            {QKeySequence(Qt::CTRL | Qt::Key_0), Cmd::ZoomActual}};
}

// The keys Linux desktop programs have for Exit, Help and Save As; saveAs is the command that
// saves under another name in this table's window.
std::vector<Accelerator> DesktopKeys(int saveAs) {
    return {{QKeySequence(Qt::CTRL | Qt::Key_Q), Cmd::AppExit},
            {QKeySequence(Qt::Key_F1), Cmd::HelpFinder},
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), saveAs}};
}

std::vector<Accelerator> PaneKeys() {
    return {{QKeySequence(Qt::Key_F6), Cmd::NextPane}, {QKeySequence(Qt::SHIFT | Qt::Key_F6), Cmd::PrevPane}};
}
} // namespace

std::vector<Accelerator> AcceleratorTable(int id) {
    std::vector<Accelerator> table;
    auto append = [&table](const std::vector<Accelerator>& more) {
        table.insert(table.end(), more.begin(), more.end());
    };
    switch (id) {
    case Id(ResourceId::MainFrame):
        // Assignment replaces the whole vector, so it has to come before the append calls.
        table = {{QKeySequence(Qt::CTRL | Qt::Key_N), Cmd::FileNew},
                 {QKeySequence(Qt::CTRL | Qt::Key_O), Cmd::FileOpen},
                 {QKeySequence(Qt::CTRL | Qt::Key_S), Cmd::FileSave},
                 {QKeySequence(Qt::CTRL | Qt::Key_P), Cmd::FilePrint}};
        append(EditKeys());
        append(PaneKeys());
        append(CloseAndZoomKeys());
        append(DesktopKeys(Cmd::FileSaveAs));
        break;
    case Id(ResourceId::WordSearchInPlace):
        // In place there are no file, pane or zoom keys: the table is Escape plus the ten edit
        // keys, eleven rows in all.
        table = {{QKeySequence(Qt::Key_Escape), Cmd::CancelEditSrvr}};
        append(EditKeys());
        break;
    case Id(ResourceId::WordSearchEmbedded):
        // The same 25 keys as in the main window, but Ctrl+S updates the container and
        // Ctrl+Shift+S saves a copy.
        table = {{QKeySequence(Qt::CTRL | Qt::Key_N), Cmd::FileNew},
                 {QKeySequence(Qt::CTRL | Qt::Key_O), Cmd::FileOpen},
                 {QKeySequence(Qt::CTRL | Qt::Key_S), Cmd::FileUpdate},
                 {QKeySequence(Qt::CTRL | Qt::Key_P), Cmd::FilePrint}};
        append(EditKeys());
        append(PaneKeys());
        append(CloseAndZoomKeys());
        append(DesktopKeys(Cmd::FileSaveCopyAs));
        break;
    default:
        break;
    }
    return table;
}
