/*
 * Keeps a short list of paths in memory and mirrors it to the store. Load fills the list from the
 * numbered entries; Add and Remove change it, save it and only then emit Changed. MenuText formats
 * one entry and changes nothing.
 */
#include "framework/RecentFileList.h"

#include "framework/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("Recent File List");
QString EntryName(int i) {
    return QStringLiteral("File%1").arg(i + 1);
}
} // namespace

RecentFileList::RecentFileList(IniFile& store, QObject* parent) : QObject(parent), store_(store) {}

void RecentFileList::Load() {
    files_.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString path = store_.GetString(kSection, EntryName(i));
        // Blank and repeated entries are skipped and later files move up, so an index here can
        // differ from the entry's number.
        if (!path.isEmpty() && !files_.contains(path))
            files_.append(path);
    }
    Q_EMIT Changed();
}

void RecentFileList::Add(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > kSize)
        files_.removeLast();
    Save();
    Q_EMIT Changed();
}

void RecentFileList::Remove(int index) {
    if (index < 0 || index >= files_.size())
        return;
    files_.removeAt(index);
    Save();
    Q_EMIT Changed();
}

void RecentFileList::Save() {
    // Entries past the end of the list are removed, or the next Load would bring dropped files
    // back.
    for (int i = 0; i < kSize; ++i) {
        if (i < files_.size())
            store_.WriteString(kSection, EntryName(i), files_[i]);
        else
            store_.RemoveEntry(kSection, EntryName(i));
    }
}

QString RecentFileList::MenuText(int index, const QString& currentDir) const {
    if (index < 0 || index >= files_.size())
        return {};
    const QFileInfo info(files_[index]);
    QString shown = files_[index];
    if (!currentDir.isEmpty() && info.absolutePath() == QDir::cleanPath(currentDir))
        shown = info.fileName();
    else if (shown.size() > 40) {
        // Shorten the folder, never the file's own name.
        const QString name = info.fileName();
        // A name of 10 characters leaves 26 for the folder: 26 + 4 + 10 = 40. A name over 33 still
        // keeps 3 of the folder, so the text then passes 40.
        const qsizetype keep = std::max<qsizetype>(3, 36 - name.size());
        shown = info.absolutePath().left(keep) + QStringLiteral(".../") + name;
    }
    // Doubled after shortening, so the cut cannot split a pair.
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
