#pragma once
// The tool's answer to everything a document asks of a person: no window ever opens. Messages are
// kept so that the command can report them on standard error, one line each, after the document
// code has finished (a refused file shows the program's own reason, not the framework's second
// message). Questions get their default answer, the first button; file and font choosers are
// cancelled.
#include "framework/Prompter.h"

#include <QStringList>

class ToolPrompter final : public CollectingPrompter {
public:
    // Installs itself as the program's prompter for its lifetime.
    ToolPrompter() : CollectingPrompter(Answers::FirstButton) {}

    // The reason for a refused file: the first message that is the program's own, else the first.
    static QString Reason(const QStringList& messages);

    // Kept on one line each.
    MsgResult Message(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& caption) override;
};
