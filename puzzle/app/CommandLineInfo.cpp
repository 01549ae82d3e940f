/*
 * Splits the tail at blanks only to look for the OLE switches; the document path is cut from the
 * unsplit tail, so blanks inside a file name survive.
 */
#include "app/CommandLineInfo.h"

#include <QRegularExpression>

CommandLineInfo CommandLineInfo::Parse(const QString& tail) {
    CommandLineInfo info;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    for (const QString& arg : tail.split(blanks, Qt::SkipEmptyParts)) {
        if (!arg.startsWith(QLatin1Char('/')) && !arg.startsWith(QLatin1Char('-')))
            continue;
        const QString name = arg.mid(1);
        if (name == QLatin1String("Embedding"))
            info.embedding = true;
        else if (name == QLatin1String("Automation"))
            info.automation = true;
    }
    // An OLE start leaves fileName empty, even when a path was given too.
    if (info.OleStart())
        return info;
    QString path = tail.trimmed();
    if (path.startsWith(QLatin1Char('"')))
        path.remove(0, 1);
    // Each end is checked by itself, so a lone quote goes too.
    if (path.endsWith(QLatin1Char('"')))
        path.chop(1);
    info.fileName = path;
    return info;
}

QString CommandLineInfo::TailOf(const QStringList& arguments) {
    return arguments.join(QLatin1Char(' '));
}
