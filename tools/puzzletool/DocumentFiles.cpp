/*
 * Turns a path into a loaded word search or crossword document. The extension picks the document
 * class, CompoundFile extracts the contents and the document's own reader parses them. A failure
 * at one of these stages is thrown as BadInput starting with the path, while messages from a
 * successful read are passed on to standard error.
 */
#include "DocumentFiles.h"

#include "Console.h"
#include "Options.h"
#include "ToolError.h"
#include "ToolHost.h"
#include "ToolPrompter.h"

#include "crossword/CXWordDoc.h"
#include "framework/CompoundFile.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QFileInfo>

namespace DocumentFiles {

Kind KindOf(const QString& path) {
    const QString ext = Options::Extension(path);
    if (ext == QLatin1String("pzl"))
        return Kind::WordSearch;
    if (ext == QLatin1String("xwd"))
        return Kind::Crossword;
    if (ext == QLatin1String("qg3"))
        return Kind::Generator;
    return Kind::Unknown;
}

namespace {
// The order decides the wording: a missing file is not readable either, so testing readability
// first would hide the clearer reason.
void RequireReadableFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw BadInput(QStringLiteral("%1: no such file").arg(path));
    if (info.isDir())
        throw BadInput(QStringLiteral("%1: is a folder").arg(path));
    if (!info.isReadable())
        throw BadInput(QStringLiteral("%1: cannot be read").arg(path));
}
} // namespace

std::unique_ptr<CPageDocument> OpenPageDocument(const QString& command, const QString& path) {
    RequireReadableFile(path);
    std::unique_ptr<CPageDocument> doc;
    switch (KindOf(path)) {
    case Kind::WordSearch:
        doc = std::make_unique<CPuzzleDoc>();
        break;
    case Kind::Crossword:
        doc = std::make_unique<CXWordDoc>();
        break;
    // Generator files end up here as well: KindOf knows .qg3, but it has no page document class in
    // this switch.
    default:
        throw BadInput(QStringLiteral("%1: not a word search (.pzl) or crossword (.xwd) file").arg(path));
    }
    const CompoundFile::ReadResult file = CompoundFile::ReadContents(path);
    switch (file.status) {
    case CompoundFile::ReadStatus::CannotOpen:
        throw BadInput(QStringLiteral("%1: cannot be read: %2").arg(path, file.error));
    case CompoundFile::ReadStatus::NoContents:
    case CompoundFile::ReadStatus::Refused:
        throw BadInput(QStringLiteral("%1: Unexpected file format.").arg(path));
    case CompoundFile::ReadStatus::Ok:
        break;
    }
    ToolPrompter prompter;
    const bool read = doc->ReadContents(file.contents);
    // Taken before the result is tested, because the messages serve both outcomes: the reason for
    // a refusal, or notes on a file that was read.
    const QStringList messages = prompter.Take();
    if (!read)
        throw BadInput(QStringLiteral("%1: %2").arg(path, ToolPrompter::Reason(messages)));
    for (const QString& m : messages)
        Console::Error(QStringLiteral("%1: %2: %3").arg(command, path, m));
    doc->SetPathName(path);
    // Cleared after the read and the path change, so the caller gets a document that counts as
    // unmodified.
    doc->SetModifiedFlag(false);
    return doc;
}

} // namespace DocumentFiles
