/*
 * Keeps one folder path in a two-line file that is accepted only with its header line. Remember
 * compares with Load first and writes only on a change.
 */
#include "core/LastFolder.h"

#include "core/LineFile.h"
#include "core/SettingsFile.h"

#include <QDir>
#include <QFileInfo>

QString LastFolder::Path() {
    return QFileInfo(SettingsFile::SettingsPath()).dir().filePath(QString::fromLatin1(FileName));
}

QString LastFolder::Load() {
    LineFile file;
    if (!file.Open(Path()))
        return {};
    const std::optional<QString> header = file.ReadLine();
    if (!header || header->trimmed() != QLatin1String(Header))
        return {};
    const std::optional<QString> folder = file.ReadLine();
    if (!folder || folder->isEmpty() || !QFileInfo(*folder).isDir())
        return {};
    return *folder;
}

bool LastFolder::Remember(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    // A stored folder that no longer exists loads as empty, so it differs here and is written
    // over.
    if (folder == Load())
        return true;
    // WriteLines creates no folders, so the one for the settings must exist before it.
    if (!QDir().mkpath(QFileInfo(Path()).absolutePath()))
        return false;
    return LineFile::WriteLines(Path(), {QString::fromLatin1(Header), folder});
}
