/*
 * Turns asset names into paths, using a folder set at run time or one worked out from the
 * program's place.
 */
#include "ui/AssetLocator.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& FolderSet() {
    // Built on first use, hence independent of static initialisation order.
    static QString folder;
    return folder;
}
} // namespace

QString AssetLocator::Folder() {
    if (!FolderSet().isEmpty())
        return FolderSet();
    // applicationDirPath reads the program's real place, so a link to it elsewhere changes nothing.
    const QString bin = QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath()
                                                                : QDir::currentPath();
    // cleanPath folds the ".." away: a program in /opt/q/bin gives /opt/q/share/quillgrove.
    return QDir::cleanPath(QDir(bin).filePath(QStringLiteral("../share/quillgrove")));
}

QString AssetLocator::Find(const QString& name) {
    return QDir::isAbsolutePath(name) ? name : QDir(Folder()).filePath(name);
}

void AssetLocator::SetFolder(const QString& folder) {
    FolderSet() = folder;
}
