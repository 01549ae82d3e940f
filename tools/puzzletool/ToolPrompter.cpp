#include "ToolPrompter.h"

ToolPrompter::ToolPrompter() : previous_(SetPrompter(this)) {}

ToolPrompter::~ToolPrompter() {
    SetPrompter(previous_);
}

QStringList ToolPrompter::Take() {
    QStringList out;
    out.swap(messages_);
    return out;
}

QString ToolPrompter::Reason(const QStringList& messages) {
    static const QString framework = QStringLiteral("Unexpected file format.");
    for (const QString& m : messages)
        if (m != framework)
            return m;
    return messages.isEmpty() ? QString() : messages.first();
}

MsgResult ToolPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon, const QString&) {
    // One line each, keeping the message's own spacing.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    messages_.append(line.trimmed());
    switch (buttons) {
    case MsgButtons::Ok:
    case MsgButtons::OkCancel:
        return MsgResult::Ok;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    }
    return MsgResult::Ok;
}

int ToolPrompter::Choose(const QString&, const QString&, const QStringList&) {
    return -1;
}
QString ToolPrompter::OpenFileName(const FileRequest&) {
    return {};
}
QString ToolPrompter::SaveFileName(const FileRequest&) {
    return {};
}
bool ToolPrompter::ChooseFont(QFont&, const QString&) {
    return false;
}
bool ToolPrompter::ChooseColour(QColor&) {
    return false;
}
