/*
 * Loads help resources only when their real path lies inside the folder set; an empty result
 * refuses the rest.
 */
#include "ui/HelpBrowser.h"

#include <QFileInfo>
#include <QUrl>

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

void HelpBrowser::SetFolder(const QString& folder) {
    // Empty for a folder that doesn't exist, which blocks loading.
    folder_ = QFileInfo(folder).canonicalFilePath();
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (folder_.isEmpty() || !url.isLocalFile())
        return {};
    // Links followed first, so that one inside the folder cannot lead out of it.
    const QFileInfo file(url.toLocalFile());
    const QString real = file.canonicalFilePath();
    // The added slash keeps a sibling such as help2 from passing as help.
    if (real.isEmpty() || !real.startsWith(folder_ + QLatin1Char('/')) || !file.isFile() ||
        file.size() > MaxResourceBytes)
        return {};
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(real));
}
