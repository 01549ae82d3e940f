/*
 * Flattens each message to one line before the base class handles it, and picks the most telling
 * message for a refusal.
 */
#include "ToolPrompter.h"

QString ToolPrompter::Reason(const QStringList& messages) {
    static const QString framework = QStringLiteral("Unexpected file format.");
    for (const QString& m : messages)
        if (m != framework)
            return m;
    return messages.isEmpty() ? QString() : messages.first();
}

MsgResult ToolPrompter::Message(const QString& text, MsgButtons buttons, MsgIcon icon,
                                const QString& caption) {
    // One line each, keeping the message's own spacing.
    QString line = text;
    // The pair goes first, so that a Windows line break becomes one blank and leaves no carriage
    // return.
    line.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return CollectingPrompter::Message(line.trimmed(), buttons, icon, caption);
}
