#pragma once
// The exchange files of the editor's documents, for File > Export and File > Open and for the
// command line: a crossword as ipuz or as Across Lite .puz, a word search as ipuz, and an ipuz or
// .puz crossword read into a crossword document. Values in, values out: a refusal comes back as an
// error value with its sentence, never as a message box.
//
// Every format is one Description (Describe): its suffix, its names, its writers (which say the
// document kinds it holds), its reader if it has one, and its File > Export item. The editor's
// menus and export commands, the Open dialog's filter, the crossword template's import and the
// command line's dispatch and usage texts are all made from the descriptions.
#include "exchange/ExchangeCrossword.h"
#include "exchange/ExchangeError.h"
#include "page/CPageDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class CPuzzleDoc;
class CXWordDoc;

class ExchangeFiles {
public:
    enum class Format { Ipuz, Puz };
    // Every format, in the order the menus and lists show them.
    static constexpr Format kFormats[] = {Format::Ipuz, Format::Puz};

    struct Description {
        const char* suffix;   // without the dot: "ipuz"
        const char* fileName; // for messages: "an ipuz file", "a .puz file"
        const char* family;   // the format's own name: "ipuz", "Across Lite"
        const char* article;  // before the family's name in a sentence: "an"
        // nullptr where the format holds no puzzle of that kind.
        ExchangeError (*writeCrossword)(const ExchangeCrossword& crossword, QByteArray& out);
        ExchangeError (*writeWordSearch)(const CPuzzleDoc& doc, QByteArray& out);
        // nullptr for a format that is only written.
        ExchangeError (*readCrossword)(const QByteArray& bytes, ExchangeCrossword& out);
        qint64 maxFileSize; // the largest file the reader takes
        // The editor's File > Export item and its save dialog.
        int command;
        const char* menuText;
        const char* exportTitle;
        const char* exportFilter;
    };
    static Description Describe(Format format);

    // Any format by its suffix ("ipuz" or "puz"), case ignored.
    static std::optional<Format> FormatOfSuffix(const QString& suffix);
    static QString SuffixOf(Format format);
    // For messages: "an ipuz file", "a .puz file".
    static QString FileName(Format format);
    // Whether the format holds puzzles of the kind (a .puz holds crosswords only).
    static bool Holds(Format format, CPageDocument::Kind kind);
    static bool Holds(Format format, const CPageDocument& doc) { return Holds(format, doc.DocKind()); }
    // Whether the format has a reader.
    static bool Reads(Format format);
    // The suffixes of the formats with a reader, each with its dot: ".ipuz", ".puz".
    static QStringList ReadSuffixes();
    // The Open dialog's filter of the files ImportFile reads.
    static QString OpenFilter();
    // "a", "a and b", "a, b and c" (with "or" for conjunction "or").
    static QString Listed(const QStringList& items, const QString& conjunction);

    static ExchangeError Export(const CPageDocument& doc, Format format, QByteArray& out);
    // The same into a file, written whole or not at all.
    static ExchangeError ExportToFile(const CPageDocument& doc, Format format, const QString& path);

    // A crossword file of a format with a reader into doc, a document as File New leaves it
    // (wizard off); notes gets what was left out on the way. On a refusal doc is left in some state
    // and must be dropped.
    static ExchangeError Import(Format format, const QByteArray& bytes, CXWordDoc& doc, QStringList& notes);
    // The format from the file name's extension; the file must be a regular file of at most a few
    // MiB.
    static ExchangeError ImportFile(const QString& path, CXWordDoc& doc, QStringList& notes);
};
