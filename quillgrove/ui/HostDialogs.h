#pragma once
// The part of the generator's host that blocks or reaches outside the program: beeps, sounds,
// message boxes, the modal message forms, file dialogs and the end of the program. The windows use
// the Qt version; tests install a recorder that answers from a script and never blocks.
#include "core/GeneratorHost.h"
#include "ui/MessageFormContent.h"

#include <QString>

class QWidget;

class HostDialogs {
public:
    virtual ~HostDialogs();

    virtual void Beep() = 0;
    // Plays a sound file by name; a missing file or no sound device plays nothing.
    virtual void PlaySound(const QString& fileName, bool wait) = 0;
    virtual void MessageBox(QWidget* parent, const QString& text, const QString& title, HostIcon icon) = 0;
    // Shows a message form modally and returns the index of the button pressed.
    virtual int RunMessageForm(QWidget* parent, const MessageFormContent& content) = 0;
    virtual QString ChooseFile(QWidget* parent, const HostFileRequest& request) = 0;
    // The print dialog over parent, starting from choice; false when cancelled. Dialogs that have
    // none answer as a cancel.
    virtual bool ChoosePrinter(QWidget* parent, PrinterChoice& choice) {
        (void)parent;
        (void)choice;
        return false;
    }
    virtual void EndProgram() = 0;
};
