#include "res/Accelerators.h"

#include "framework/CommandIds.h"

namespace {
std::vector<Accelerator> EditKeys() {
    return {{QKeySequence(Qt::CTRL | Qt::Key_Z), Cmd::EditUndo},
            {QKeySequence(Qt::ALT | Qt::Key_Backspace), Cmd::EditUndo},
            {QKeySequence(Qt::CTRL | Qt::Key_X), Cmd::EditCut},
            {QKeySequence(Qt::SHIFT | Qt::Key_Delete), Cmd::EditCut},
            {QKeySequence(Qt::CTRL | Qt::Key_C), Cmd::EditCopy},
            {QKeySequence(Qt::CTRL | Qt::Key_Insert), Cmd::EditCopy},
            {QKeySequence(Qt::CTRL | Qt::Key_V), Cmd::EditPaste},
            {QKeySequence(Qt::SHIFT | Qt::Key_Insert), Cmd::EditPaste}};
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
    case 128:
        table = {{QKeySequence(Qt::CTRL | Qt::Key_N), Cmd::FileNew},
                 {QKeySequence(Qt::CTRL | Qt::Key_O), Cmd::FileOpen},
                 {QKeySequence(Qt::CTRL | Qt::Key_S), Cmd::FileSave},
                 {QKeySequence(Qt::CTRL | Qt::Key_P), Cmd::FilePrint}};
        append(EditKeys());
        append(PaneKeys());
        break;
    case 4:
        table = {{QKeySequence(Qt::Key_Escape), Cmd::CancelEditSrvr}};
        append(EditKeys());
        break;
    case 5:
        table = {{QKeySequence(Qt::CTRL | Qt::Key_N), Cmd::FileNew},
                 {QKeySequence(Qt::CTRL | Qt::Key_O), Cmd::FileOpen},
                 {QKeySequence(Qt::CTRL | Qt::Key_S), Cmd::FileUpdate},
                 {QKeySequence(Qt::CTRL | Qt::Key_P), Cmd::FilePrint}};
        append(EditKeys());
        append(PaneKeys());
        break;
    default:
        break;
    }
    return table;
}
