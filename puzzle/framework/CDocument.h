#pragma once
// The base of the editor's documents: a title, the path it was opened from or saved to, a modified
// flag, its command table and the notifications its views and embedded copies listen to. Reading and
// writing go through the document archive inside the compound file's "Contents" stream.
#include "framework/Archive.h"
#include "framework/CommandTarget.h"

#include <QObject>
#include <QString>
#include <vector>

class ServerSite;

class CDocument : public QObject, public CommandTarget {
    Q_OBJECT
public:
    explicit CDocument(QObject* parent = nullptr);
    ~CDocument() override;

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    const QString& PathName() const { return pathName_; }
    void SetPathName(const QString& path);

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);

    // A new document: reset to the defaults, then, when runWizard is set and a properties sheet is
    // available, the wizard; false when the wizard was cancelled (the document is then abandoned).
    virtual bool OnNewDocument(bool runWizard) = 0;

    // Reads path: the program's own messages, then "Unexpected file format." for a format error,
    // or the framework's open error; false when the document could not be read.
    virtual bool OnOpenDocument(const QString& path);
    // Writes path as a compound file; on failure shows "Failed to save document." and returns false.
    virtual bool OnSaveDocument(const QString& path);
    // Writes path as a compound file, keeping the document's name and modified flag (Save Copy As);
    // the same message on failure.
    bool SaveCopy(const QString& path) const;

    // Reads the "Contents" bytes into this freshly constructed document. Throws ArchiveEndOfData or
    // ArchiveFormatError (after its own message); the caller reports "Unexpected file format.".
    virtual void Read(ArchiveReader& ar) = 0;
    virtual void Write(ArchiveWriter& ar) const = 0;
    // What a snapshot keeps beyond the contents stream: state the file leaves out but the page
    // shows. Read back right after Read.
    virtual void WriteState(ArchiveWriter&) const {}
    virtual void ReadState(ArchiveReader&) {}

    // Reads a whole stream the way OnOpenDocument does, with the same messages. Used for files,
    // for embedded copies and by the command-line tool.
    bool ReadContents(const QByteArray& contents);
    QByteArray WriteContents() const;

    // The container of an embedded document (not owned); null for a document of a file.
    ServerSite* GetServerSite() const { return serverSite_; }
    void SetServerSite(ServerSite* site) { serverSite_ = site; }
    bool IsEmbedded() const { return serverSite_ != nullptr; }

    // Asks every view to repaint (after noting the change for Undo); the sender (a view) is passed
    // on so it can skip itself.
    void UpdateAllViews(QObject* sender = nullptr);

    // Undo and Reapply: the document's states before and after its changes, kept as snapshots.
    // A change is noted when the document's views are told to repaint (every edit ends so) and
    // after each command; a snapshot that differs from the last one noted puts that one on the
    // undo list and empties the reapply list. A document whose state is the one its file holds is
    // not modified, whatever its last edit said.
    static constexpr int kUndoLimit = 100;
    bool CanUndo() const { return !undo_.empty(); }
    bool CanReapply() const { return !reapply_.empty(); }
    void Undo();
    void Reapply();
    void RecordChange();
    // Starts the history afresh from the document as it stands, which is also how its file holds it
    // unless it is marked modified (a new document, one just opened).
    void ResetHistory();
    // The document's whole state: its contents stream, then what the file does not keep.
    QByteArray SaveSnapshot() const;
    void RestoreSnapshot(const QByteArray& snapshot);
    // Tells embedded copies that the page changed.
    void UpdateAllItems();

Q_SIGNALS:
    void ViewsNeedUpdate(QObject* sender);
    void ItemsNeedUpdate();
    void ModifiedChanged(bool modified);
    void TitleChanged();

private:
    void Restore(std::vector<QByteArray>& from, std::vector<QByteArray>& to);
    bool WriteFile(const QString& path, bool keepOtherStreams) const;

    QString title_;
    QString pathName_;
    bool modified_ = false;
    std::vector<QByteArray> undo_;
    std::vector<QByteArray> reapply_;
    QByteArray current_; // the state last noted
    QByteArray saved_;   // the state the file holds; empty when unknown
    bool historyStarted_ = false;
    bool restoring_ = false;
    ServerSite* serverSite_ = nullptr;
};
