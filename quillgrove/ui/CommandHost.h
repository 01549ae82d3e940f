#pragma once
// What the command table needs of the main window beyond the core's host: opening the windows the
// commands lead to, the message forms with the button pressed, the press effect of a toolbar
// button, and knowing that Quit is ending the program. The main window implements it; the command
// table knows no window class, and the window only calls the table.
#include "core/GeneratorHost.h"
#include "ui/Command.h"

class CommandHost : public GeneratorHost {
public:
    // The windows a command opens. PrintOptions and PreviewOptions come from the print layer and
    // open nothing until it is installed.
    enum class Window {
        Words,
        Descriptions,
        Title,
        Settings,
        Sound,
        Help,
        About,
        PrintOptions,
        PreviewOptions
    };

    // Opens (or brings to the front) the window.
    virtual void OpenWindow(Window window) = 0;
    // Shows a message form and returns the button pressed (0 is the first), its click played; what
    // the button does is the caller's.
    virtual int AskMessageForm(MessageForm form) = 0;
    // Draws the toolbar button of command pressed or up; nothing for a command without a button.
    virtual void ShowButtonPressed(Command command, bool pressed) = 0;
    // Quit is ending the program: closing the window from now on writes no settings again.
    virtual void MarkEnding() = 0;
};
