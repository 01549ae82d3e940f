#include "ui/AssetLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString AssetLocator::Find(const QString& name) {
    const QString here = QDir::current().filePath(name);
    if (QFileInfo::exists(here))
        return here;
    if (QCoreApplication::instance() != nullptr) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        if (QFileInfo::exists(beside))
            return beside;
    }
    return here;
}
