#include "framework/CDocument.h"

#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "framework/Prompter.h"
#include "framework/ReplaceQuestion.h"

#include <QFileInfo>

CDocument::CDocument(QObject* parent) : QObject(parent) {
    AddCommand(
        Cmd::EditUndo, [this] { Undo(); }, [this](CommandState& s) { s.enabled = CanUndo(); });
    AddCommand(
        Cmd::EditReapply, [this] { Reapply(); }, [this](CommandState& s) { s.enabled = CanReapply(); });
}

CDocument::~CDocument() = default;

void CDocument::SetTitle(const QString& title) {
    if (title_ == title)
        return;
    title_ = title;
    Q_EMIT TitleChanged();
}

void CDocument::SetPathName(const QString& path) {
    pathName_ = path;
    SetTitle(QFileInfo(path).fileName());
}

void CDocument::SetModifiedFlag(bool modified) {
    if (modified_ == modified)
        return;
    modified_ = modified;
    Q_EMIT ModifiedChanged(modified);
}

void CDocument::UpdateAllViews(QObject* sender) {
    RecordChange();
    Q_EMIT ViewsNeedUpdate(sender);
}

QByteArray CDocument::SaveSnapshot() const {
    ArchiveWriter ar;
    Write(ar);
    WriteState(ar);
    return ar.Data();
}

void CDocument::RestoreSnapshot(const QByteArray& snapshot) {
    ArchiveReader ar(snapshot);
    Read(ar);
    ReadState(ar);
}

void CDocument::ResetHistory() {
    undo_.clear();
    reapply_.clear();
    current_ = SaveSnapshot();
    // Empty means the file's state is unknown, so a later undo leaves the document marked
    // modified.
    saved_ = IsModified() ? QByteArray() : current_;
    historyStarted_ = true;
}

void CDocument::RecordChange() {
    if (restoring_)
        return;
    if (!historyStarted_) {
        ResetHistory();
        return;
    }
    QByteArray now = SaveSnapshot();
    if (now != current_) {
        undo_.push_back(std::move(current_));
        if (int(undo_.size()) > kUndoLimit)
            undo_.erase(undo_.begin());
        reapply_.clear();
        current_ = std::move(now);
    }
    // An edit that changed nothing (a click on a box, a dialog closed without a change) still marks
    // the document modified on its way: it is not, as long as it is what its file holds.
    if (IsModified() && !saved_.isEmpty() && current_ == saved_)
        SetModifiedFlag(false);
}

void CDocument::Undo() {
    RecordChange(); // a change not yet noted is the one to take back
    Restore(undo_, reapply_);
}

void CDocument::Reapply() {
    // If this finds a new change, it empties the reapply list and the restore below does nothing.
    RecordChange();
    Restore(reapply_, undo_);
}

void CDocument::Restore(std::vector<QByteArray>& from, std::vector<QByteArray>& to) {
    if (from.empty())
        return;
    // With A and B on the undo list and C current, Undo puts C on the reapply list and makes B
    // current, leaving A.
    to.push_back(std::move(current_));
    current_ = std::move(from.back());
    from.pop_back();
    restoring_ = true;
    bool restored = true;
    try {
        RestoreSnapshot(current_);
    } catch (const ArchiveEndOfData&) {
        restored = false;
    } catch (const ArchiveFormatError&) {
        restored = false;
    }
    restoring_ = false;
    if (restored) {
        // Changed exactly when the state differs from the one the file holds.
        SetModifiedFlag(saved_.isEmpty() || current_ != saved_);
    } else {
        // A snapshot that does not read back: keep what was read, as a change, and start afresh.
        SetModifiedFlag(true);
        // ResetHistory clears saved_ because the document is now marked modified. Putting it back
        // lets later undo steps still recognise the file's state.
        const QByteArray saved = saved_;
        ResetHistory();
        saved_ = saved;
    }
    Q_EMIT ViewsNeedUpdate(nullptr);
    UpdateAllItems();
}

void CDocument::UpdateAllItems() {
    Q_EMIT ItemsNeedUpdate();
}

bool CDocument::ReadContents(const QByteArray& contents) {
    try {
        ArchiveReader ar(contents);
        Read(ar);
        ResetHistory();
        return true;
    } catch (const ArchiveEndOfData&) {
    } catch (const ArchiveFormatError&) {
    }
    prompter().Message(QStringLiteral("Unexpected file format."), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

QByteArray CDocument::WriteContents() const {
    ArchiveWriter ar;
    Write(ar);
    return ar.Data();
}

bool CDocument::OnOpenDocument(const QString& path) {
    const CompoundFile::ReadResult file = CompoundFile::ReadContents(path);
    switch (file.status) {
    case CompoundFile::ReadStatus::CannotOpen:
        prompter().Message(QStringLiteral("Cannot open %1.\n%2").arg(path, file.error), MsgButtons::Ok,
                           MsgIcon::Exclamation);
        return false;
    case CompoundFile::ReadStatus::NoContents:
    case CompoundFile::ReadStatus::Refused:
        prompter().Message(QStringLiteral("Unexpected file format."), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    case CompoundFile::ReadStatus::Ok:
        break;
    }
    if (!ReadContents(file.contents))
        return false;
    SetPathName(path);
    SetModifiedFlag(false);
    // The history was already started in ReadContents, but perhaps with the modified flag set.
    // Starting again after clearing it makes saved_ the opened state.
    ResetHistory();
    return true;
}

bool CDocument::WriteFile(const QString& path, bool keepOtherStreams) const {
    const ReplaceQuestion replace(path);
    if (!replace.Agreed())
        return false;
    QString error;
    if (CompoundFile::WriteContents(path, WriteContents(), keepOtherStreams, &error))
        return true;
    prompter().Message(QStringLiteral("Failed to save document.\n%1").arg(error), MsgButtons::Ok,
                       MsgIcon::Exclamation);
    return false;
}

bool CDocument::SaveCopy(const QString& path) const {
    return WriteFile(path, false);
}

bool CDocument::OnSaveDocument(const QString& path) {
    // Saving under the name the document came from keeps whatever else that storage holds.
    const bool sameFile = !pathName_.isEmpty() && QFileInfo(path) == QFileInfo(pathName_);
    // A failed write returns before the path, flag and saved state change, so the document still
    // counts as unsaved.
    if (!WriteFile(path, sameFile))
        return false;
    SetPathName(path);
    SetModifiedFlag(false);
    // The history stays; the state saved is now the one the file holds.
    RecordChange();
    // RecordChange has just brought current_ up to date, so undoing past this save marks the
    // document modified and reapplying back to it clears the mark.
    saved_ = current_;
    return true;
}
