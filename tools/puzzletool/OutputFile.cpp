/*
 * Refuses a folder as the target, then hands the bytes to the framework's writers and turns a
 * false result into a BadInput that carries the writer's own error text.
 */
#include "OutputFile.h"

#include "ToolError.h"

#include "framework/CompoundFile.h"
#include "framework/SaveFile.h"

#include <QFileInfo>

namespace {
// A path that does not exist yet passes, since isDir is false for it.
void RefuseFolder(const QString& path) {
    if (QFileInfo(path).isDir())
        throw BadInput(QStringLiteral("%1: is a folder").arg(path));
}
} // namespace

void OutputFile::Write(const QString& path, const QByteArray& bytes) {
    RefuseFolder(path);
    QString error;
    if (!SaveFile::WriteWhole(path, bytes, &error))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, error));
}

void OutputFile::WriteDocument(const QString& path, const QByteArray& contents) {
    RefuseFolder(path);
    QString error;
    if (!CompoundFile::WriteContents(path, contents, false, &error))
        throw BadInput(QStringLiteral("%1: cannot be written: %2").arg(path, error));
}
