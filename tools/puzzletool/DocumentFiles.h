#pragma once
// Opening the editor's files for the tool, through the documents' own readers and messages.
#include <QString>
#include <memory>

class CPageDocument;

namespace DocumentFiles {
enum class Kind { WordSearch, Crossword, Generator, Unknown };
// From the extension: .pzl, .xwd, .qg3.
Kind KindOf(const QString& path);

// Throws a bad-input ToolError "FILE: reason" when the file is missing or refused; the reason is
// the program's own message where it gives one. Notes such as the older-version message go to
// standard error, prefixed with command and file.
std::unique_ptr<CPageDocument> OpenPageDocument(const QString& command, const QString& path);
} // namespace DocumentFiles
