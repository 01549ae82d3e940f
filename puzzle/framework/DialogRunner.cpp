#include "framework/DialogRunner.h"

#include <QDialog>

namespace {
DialogRunner& Current() {
    static DialogRunner runner;
    return runner;
}
} // namespace

int ExecDialog(QDialog& dialog) {
    // A dialog run again in a validation loop must not keep the result of its last run.
    dialog.setResult(QDialog::Rejected);
    if (Current())
        return Current()(dialog);
    return dialog.exec();
}

DialogRunner SetDialogRunner(DialogRunner runner) {
    DialogRunner old = std::move(Current());
    Current() = std::move(runner);
    return old;
}
