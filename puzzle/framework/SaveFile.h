#pragma once
// Every file the editor and its tools write goes through a SaveFile: the bytes go to a temporary
// file beside the target ("NAME.save-XXXXXX"), every write, the flush to the disk and the close are
// checked, and only then is the temporary file renamed over the target. A full disk, a file size
// limit or any other failure leaves the old file whole and is reported; the caller decides whether
// a person is told.
//
// A save killed part way leaves its temporary file behind. The next save of the same target
// removes those: names of exactly this pattern, regular files of the same owner, not touched for
// StaleSeconds, and not locked. A save holds a lock on its temporary file until it is done, so a
// save still running elsewhere (another instance, another machine on a shared folder) never loses
// its file; the age covers the moment between creating the file and locking it.
//
// Two kinds of target are not replaced that way: an empty regular file is filled where it is (a
// file handed over to be filled, as file managers hand thumbnailers theirs; on failure it is left
// empty again), and a read-only file (no write permission for this user) only with consent, as a
// file dialog asks before it lets one be replaced. Links are followed as the kernel follows them:
// in a sticky folder anyone may write to, another user's link is refused.
//
// It is also a write-only, sequential QIODevice, so that a writer that streams (a picture written
// in bands) writes through it: open(WriteOnly), write, then Commit.
#include <QByteArray>
#include <QIODevice>
#include <QString>

class SaveFile : public QIODevice {
    Q_OBJECT
public:
    static constexpr int StaleSeconds = 300;

    explicit SaveFile(const QString& path, QObject* parent = nullptr);
    // Removes the temporary file unless it was committed.
    ~SaveFile() override;

    // Creates the temporary file. False (with ErrorString) when the target is a folder or another
    // kind of non-regular file, or the temporary file cannot be made.
    bool Open();
    // As Open, for writers that take a QIODevice; only WriteOnly is possible.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // False once any write has failed; a failed save stays failed.
    bool Write(const char* data, qint64 size);
    bool Write(const QByteArray& bytes) { return Write(bytes.constData(), bytes.size()); }
    // Flushes to the disk, closes and renames over the target.
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Cancel();

    const QString& ErrorString() const { return error_; }

    // Open, Write and Commit in one; on failure false with the reason in *error.
    static bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);
    // Whether fileName is a temporary file of a save of the target named targetName (both without
    // folder).
    static bool IsTemporaryOf(const QString& fileName, const QString& targetName);

    // For a program that must end at once: every save under way is dropped (its temporary file
    // removed, a file being filled in place emptied again). Safe from any thread.
    static void AbandonAll();

    // Whether path (its links followed) is an existing file this user has no write permission for.
    static bool IsReadOnly(const QString& path);
    // While one lives, saves of path may replace it although it is read-only: the person agreed,
    // or the command was given --force.
    class ReadOnlyConsent {
    public:
        explicit ReadOnlyConsent(const QString& path);
        ~ReadOnlyConsent();
        ReadOnlyConsent(const ReadOnlyConsent&) = delete;
        ReadOnlyConsent& operator=(const ReadOnlyConsent&) = delete;

    private:
        QString path_;
    };

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void Fail(const QString& why);
    void FailWithErrno();
    void RemoveStaleTemporaries() const;
    void Track(bool live); // enters or leaves the saves under way

    QString refused_; // why a link on the way is not followed (made with path_, so before it)
    QString path_;    // the target with its links followed
    QString temp_;    // the temporary file while it exists
    QString error_;
    int fd_ = -1;
    bool inPlace_ = false; // writing into the target itself
    bool failed_ = false;
};
