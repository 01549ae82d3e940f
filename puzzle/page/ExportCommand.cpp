/*
 * Runs an export from the file name question to the message about its outcome, leaving the writing
 * itself to the function passed in. The chosen names live in one map for the whole process, keyed
 * by command id, so separate objects with the same id share a name.
 */
#include "page/ExportCommand.h"

#include "framework/ReplaceQuestion.h"

#include <QDir>
#include <QFileInfo>
#include <map>

namespace {
std::map<int, QString>& Names() {
    static std::map<int, QString> names;
    return names;
}
} // namespace

FileRequest ExportCommand::Request() const {
    FileRequest r;
    r.title = title;
    r.filters = QStringList{filter, QStringLiteral("All Files (*.*)")};
    r.defaultSuffix = suffix;
    r.initialPath = LastName(id);
    return r;
}

void ExportCommand::Run(const Writer& write) const {
    const QString chosen = prompter().SaveFileName(Request());
    if (chosen.isEmpty())
        return;
    const QString path = WithSuffix(chosen, suffix);
    // Remembered before the replace question and the write, so the name is offered again even if
    // either of them fails.
    Names()[id] = path;
    // A read-only file is replaced only when the person agrees, as a file dialog asks.
    const ReplaceQuestion replace(path);
    if (!replace.Agreed())
        return;
    const Outcome outcome = write(path);
    switch (outcome.code) {
    case Outcome::Code::Written:
        return;
    case Outcome::Code::Refused:
        prompter().Message(outcome.text, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    case Outcome::Code::NotWritten:
        prompter().Message(QStringLiteral("The %1 could not be written to %2: %3.")
                               .arg(thing, QDir::toNativeSeparators(path), outcome.text),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
}

QString ExportCommand::LastName(int id) {
    // Looked up with find because operator[] would add an empty entry.
    const auto it = Names().find(id);
    return it == Names().end() ? QString() : it->second;
}

void ExportCommand::ForgetNames() {
    Names().clear();
}

QString ExportCommand::WithSuffix(const QString& path, const QString& suffix) {
    const QFileInfo info(path);
    QString full = info.absoluteFilePath();
    // "page" gains the suffix, while "page.old" keeps its own and "page." stays as typed.
    if (info.suffix().isEmpty() && !full.endsWith(QLatin1Char('.')))
        full += QLatin1Char('.') + suffix;
    return full;
}
