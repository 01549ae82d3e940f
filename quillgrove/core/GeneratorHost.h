#pragma once
// Everything the generator's core asks of its windows: the status labels, the mouse pointer, event
// loop yields, the Word Changes window, the puzzle picture, beeps, message boxes, file dialogs,
// sounds and the end of the program. The main window implements it with Qt; tests implement it
// with a recorder that answers from a script and never blocks.
#include "core/PrinterChoice.h"
#include "core/ProgressJob.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class HostPointer { Arrow, Hourglass };
enum class HostIcon { None, Exclamation, Information, Critical, Question };

// The generator's small fixed message forms (each with its own buttons and their effects, which
// belong to the window that shows them).
enum class MessageForm {
    Build,          // bldmesg: no words entered yet
    Words,          // wrdmesg: descriptions before a build
    Print,          // prtckfm: print or preview before a build
    Save,           // sav2ckfm: save before a build
    NewPuzzle,      // newckfm: build while a puzzle exists
    SavePuzzle,     // savckfm: unsaved puzzle (from New Puzzle)
    SavePuzzleNew,  // nwckfm: unsaved puzzle before New
    SavePuzzleOpen, // getckfm: unsaved puzzle before Open
    SavePuzzleQuit, // qtckfm: unsaved puzzle before Quit
};

struct HostFileRequest {
    bool save = false;        // a save dialog, else an open dialog
    QString title;            // "Save As..." or "Open File..."
    QStringList filters;      // "Quillgrove 3.x Files (*.qg3)", "All Files (*.*)"
    int initialFilter = 0;    // index into filters
    QString defaultExtension; // without the dot, added to a name typed without one
    QString folder;           // where the dialog starts; empty: where it starts by itself
};

// The main window's size and position in twips.
struct HostWindowTwips {
    double height = 0;
    double width = 0;
    double top = 0;
    double left = 0;
};

class GeneratorHost {
public:
    virtual ~GeneratorHost() = default;

    // Label1, the action status label of the main window.
    virtual void SetActionLabel(const QString& text) = 0;
    // Label17, the event status label of the main window.
    virtual void SetEventLabel(const QString& text) = 0;
    // The main window's mouse pointer.
    virtual void SetPointer(HostPointer pointer) = 0;
    // Let the event loop process pending window events 'times' times in a row. A window
    // implementation may spread the yields over a short, visible moment (see EventPacer).
    virtual void ProcessEvents(int times) = 0;

    // The status window "One Moment Please..." with its task label, shown without blocking.
    virtual void ShowStatusWindow(const QString& task) = 0;
    virtual void CloseStatusWindow() = 0;

    // Runs job while the status window shows task, the job's progress and a Cancel button; the
    // windows keep repainting meanwhile. False when the user cancelled. Without windows it waits.
    virtual bool RunWithProgress(const QString& task, ProgressJob& job) {
        (void)task;
        job.Start();
        job.Wait();
        return true;
    }

    // Opens the Word Changes window over the unplaced words and returns at once.
    virtual void OpenWordChanges() = 0;
    // Draws the built puzzle into the main window's picture (status texts and pauses included).
    virtual void DrawPuzzle() = 0;
    // Clears the main window's puzzle picture.
    virtual void ClearPicture() = 0;

    virtual void Beep() = 0;
    // A message box with one OK button; returns when it is closed.
    virtual void MessageBox(const QString& text, const QString& title, HostIcon icon) = 0;
    // One of the fixed message forms; returns when it is closed (its buttons do their own work).
    virtual void ShowMessageForm(MessageForm form) = 0;
    // A file dialog: the chosen path, or an empty string when cancelled.
    virtual QString ChooseFile(const HostFileRequest& request) = 0;
    // The print dialog, starting from choice: printer or PDF file, paper, copies. False when it is
    // cancelled (choice unchanged). Without windows there is nothing to choose.
    virtual bool ChoosePrinter(PrinterChoice& choice) {
        (void)choice;
        return false;
    }

    // Plays a sound file, named without a folder for the generator's own sounds; wait = true
    // returns only when it has finished. A missing file or no sound device plays nothing and never
    // fails.
    virtual void PlaySound(const QString& path, bool wait) = 0;

    // The main window's current size and position, or nothing when there is no window.
    virtual std::optional<HostWindowTwips> MainWindowTwips() = 0;
    // Ends the program (after the caller's last writes).
    virtual void EndProgram() = 0;
};
