#pragma once
// Compound files (structured storage) holding a document's byte stream "Contents". A file that is
// not a compound file is taken whole as that stream. Saving always writes a compound file, into a
// temporary file beside the target that is then renamed over it, so a failed save leaves the old
// file whole.
#include <QByteArray>
#include <QString>

class CompoundFile {
public:
    enum class ReadStatus { Ok, CannotOpen, NoContents };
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
