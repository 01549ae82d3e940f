/*
 * Sends each modal run through one process-wide function slot. A replacement that leaves the
 * result alone reads as Rejected, because Run resets it first.
 */
#include "crossword/ModalDialogRunner.h"

#include <QDialog>

namespace {
ModalDialogRunner::Exec& Current() {
    static ModalDialogRunner::Exec exec;
    return exec;
}
} // namespace

int ModalDialogRunner::Run(QDialog& dialog) {
    dialog.setResult(QDialog::Rejected);
    if (Current())
        return Current()(dialog);
    return dialog.exec();
}

ModalDialogRunner::Exec ModalDialogRunner::SetExec(Exec exec) {
    Exec previous = std::move(Current());
    Current() = std::move(exec);
    return previous;
}
