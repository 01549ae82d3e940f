#pragma once
// The main window's commands with their checks: a command that does not fit the state of the
// puzzle beeps and shows its message form instead. The toolbar runs the press effect first; the
// message forms' buttons do their work here once the form has closed.
#include "ui/CommandHost.h"

class GeneratorState;

class CommandTable {
public:
    CommandTable(CommandHost& host, GeneratorState& state);

    void Run(Command command, CommandOrigin origin);
    // The toolbar press effect: click, pressed image, pause, up image, pause.
    void PressEffect(Command command);
    // A file named on the command line, opened once the main window is up as Open opens a chosen
    // file. A name that is not a readable file is reported; nothing is built yet at that point,
    // so there is no unsaved work to ask about.
    void OpenAtStartUp(const QString& path);
    // Closing the main window by its frame: as Quit, the unsaved-work question included. False
    // when the window stays (Cancel).
    bool CloseByFrame();

private:
    // What the button pressed in a message form does (0 is the first button).
    void AfterMessageForm(MessageForm form, int button);
    void Words();
    void Descriptions();
    void Title();
    void Build();
    void Arrange();
    // The checks of Build: words entered, no puzzle built yet.
    bool MayBuild();
    // The status window around a build: its task, the pauses and action texts, then build().
    template <typename Step> void BuildShowingStatus(Step build);
    void New();
    void Open();
    void SaveAs(CommandOrigin origin);
    void Print();
    void Preview();
    void Settings();
    void Sound();
    void Help();
    void About();
    void Quit();
    // Quit and closing by the frame: the question on unsaved work, else the end with ExitProgram.
    // False when the program goes on.
    bool End();
    // Refuses: beep, the message form and what its button does; returns the button pressed.
    int Refuse(MessageForm form);
    // ResetGrid, ClearUnplaced, a clear picture and the arrow: what the warnings' Continue does.
    void ClearPuzzle();

    CommandHost& w_;
    GeneratorState& s_;
};
