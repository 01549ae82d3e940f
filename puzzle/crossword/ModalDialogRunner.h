#pragma once
// Runs the crossword's modal dialogs. The windows run them with QDialog::exec; a test replaces the
// runner with one that fills in the fields, presses a button and returns the dialog's result, so
// every validation loop can be driven without a window ever blocking.
#include <functional>

class QDialog;

class ModalDialogRunner {
public:
    using Exec = std::function<int(QDialog& dialog)>;

    // Clears the dialog's last result, then runs it: the QDialog::DialogCode it ended with.
    static int Run(QDialog& dialog);
    // Installs exec (empty: QDialog::exec again) and returns the one it replaces.
    static Exec SetExec(Exec exec);
};
