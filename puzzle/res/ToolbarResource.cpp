/*
 * Looks up the fixed button list for a toolbar id, leaving the order of the buttons to the order
 * of the command ids.
 */
#include "res/ToolbarResource.h"

#include "framework/CommandIds.h"
#include "res/ResourceIds.h"

std::vector<int> ToolbarResource(int id) {
    switch (id) {
    case Id(ResourceId::MainFrame):
        return {Cmd::FileNew,
                Cmd::FileOpen,
                Cmd::FileSave,
                0,
                Cmd::Properties,
                Cmd::WordList,
                Cmd::Layout,
                Cmd::LockLayout,
                0,
                Cmd::Redo,
                0,
                Cmd::FilePrint,
                Cmd::AppAbout};
    case Id(ResourceId::WordSearchInPlace):
        return {Cmd::Properties, Cmd::WordList, Cmd::Layout, 0, Cmd::Redo, 0, Cmd::AppAbout};
    default:
        // Other ids get an empty list, which tells callers there is no toolbar.
        return {};
    }
}
