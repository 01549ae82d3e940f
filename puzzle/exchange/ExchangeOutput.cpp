#include "exchange/ExchangeOutput.h"

#include "crossword/CXWordDoc.h"
#include "framework/CView.h"
#include "page/CPageDocument.h"

#include <QFileInfo>

namespace {
using Format = ExchangeFiles::Format;

CPageDocument& DocumentOf(CView& view) {
    return static_cast<CPageDocument&>(*view.GetDocument());
}
} // namespace

std::vector<CPageOutput::Command> ExchangeOutput::Commands(CView& view) {
    std::vector<CPageOutput::Command> commands;
    for (const Format format : ExchangeFiles::kFormats) {
        commands.push_back({CommandOf(format).id, [&view, format] { ExportAs(view, format); },
                            [&view, format](CommandState& s) {
                                s.enabled = ExchangeFiles::Holds(format, DocumentOf(view));
                            }});
    }
    return commands;
}

ExportCommand ExchangeOutput::CommandOf(Format format) {
    const ExchangeFiles::Description d = ExchangeFiles::Describe(format);
    return ExportCommand{d.command, QString::fromLatin1(d.exportTitle), QString::fromLatin1(d.exportFilter),
                         QString::fromLatin1(d.suffix), QString::fromLatin1(d.family) + QStringLiteral(" file")};
}

QString ExchangeOutput::LastName(Format format) {
    return ExportCommand::LastName(CommandOf(format).id);
}

void ExchangeOutput::ForgetNames() {
    ExportCommand::ForgetNames();
}

void ExchangeOutput::ExportAs(CView& view, Format format) {
    const CPageDocument& doc = DocumentOf(view);
    if (!ExchangeFiles::Holds(format, doc))
        return;
    CommandOf(format).Run([&doc, format](const QString& path) {
        const ExchangeError error = ExchangeFiles::ExportToFile(doc, format, path);
        if (!error)
            return ExportCommand::Outcome{};
        return ExportCommand::Outcome{error.code == ExchangeError::Code::NotWritten
                                          ? ExportCommand::Outcome::Code::NotWritten
                                          : ExportCommand::Outcome::Code::Refused,
                                      error.text};
    });
}

bool ExchangeOutput::Import(CXWordDoc& doc, const QString& path) {
    QStringList notes;
    const QString name = QFileInfo(path).fileName();
    if (const ExchangeError error = ExchangeFiles::ImportFile(path, doc, notes)) {
        prompter().Message(QStringLiteral("%1 cannot be opened as a crossword.\n%2").arg(name, error.text),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!notes.isEmpty())
        prompter().Message(
            QStringLiteral("%1 was opened as a new crossword.\n%2").arg(name, notes.join(QLatin1Char('\n'))),
            MsgButtons::Ok, MsgIcon::Information);
    return true;
}

CDocTemplate ExchangeOutput::WithImport(CDocTemplate crossword) {
    crossword.importFilter = ExchangeFiles::OpenFilter();
    crossword.importExtensions = ExchangeFiles::ReadSuffixes();
    crossword.importDocument = [](PrintableDocument& document, const QString& path) {
        return Import(static_cast<CXWordDoc&>(document), path);
    };
    return crossword;
}
