#pragma once
// Every file the tool makes is written whole or not at all: into a temporary file beside the target
// that replaces it only once everything was written.
#include <QByteArray>
#include <QString>

class OutputFile {
public:
    // Throws a bad-input ToolError naming path when the file cannot be written; an existing file
    // of that name is then left as it was.
    static void Write(const QString& path, const QByteArray& bytes);
    // An editor document: a new compound file whose "Contents" stream holds contents, saved the
    // way the editor saves under a new name.
    static void WriteDocument(const QString& path, const QByteArray& contents);
};
