#include "web/WebOutput.h"

#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/SaveFile.h"
#include "page/CPageDocument.h"
#include "web/WebPage.h"

#include <QDir>

namespace {
QString& Name() {
    static QString name;
    return name;
}
} // namespace

std::vector<CPageOutput::Command> WebOutput::Commands(CView& view) {
    std::vector<CPageOutput::Command> commands;
    for (const bool answers : {true, false}) {
        commands.push_back({answers ? Cmd::ExportWebPage : Cmd::ExportWebPageNoAnswers,
                            [&view, answers] {
                                ExportAs(static_cast<const CPageDocument&>(*view.GetDocument()), answers);
                            },
                            [](CommandState& s) { s.enabled = true; }});
    }
    return commands;
}

FileRequest WebOutput::Request(bool answers) {
    return CPageOutput::ExportRequest(answers ? "Export Web Page" : "Export Web Page without Answers",
                                      "Web Pages (*.html *.htm)", QStringLiteral("html"), Name());
}

QString WebOutput::LastName() {
    return Name();
}

void WebOutput::ForgetNames() {
    Name().clear();
}

void WebOutput::ExportAs(const CPageDocument& doc, bool answers) {
    const QString chosen = prompter().SaveFileName(Request(answers));
    if (chosen.isEmpty())
        return;
    const QString path = CPageOutput::WithSuffix(chosen, QStringLiteral("html"));
    Name() = path;
    QString error;
    if (SaveFile::WriteWhole(path, WebPage::Html(doc, answers), &error))
        return;
    prompter().Message(
        QStringLiteral("The web page could not be written to %1: %2.").arg(QDir::toNativeSeparators(path), error),
        MsgButtons::Ok, MsgIcon::Exclamation);
}
