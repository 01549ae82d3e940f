/*
 * Ties the exchange formats to the documents. Export turns a crossword into an ExchangeCrossword
 * and hands that to the format's writer, while a word search goes straight to the ipuz writer;
 * import runs the other way, and fills crossword documents only. The file versions wrap the
 * in-memory ones with reading or writing, and the first error ends the work and is returned to the
 * caller.
 */
#include "exchange/ExchangeFiles.h"

#include "crossword/CXWordDoc.h"
#include "exchange/CrosswordExchange.h"
#include "exchange/IpuzFile.h"
#include "exchange/PuzFile.h"
#include "framework/RegularFile.h"
#include "page/PageExport.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QFileInfo>

std::optional<ExchangeFiles::Format> ExchangeFiles::FormatOfSuffix(const QString& suffix) {
    if (suffix.compare(QLatin1String("ipuz"), Qt::CaseInsensitive) == 0)
        return Format::Ipuz;
    if (suffix.compare(QLatin1String("puz"), Qt::CaseInsensitive) == 0)
        return Format::Puz;
    return std::nullopt;
}

QString ExchangeFiles::SuffixOf(Format format) {
    return format == Format::Ipuz ? QStringLiteral("ipuz") : QStringLiteral("puz");
}

QString ExchangeFiles::FileName(Format format) {
    return format == Format::Ipuz ? QStringLiteral("an ipuz file") : QStringLiteral("a .puz file");
}

// Must agree with Export, which refuses the one pair this answers false for: a word search as
// .puz.
bool ExchangeFiles::Holds(Format format, const CPageDocument& doc) {
    return format == Format::Ipuz || doc.DocKind() == CPageDocument::Kind::Crossword;
}

ExchangeError ExchangeFiles::Export(const CPageDocument& doc, Format format, QByteArray& out) {
    if (doc.DocKind() == CPageDocument::Kind::WordSearch) {
        if (format == Format::Puz)
            return ExchangeError::Refused(QStringLiteral(
                "A .puz file holds crosswords only; a word search can be written as an ipuz file."));
        // The cast is unchecked and rests on DocKind alone. Past this branch each document is
        // taken for a crossword, so a third kind would need a branch of its own.
        return IpuzFile::WriteWordSearch(static_cast<const CPuzzleDoc&>(doc), out);
    }
    ExchangeCrossword crossword;
    if (ExchangeError e =
            CrosswordExchange::FromDocument(static_cast<const CXWordDoc&>(doc), FileName(format), crossword))
        return e;
    if (format == Format::Ipuz) {
        out = IpuzFile::WriteCrossword(crossword);
        return {};
    }
    return PuzFile::Write(crossword, out);
}

ExchangeError ExchangeFiles::ExportToFile(const CPageDocument& doc, Format format, const QString& path) {
    // The bytes are made in full before the path is touched, so a puzzle that is refused leaves an
    // existing file alone.
    QByteArray bytes;
    if (ExchangeError e = Export(doc, format, bytes))
        return e;
    const PageExport::Error written = PageExport::WriteFile(path, [&bytes](QIODevice& out) {
        // A short write counts as a failure, not only an error return.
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
    ExchangeCrossword crossword;
    const ExchangeError read =
        format == Format::Ipuz ? IpuzFile::ReadCrossword(bytes, crossword) : PuzFile::Read(bytes, crossword);
    if (read)
        return read;
    return CrosswordExchange::ToDocument(crossword, doc, notes);
}

ExchangeError ExchangeFiles::ImportFile(const QString& path, CXWordDoc& doc, QStringList& notes) {
    const QFileInfo info(path);
    // Only the last suffix counts: week.puz.ipuz is read as ipuz. The name is judged before the
    // disk is looked at, so a missing notes.txt is reported as the wrong type, not as missing.
    const std::optional<Format> format = FormatOfSuffix(info.suffix());
    if (!format)
        return ExchangeError::Unreadable(
            QStringLiteral("%1 is not an ipuz (.ipuz) or Across Lite (.puz) file.").arg(info.fileName()));
    // Each format has its own limit, and it is handed to the read so that an oversized file is
    // refused there instead of being parsed.
    const qint64 limit = *format == Format::Ipuz ? IpuzFile::kMaxFileSize : PuzFile::kMaxFileSize;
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
        // The shift turns bytes into whole MiB, rounding down: 8388608 gives 8.
        return ExchangeError::Unreadable(
            QStringLiteral("%1 is larger than %2 MiB, far more than a crossword takes.")
                .arg(path)
                .arg(limit >> 20));
    case RegularFile::Status::CannotOpen:
        return ExchangeError::Unreadable(QStringLiteral("%1 cannot be read: %2").arg(path, why));
    }
    return Import(*format, bytes, doc, notes);
}
