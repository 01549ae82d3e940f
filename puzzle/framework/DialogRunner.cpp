#include "framework/DialogRunner.h"

#include <QDialog>

namespace {
DialogRunner& Current() {
    static DialogRunner runner;
    return runner;
}
} // namespace

int ExecDialog(QDialog& dialog) {
    if (Current())
        return Current()(dialog);
    return dialog.exec();
}

DialogRunner SetDialogRunner(DialogRunner runner) {
    DialogRunner old = std::move(Current());
    Current() = std::move(runner);
    return old;
}
