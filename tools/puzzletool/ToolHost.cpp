#include "ToolHost.h"

QStringList ToolHost::TakeMessages() {
    QStringList out;
    out.swap(messages_);
    return out;
}

void ToolHost::MessageBox(const QString& text, const QString&, HostIcon) {
    // One line each; the generator's texts keep their own double blanks, trailing ones are dropped.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    messages_.append(line.trimmed());
}

void ToolHost::ShowMessageForm(MessageForm form) {
    // The forms the tool can meet: a file without words has nothing to build.
    if (form == MessageForm::Build)
        messages_.append(QStringLiteral("There are no words to build a puzzle from."));
}

QString ToolHost::ChooseFile(const HostFileRequest&) {
    const QString answer = fileAnswer_;
    fileAnswer_.clear();
    return answer;
}
