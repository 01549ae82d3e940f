#pragma once
// Runs the program's own modal dialogs. The windows use exec(); tests install a runner that drives
// the dialog object (fills fields, clicks buttons) and returns its result without ever blocking.
#include <functional>

class QDialog;

using DialogRunner = std::function<int(QDialog& dialog)>;

// Runs dialog modally and returns its result (QDialog::Accepted or Rejected).
int ExecDialog(QDialog& dialog);
// Installs runner and returns the previous one; an empty runner restores exec().
DialogRunner SetDialogRunner(DialogRunner runner);
