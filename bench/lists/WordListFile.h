#pragma once
// Reads one of these word lists (one word a line, in capitals) for the benchmarks and the tests.
#include <QFile>
#include <QStringList>

inline QStringList ReadWordListFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList words;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            words << QString::fromLatin1(line.trimmed()).toUpper();
    return words;
}
