#pragma once
// Compound files (structured storage) holding a document's byte stream "Contents". A file that is
// not a compound file is taken whole as that stream. Saving always writes a compound file, into a
// temporary file beside the target that is then renamed over it, so a failed save leaves the old
// file whole.
#include <QByteArray>
#include <QString>

class CompoundFile {
public:
    // Ok; CannotOpen (missing, no permission: the reason in error); NoContents (a compound file
    // without the stream); Refused (not a regular file, or larger than MaxFileBytes).
    enum class ReadStatus { Ok, CannotOpen, NoContents, Refused };

    // The largest document file read. A word search stream is at most about 12 KB (30 x 30
    // squares, 40 words of 30 letters); a crossword's only texts without a fixed size are the clues
    // and answers of its 100 boxes, a few KB on any page. With the compound file around them a real
    // document stays far below 1 MB; anything above this is no document and is not read into memory.
    static constexpr qint64 MaxFileBytes = 16 << 20;

    struct ReadResult {
        ReadStatus status = ReadStatus::CannotOpen;
        QByteArray contents;
        bool compound = false; // the file was a compound file (else a plain stream)
        QString error;         // why the file could not be opened
    };

    static constexpr const char* kStreamName = "Contents";

    static ReadResult ReadContents(const QString& path);
    static ReadResult ReadContentsFromBytes(const QByteArray& file);

    // The whole compound file for `contents`. When `keep` holds an existing compound file, its other
    // streams and storages are carried over unchanged.
    static QByteArray BuildFile(const QByteArray& contents, const QByteArray& keep = QByteArray());
    // Writes BuildFile(contents, the current target file) to path. On failure returns false with a
    // reason in *error and leaves any existing file untouched.
    static bool WriteContents(const QString& path, const QByteArray& contents, bool keepOtherStreams,
                              QString* error);

    static bool LooksCompound(const QByteArray& head);
};
