/*
 * Exports documents to the exchange formats and imports crosswords from them, with everything that
 * differs between formats kept in Describe(). A null function there means that the format cannot
 * do that job, and Holds and Reads test for it before Export, the open filter or the messages rely
 * on it. Export turns a crossword into an ExchangeCrossword and hands that to the format's writer,
 * while a word search goes to its writer directly. Import runs the reader first and then fills the
 * document.
 */
#include "exchange/ExchangeFiles.h"

#include "crossword/CXWordDoc.h"
#include "exchange/CrosswordExchange.h"
#include "exchange/IpuzFile.h"
#include "exchange/PuzFile.h"
#include "framework/CommandIds.h"
#include "framework/RegularFile.h"
#include "page/PageExport.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QFileInfo>

namespace {
QString Capitalised(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString KindName(CPageDocument::Kind kind) {
    switch (kind) {
    case CPageDocument::Kind::WordSearch:
        return QStringLiteral("word search");
    case CPageDocument::Kind::Crossword:
        return QStringLiteral("crossword");
    }
    return {};
}
} // namespace

// The values are positional and must keep the order of Description's fields. A new format needs a
// case here and a place in kFormats, which the lookups and lists below walk through.
ExchangeFiles::Description ExchangeFiles::Describe(Format format) {
    switch (format) {
    case Format::Ipuz:
        return {"ipuz",
                "an ipuz file",
                "ipuz",
                "an",
                [](const ExchangeCrossword& crossword, QByteArray& out) {
                    // WriteCrossword returns its bytes and reports no error, so this wrapper gives
                    // it the shape of the other writers.
                    out = IpuzFile::WriteCrossword(crossword);
                    return ExchangeError{};
                },
                &IpuzFile::WriteWordSearch,
                &IpuzFile::ReadCrossword,
                IpuzFile::kMaxFileSize,
                Cmd::ExportIpuz,
                "&ipuz File...",
                "Export ipuz File",
                "ipuz Files (*.ipuz)"};
    case Format::Puz:
        // The nullptr is the word search writer: it makes Holds false for a word search, and
        // Export then refuses before calling it.
        return {"puz",
                "a .puz file",
                "Across Lite",
                "an",
                &PuzFile::Write,
                nullptr,
                &PuzFile::Read,
                PuzFile::kMaxFileSize,
                Cmd::ExportPuz,
                "Across &Lite File (.puz)...",
                "Export Across Lite File",
                "Across Lite Files (*.puz)"};
    }
    // A value outside the enumeration is undefined behaviour here, so a Format must come from the
    // enumeration itself.
    Q_UNREACHABLE();
}

// Expects the suffix without its dot, as QFileInfo::suffix() gives it, in upper or lower case:
// "PUZ" finds the .puz format. An empty suffix finds none.
std::optional<ExchangeFiles::Format> ExchangeFiles::FormatOfSuffix(const QString& suffix) {
    for (const Format format : kFormats) {
        if (suffix.compare(QLatin1String(Describe(format).suffix), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

QString ExchangeFiles::SuffixOf(Format format) {
    return QString::fromLatin1(Describe(format).suffix);
}

QString ExchangeFiles::FileName(Format format) {
    return QString::fromLatin1(Describe(format).fileName);
}

// Asks about writing only; Reads answers for the other direction.
bool ExchangeFiles::Holds(Format format, CPageDocument::Kind kind) {
    const Description d = Describe(format);
    switch (kind) {
    case CPageDocument::Kind::WordSearch:
        return d.writeWordSearch != nullptr;
    case CPageDocument::Kind::Crossword:
        return d.writeCrossword != nullptr;
    }
    return false;
}

bool ExchangeFiles::Reads(Format format) {
    return Describe(format).readCrossword != nullptr;
}

QStringList ExchangeFiles::ReadSuffixes() {
    QStringList suffixes;
    for (const Format format : kFormats) {
        if (Reads(format))
            suffixes << QLatin1Char('.') + SuffixOf(format);
    }
    return suffixes;
}

// Builds a file dialog filter from the formats that can be read, for instance "ipuz and Across
// Lite Crosswords (*.ipuz *.puz)".
QString ExchangeFiles::OpenFilter() {
    QStringList families, patterns;
    for (const Format format : kFormats) {
        if (!Reads(format))
            continue;
        families << QString::fromLatin1(Describe(format).family);
        patterns << QStringLiteral("*.") + SuffixOf(format);
    }
    return QStringLiteral("%1 Crosswords (%2)")
        .arg(Listed(families, QStringLiteral("and")), patterns.join(QLatin1Char(' ')));
}

// No items give an empty text and one item gives itself. Two give "a and b", three "a, b and c",
// without a comma before the conjunction.
QString ExchangeFiles::Listed(const QStringList& items, const QString& conjunction) {
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + conjunction +
           QLatin1Char(' ') + items.last();
}

ExchangeError ExchangeFiles::Export(const CPageDocument& doc, Format format, QByteArray& out) {
    const Description d = Describe(format);
    if (!Holds(format, doc)) {
        QStringList others;
        for (const Format other : kFormats) {
            if (Holds(other, doc))
                others << FileName(other);
        }
        // There are two document kinds, so a format that cannot hold this one is described by the
        // other. A word search sent to .puz gives "A .puz file holds crosswords only; a word
        // search can be written as an ipuz file."
        const CPageDocument::Kind held = doc.DocKind() == CPageDocument::Kind::WordSearch
                                             ? CPageDocument::Kind::Crossword
                                             : CPageDocument::Kind::WordSearch;
        return ExchangeError::Refused(QStringLiteral("%1 holds %2s only; a %3 can be written as %4.")
                                          .arg(Capitalised(FileName(format)), KindName(held),
                                               KindName(doc.DocKind()),
                                               Listed(others, QStringLiteral("or"))));
    }
    // The casts rely on DocKind() naming the document's real class, and the writers called here
    // are not null because Holds has passed.
    switch (doc.DocKind()) {
    case CPageDocument::Kind::WordSearch:
        return d.writeWordSearch(static_cast<const CPuzzleDoc&>(doc), out);
    case CPageDocument::Kind::Crossword: {
        ExchangeCrossword crossword;
        if (ExchangeError e = CrosswordExchange::FromDocument(static_cast<const CXWordDoc&>(doc),
                                                              FileName(format), crossword))
            return e;
        return d.writeCrossword(crossword, out);
    }
    }
    return {};
}

ExchangeError ExchangeFiles::ExportToFile(const CPageDocument& doc, Format format, const QString& path) {
    QByteArray bytes;
    // The bytes are complete before the path is opened, so a refused puzzle leaves a file already
    // there untouched.
    if (ExchangeError e = Export(doc, format, bytes))
        return e;
    const PageExport::Error written = PageExport::WriteFile(path, [&bytes](QIODevice& out) {
        // A short write counts as a failure too, not only the -1 of an error.
        if (out.write(bytes) != bytes.size())
            return PageExport::Error::Of(PageExport::Error::Code::NotWritten, out.errorString());
        return PageExport::Error{};
    });
    if (written)
        return ExchangeError::Of(ExchangeError::Code::NotWritten, written.text);
    return {};
}

ExchangeError ExchangeFiles::Import(Format format, const QByteArray& bytes, CXWordDoc& doc,
                                    QStringList& notes) {
    const Description d = Describe(format);
    if (!d.readCrossword)
        return ExchangeError::Unreadable(
            QStringLiteral("%1 is only written, never read.").arg(Capitalised(FileName(format))));
    ExchangeCrossword crossword;
    // The whole file is read into crossword before doc or notes is touched, so a file the reader
    // rejects leaves both as they were.
    if (const ExchangeError read = d.readCrossword(bytes, crossword))
        return read;
    return CrosswordExchange::ToDocument(crossword, doc, notes);
}

// Chooses the reader by the file's suffix alone; whether the contents fit is for the reader to
// find out.
ExchangeError ExchangeFiles::ImportFile(const QString& path, CXWordDoc& doc, QStringList& notes) {
    const QFileInfo info(path);
    const std::optional<Format> format = FormatOfSuffix(info.suffix());
    if (!format || !Reads(*format)) {
        QStringList named;
        QString article;
        for (const Format f : kFormats) {
            if (!Reads(f))
                continue;
            const Description d = Describe(f);
            // Only the first format's article is used, because it stands before the whole list:
            // "photo.png is not an ipuz (.ipuz) or Across Lite (.puz) file."
            if (article.isEmpty())
                article = QString::fromLatin1(d.article);
            named << QStringLiteral("%1 (.%2)").arg(QString::fromLatin1(d.family), SuffixOf(f));
        }
        return ExchangeError::Unreadable(
            QStringLiteral("%1 is not %2 %3 file.")
                .arg(info.fileName(), article, Listed(named, QStringLiteral("or"))));
    }
    // The limit belongs to the format and is handed to the file reading, so an oversized file is
    // turned away before any parsing.
    const qint64 limit = Describe(*format).maxFileSize;
    QByteArray bytes;
    QString why;
    switch (RegularFile::Read(path, limit, &bytes, &why)) {
    case RegularFile::Status::Ok:
        break;
    case RegularFile::Status::Missing:
        return ExchangeError::Unreadable(QStringLiteral("%1 does not exist.").arg(path));
    case RegularFile::Status::NotRegular:
        return ExchangeError::Unreadable(QStringLiteral("%1 is not a regular file.").arg(path));
    case RegularFile::Status::TooLarge:
        // The shift turns bytes into whole MiB, rounding down: 3145728 >> 20 is 3.
        return ExchangeError::Unreadable(
            QStringLiteral("%1 is larger than %2 MiB, far more than a crossword takes.")
                .arg(path)
                .arg(limit >> 20));
    case RegularFile::Status::CannotOpen:
        return ExchangeError::Unreadable(QStringLiteral("%1 cannot be read: %2").arg(path, why));
    }
    return Import(*format, bytes, doc, notes);
}
