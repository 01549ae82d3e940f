/*
 * Runs the editor's exports and imports of exchange files: it asks for names, leaves the formats
 * to ExchangeFiles and shows a returned error as a message. Each command from Commands leads to
 * ExportAs, which goes from the save dialog through the suffix and the replace question to the
 * write. The last path chosen for each format is kept in one static array that all views share
 * until ForgetNames empties it.
 */
#include "exchange/ExchangeOutput.h"

#include "crossword/CXWordDoc.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/ReplaceQuestion.h"
#include "page/CPageDocument.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace {
using Format = ExchangeFiles::Format;

struct ExportKind {
    int command;
    const char* title;
    const char* filter;
};

// In the order of ExchangeFiles::Format.
constexpr ExportKind kKinds[] = {
    {Cmd::ExportIpuz, "Export ipuz File", "ipuz Files (*.ipuz)"},
    {Cmd::ExportPuz, "Export Across Lite File", "Across Lite Files (*.puz)"},
};

// The enum value is the index here as in kKinds, so a further format needs a larger array and a
// row there.
std::array<QString, 2>& Names() {
    static std::array<QString, 2> names;
    return names;
}

// The cast is unchecked, so the view's document must be a CPageDocument.
CPageDocument& DocumentOf(CView& view) {
    return static_cast<CPageDocument&>(*view.GetDocument());
}
} // namespace

std::vector<CPageOutput::Command> ExchangeOutput::Commands(CView& view) {
    std::vector<CPageOutput::Command> commands;
    for (const Format format : {Format::Ipuz, Format::Puz}) {
        // The lambdas hold the view by reference, so the commands must not outlive it.
        commands.push_back({kKinds[int(format)].command, [&view, format] { ExportAs(view, format); },
                            [&view, format](CommandState& s) {
                                s.enabled = ExchangeFiles::Holds(format, DocumentOf(view));
                            }});
    }
    return commands;
}

FileRequest ExchangeOutput::Request(Format format) {
    const ExportKind& k = kKinds[int(format)];
    return CPageOutput::ExportRequest(k.title, k.filter, ExchangeFiles::SuffixOf(format),
                                      Names()[size_t(format)]);
}

QString ExchangeOutput::LastName(Format format) {
    return Names()[size_t(format)];
}

void ExchangeOutput::ForgetNames() {
    Names() = {};
}

void ExchangeOutput::ExportAs(CView& view, Format format) {
    const CPageDocument& doc = DocumentOf(view);
    if (!ExchangeFiles::Holds(format, doc))
        return;
    const QString chosen = prompter().SaveFileName(Request(format));
    if (chosen.isEmpty())
        return;
    const QString path = CPageOutput::WithSuffix(chosen, ExchangeFiles::SuffixOf(format));
    // Remembered before the replace question, so the path is kept even when replacing is declined
    // or the write fails.
    Names()[size_t(format)] = path;
    const ReplaceQuestion replace(path);
    if (!replace.Agreed())
        return;
    const ExchangeError error = ExchangeFiles::ExportToFile(doc, format, path);
    if (!error)
        return;
    // Only NotWritten gets the path added; the text of other errors is shown as it is.
    const QString text = error.code == ExchangeError::Code::NotWritten
                             ? QStringLiteral("The file could not be written to %1: %2.")
                                   .arg(QDir::toNativeSeparators(path), error.text)
                             : error.text;
    prompter().Message(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

bool ExchangeOutput::Import(CXWordDoc& doc, const QString& path) {
    QStringList notes;
    const QString name = QFileInfo(path).fileName();
    if (const ExchangeError error = ExchangeFiles::ImportFile(path, doc, notes)) {
        prompter().Message(QStringLiteral("%1 cannot be opened as a crossword.\n%2").arg(name, error.text),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    // One message for all notes, a line each; without notes a successful read is silent.
    if (!notes.isEmpty())
        prompter().Message(
            QStringLiteral("%1 was opened as a new crossword.\n%2").arg(name, notes.join(QLatin1Char('\n'))),
            MsgButtons::Ok, MsgIcon::Information);
    return true;
}

QString ExchangeOutput::OpenFilter() {
    return QStringLiteral("ipuz and Across Lite Crosswords (*.ipuz *.puz)");
}
