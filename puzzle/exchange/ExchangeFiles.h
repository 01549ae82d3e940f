#pragma once
// The exchange files of the editor's documents, for File > Export and File > Open and for the
// command line: a crossword as ipuz or as Across Lite .puz, a word search as ipuz, and an ipuz or
// .puz crossword read into a crossword document. Values in, values out: a refusal comes back as an
// error value with its sentence, never as a message box.
#include "exchange/ExchangeError.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CPageDocument;
class CXWordDoc;

class ExchangeFiles {
public:
    enum class Format { Ipuz, Puz };

    // "ipuz" or "puz", case ignored.
    static std::optional<Format> FormatOfSuffix(const QString& suffix);
    static QString SuffixOf(Format format);
    // For messages: "an ipuz file", "a .puz file".
    static QString FileName(Format format);
    // Whether the format holds puzzles of the document's kind (a .puz holds crosswords only).
    static bool Holds(Format format, const CPageDocument& doc);

    static ExchangeError Export(const CPageDocument& doc, Format format, QByteArray& out);
    // The same into a file, written whole or not at all.
    static ExchangeError ExportToFile(const CPageDocument& doc, Format format, const QString& path);

    // An ipuz or .puz crossword into doc, a document as File New leaves it (wizard off); notes gets
    // what was left out on the way. On a refusal doc is left in some state and must be dropped.
    static ExchangeError Import(Format format, const QByteArray& bytes, CXWordDoc& doc, QStringList& notes);
    // The format from the file name's extension; the file must be a regular file of at most a few
    // MiB.
    static ExchangeError ImportFile(const QString& path, CXWordDoc& doc, QStringList& notes);
};
