#pragma once
// One File > Export command of the page views: its command id, the save dialog's title and filter,
// the default extension, and the word for what it writes in a failure message. Run asks for the
// file name through the prompter (offering the name last chosen for this command), adds the
// extension when the name has none, remembers the name, writes, and tells a refusal or a failed
// write in a message box. The names are remembered for the program run, one per command, shared by
// both document types.
#include "framework/Prompter.h"

#include <QString>
#include <functional>

class ExportCommand {
public:
    // How writing ended: Refused carries the sentence to show, NotWritten only the reason.
    struct Outcome {
        enum class Code { Written, Refused, NotWritten };
        Code code = Code::Written;
        QString text;
    };
    using Writer = std::function<Outcome(const QString& path)>;

    int id = 0;
    QString title;  // "Export Windows Metafile"
    QString filter; // "Windows Metafiles (*.wmf)"; "All Files (*.*)" follows it
    QString suffix; // "wmf", without the dot
    QString thing;  // in "The %1 could not be written to ...": "picture", "file"

    // The save request, starting from the name last chosen for the command.
    FileRequest Request() const;
    void Run(const Writer& write) const;

    static QString LastName(int id);
    // Forgets every remembered name, as at program start.
    static void ForgetNames();
    // The chosen path with the default extension added when it has none.
    static QString WithSuffix(const QString& path, const QString& suffix);
};
