/*
 * Offers the web page in two forms, with and without answers, as menu commands of a page view, and
 * writes the chosen one to a file as a single block of bytes.
 */
#include "web/WebOutput.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/SaveFile.h"
#include "page/CPageDocument.h"
#include "web/WebPage.h"

std::vector<CPageOutput::Command> WebOutput::Commands(CView& view) {
    std::vector<CPageOutput::Command> commands;
    for (const bool answers : {true, false}) {
        // The action keeps a reference to view, so the commands must not outlive it; the cast
        // requires a view whose document is a CPageDocument.
        commands.push_back(
            {CommandOf(answers).id,
             [&view, answers] { ExportAs(static_cast<const CPageDocument&>(*view.GetDocument()), answers); },
             [](CommandState& s) { s.enabled = true; }});
    }
    return commands;
}

ExportCommand WebOutput::CommandOf(bool answers) {
    return ExportCommand{
        answers ? Cmd::ExportWebPage : Cmd::ExportWebPageNoAnswers,
        answers ? QStringLiteral("Export Web Page") : QStringLiteral("Export Web Page without Answers"),
        QStringLiteral("Web Pages (*.html *.htm)"), QStringLiteral("html"), QStringLiteral("web page")};
}

void WebOutput::ExportAs(const CPageDocument& doc, bool answers) {
    CommandOf(answers).Run([&doc, answers](const QString& path) {
        QString error;
        if (SaveFile::WriteWhole(path, WebPage::Html(doc, answers), &error))
            return ExportCommand::Outcome{};
        return ExportCommand::Outcome{ExportCommand::Outcome::Code::NotWritten, error};
    });
}
