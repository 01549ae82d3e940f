#include "OutputFile.h"

#include "ToolError.h"

#include "framework/CompoundFile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {
void RefuseFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        throw BadInput(QStringLiteral("%1: is a folder").arg(path));
}
} // namespace

void OutputFile::Write(const QString& path, const QByteArray& bytes) {
    RefuseFolder(path);
    // Unbuffered, and the size checked before the temporary file replaces the target, so a write
    // cut short (a full disk) is never taken for a whole file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || file.size() != bytes.size()) {
        const QString why = file.error() != QFileDevice::NoError
                                ? file.errorString()
                                : QStringLiteral("the file could not be written in full");
        file.cancelWriting();
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, why));
    }
    if (!file.commit())
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, file.errorString()));
}

void OutputFile::WriteDocument(const QString& path, const QByteArray& contents) {
    RefuseFolder(path);
    QString error;
    if (!CompoundFile::WriteContents(path, contents, false, &error))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, error));
}
