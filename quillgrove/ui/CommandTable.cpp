/*
 * Takes commands from the menus, the toolbar, the start-up file name and the window frame, checks
 * whether they may run and then opens a window, builds, clears, reads or saves. The puzzle checks
 * read PuzzleBuilt, WordsEntered and HasUnsavedWork() in the shared GeneratorState. A failed one
 * goes to Refuse, which shows a form and passes its button to AfterMessageForm, where the form's
 * work is done and a second form may follow. The refused method then returns without going on, so
 * work that follows Continue belongs in AfterMessageForm.
 */
#include "ui/CommandTable.h"

#include "core/ArrangeJob.h"
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/PuzzleFile.h"
#include "core/SettingsFile.h"
#include "core/WordOrder.h"

#include <QDir>
#include <QFileInfo>

CommandTable::CommandTable(CommandHost& host, GeneratorState& state) : w_(host), s_(state) {}

// The button is drawn up again before the command itself runs. The two pauses come to twice
// PressDelaySteps, and Run starts the command only after both.
void CommandTable::PressEffect(Command command) {
    s_.PlayClick();
    w_.ShowButtonPressed(command, true);
    s_.StatusPause(s_.PressDelaySteps);
    w_.ShowButtonPressed(command, false);
    s_.StatusPause(s_.PressDelaySteps);
}

void CommandTable::Run(Command command, CommandOrigin origin) {
    if (origin == CommandOrigin::Toolbar)
        PressEffect(command);
    switch (command) {
    case Command::Words:
        Words();
        break;
    case Command::Build:
        Build();
        break;
    case Command::New:
        New();
        break;
    case Command::Descriptions:
        Descriptions();
        break;
    case Command::Title:
        Title();
        break;
    case Command::Print:
        Print();
        break;
    case Command::SaveAs:
        SaveAs(origin);
        break;
    case Command::Open:
        Open();
        break;
    case Command::Preview:
        Preview();
        break;
    case Command::Settings:
        Settings();
        break;
    case Command::Sound:
        Sound();
        break;
    case Command::Help:
        Help();
        break;
    case Command::About:
        About();
        break;
    case Command::Quit:
        Quit();
        break;
    case Command::Arrange:
        Arrange();
        break;
    }
}

// Returns once the button's work is done. The result is the button of this form, not of a second
// one that AfterMessageForm may have shown.
int CommandTable::Refuse(MessageForm form) {
    w_.Beep();
    const int button = w_.AskMessageForm(form);
    AfterMessageForm(form, button);
    return button;
}

void CommandTable::ClearPuzzle() {
    s_.ResetGrid();
    s_.ClearUnplaced();
    w_.ClearPicture();
    w_.SetPointer(HostPointer::Arrow);
}

void CommandTable::Words() {
    w_.OpenWindow(CommandHost::Window::Words);
}

void CommandTable::Descriptions() {
    if (s_.PuzzleBuilt != 1) {
        Refuse(MessageForm::Words);
        return;
    }
    // Set before the window opens: Picked() there reads 1 as "no word picked yet" and so does not
    // store the box's text under an earlier DescriptionWord.
    s_.DescriptionFirstPick = 1;
    w_.OpenWindow(CommandHost::Window::Descriptions);
}

void CommandTable::Title() {
    w_.OpenWindow(CommandHost::Window::Title);
}

// False even when the form has just cleared the old puzzle: with PuzzleBuilt at 1, button 0 of
// NewPuzzle can lead to ClearPuzzle, but the build must then be asked for again.
bool CommandTable::MayBuild() {
    if (s_.WordsEntered != 1) {
        Refuse(MessageForm::Build);
        return false;
    }
    if (s_.PuzzleBuilt != 0) {
        Refuse(MessageForm::NewPuzzle);
        return false;
    }
    return true;
}

// The step runs to its end before the status window closes and this returns, so it may capture the
// caller's locals by reference, as Arrange does with its order. The 50 rounds of event handling
// are over before it starts.
template <typename Step> void CommandTable::BuildShowingStatus(Step build) {
    w_.ShowStatusWindow(QStringLiteral("Task:  Build Puzzle"));
    s_.StatusPause(s_.StatusDelaySteps);
    for (int k = 0; k < 50; ++k) {
        w_.ProcessEvents(1);
        w_.SetActionLabel(QStringLiteral(" Action:  Building Crossword..."));
    }
    build();
    w_.CloseStatusWindow();
}

void CommandTable::Build() {
    if (MayBuild())
        BuildShowingStatus([this] { CrosswordBuilder(s_).BuildPuzzle(); });
}

// Build with the word order that fits the most words: the search runs with the status window's
// progress and Cancel; the order found becomes the word list, which is then built as Build does
// (Word Changes opens for whatever still does not fit). Cancel changes nothing.
void CommandTable::Arrange() {
    // Checked before the search, so that no time goes into an order that could not be built.
    if (!MayBuild())
        return;
    const std::optional<ArrangerResult> result = ArrangeJob::Arrange(s_);
    if (!result) {
        w_.SetActionLabel(QStringLiteral(" Action:  Idle"));
        return;
    }
    const WordOrder::Order order = result->order;
    BuildShowingStatus([this, &order] { WordOrder::BuildInOrder(s_, order); });
}

