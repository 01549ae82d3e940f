#include "OutputFile.h"

#include "ToolError.h"

#include <QFileInfo>
#include <QSaveFile>

void OutputFile::Write(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        throw BadInput(QStringLiteral("%1: is a folder").arg(path));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, why));
    }
    if (!file.commit())
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
}
