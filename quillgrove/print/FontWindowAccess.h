#pragma once
// How the settings window reaches the shared font window that the main window owns: open it (the
// font check runs on its first opening; nullptr when that was cancelled) and find it when it
// already exists.
#include <functional>

class FontDialog;

struct FontWindowAccess {
    std::function<FontDialog*()> open;
    std::function<FontDialog*()> current;
};