void CommandTable::New() {
    if (s_.HasUnsavedWork()) {
        Refuse(MessageForm::SavePuzzleNew);
        return;
    }
    w_.ShowStatusWindow(QStringLiteral("Task:  New Puzzle"));
    s_.StatusPause(s_.StatusDelaySteps);
    w_.SetActionLabel(QStringLiteral(" Action:  Initializing..."));
    s_.ResetGrid();
    s_.ClearUnplaced();
    w_.ClearPicture();
    w_.SetActionLabel(QStringLiteral(" Action:  Idle"));
    w_.SetPointer(HostPointer::Arrow);
    w_.CloseStatusWindow();
}

void CommandTable::Open() {
    if (s_.HasUnsavedWork()) {
        Refuse(MessageForm::SavePuzzleOpen);
        return;
    }
    PuzzleFile(s_).OpenAndBuild();
}

void CommandTable::OpenAtStartUp(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        w_.Beep();
        w_.MessageBox(QStringLiteral("Quillgrove could not open \"%1\".").arg(QDir::toNativeSeparators(path)),
                      QString::fromLatin1(PuzzleFile::NotDataFileTitle), HostIcon::Exclamation);
        return;
    }
    // Passed on as an absolute path, so the name no longer depends on the current folder.
    PuzzleFile(s_).OpenAndBuild(file.absoluteFilePath());
}

void CommandTable::SaveAs(CommandOrigin origin) {
    if (s_.PuzzleBuilt != 1) {
        Refuse(MessageForm::Save);
        return;
    }
    if (origin == CommandOrigin::Toolbar) {
        w_.ShowStatusWindow(QStringLiteral("Task:  Save puzzle to disk"));
        s_.StatusPause(s_.StatusDelaySteps);
        PuzzleFile(s_).SavePuzzle();
        w_.CloseStatusWindow();
    } else {
        PuzzleFile(s_).SavePuzzle();
    }
}

void CommandTable::Print() {
    if (s_.PuzzleBuilt != 1) {
        Refuse(MessageForm::Print);
        return;
    }
    w_.SetActionLabel(QStringLiteral(" Action:  Print Puzzle"));
    w_.OpenWindow(CommandHost::Window::PrintOptions);
}

void CommandTable::Preview() {
    if (s_.PuzzleBuilt != 1) {
        Refuse(MessageForm::Print);
        return;
    }
    w_.SetActionLabel(QStringLiteral(" Action:  Preparing Print Preview"));
    w_.OpenWindow(CommandHost::Window::PreviewOptions);
}

void CommandTable::Settings() {
    w_.OpenWindow(CommandHost::Window::Settings);
}

void CommandTable::Sound() {
    w_.OpenWindow(CommandHost::Window::Sound);
}

void CommandTable::Help() {
    w_.OpenWindow(CommandHost::Window::Help);
}

void CommandTable::About() {
    w_.OpenWindow(CommandHost::Window::About);
}

void CommandTable::Quit() {
    End();
}

// The frame asks as Quit does: closing it without a word lost a built, unsaved puzzle.
bool CommandTable::CloseByFrame() {
    return End();
}

// With unsaved work the form decides: button 0 has already called EndProgram through
// AfterMessageForm and gives true, any other button gives false. Without it, MarkEnding comes
// before ExitProgram, so that a window closed during the exit does not write the settings a second
// time.
bool CommandTable::End() {
    if (s_.HasUnsavedWork())
        return Refuse(MessageForm::SavePuzzleQuit) == 0; // Continue has ended the program
    w_.MarkEnding();
    SettingsFile(s_).ExitProgram();
    return true;
}

void CommandTable::AfterMessageForm(MessageForm form, int button) {
    if (button != 0)
        return; // Ok of the plain forms and every Cancel only close the form
    switch (form) {
    case MessageForm::Build:
    case MessageForm::Words:
    case MessageForm::Print:
    case MessageForm::Save:
        break;
    // Two questions may be needed: with unsaved work, button 0 here only brings up SavePuzzle, and
    // button 0 there clears the puzzle. Otherwise it is cleared at once.
    case MessageForm::NewPuzzle:
        if (s_.HasUnsavedWork()) {
            Refuse(MessageForm::SavePuzzle);
            return;
        }
        ClearPuzzle();
        break;
    case MessageForm::SavePuzzle:
    case MessageForm::SavePuzzleNew:
        ClearPuzzle();
        break;
    // Goes on with the opening that Open() broke off; calling Open() again would meet the same
    // unsaved-work check.
    case MessageForm::SavePuzzleOpen:
        PuzzleFile(s_).OpenAfterWarning();
        break;
    case MessageForm::SavePuzzleQuit:
        w_.EndProgram(); // at once, without touching the older settings file
        break;
    }
}
