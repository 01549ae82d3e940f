#include "framework/CDocument.h"

#include "framework/CompoundFile.h"
#include "framework/Prompter.h"

#include <QFileInfo>

CDocument::CDocument(QObject* parent) : QObject(parent) {}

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
    Q_EMIT ViewsNeedUpdate(sender);
}

void CDocument::UpdateAllItems() {
    Q_EMIT ItemsNeedUpdate();
}

bool CDocument::ReadContents(const QByteArray& contents) {
    try {
        ArchiveReader ar(contents);
        Read(ar);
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
    return true;
}

bool CDocument::WriteFile(const QString& path, bool keepOtherStreams) const {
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
    if (!WriteFile(path, sameFile))
        return false;
    SetPathName(path);
    SetModifiedFlag(false);
    return true;
}
