#pragma once
// What the frame windows ask of the application that owns them: the documents' types, new
// windows, opening, saving and closing, the recent files, and the last target of the command
// routing. The application implements it, so that the frames need not know the application and
// the arrows point from the application down to its windows.
#include <QString>
#include <vector>

class CMDIChildWnd;
class CommandTarget;
class PrintableDocument;
class RecentFileList;

class FrameHost {
public:
    virtual ~FrameHost();

    // The last target of the routing, after the active view, its document and frame, the main frame.
    virtual CommandTarget& AppCommands() = 0;
    // The resource id of doc's type (its menu and icon); 0 for a document the host does not hold.
    virtual int ResourceIdOf(const PrintableDocument* doc) const = 0;
    virtual RecentFileList& RecentFiles() = 0;

    // Another window on doc; nullptr when none could be made.
    virtual CMDIChildWnd* NewWindow(PrintableDocument* doc) = 0;
    virtual PrintableDocument* OpenDocumentFile(const QString& path) = 0;
    virtual bool SaveDocument(PrintableDocument& doc) = 0;
    virtual bool SaveDocumentAs(PrintableDocument& doc) = 0;
    // An embedded document: its state goes to its container ("Update"), or to a file of its own
    // that the document does not take as its name ("Save Copy As").
    virtual bool UpdateClient(PrintableDocument& doc) = 0;
    virtual bool SaveCopyAs(PrintableDocument& doc) = 0;
    // "Save changes to %1?" for a changed document ("Update %1 before proceeding?" for an embedded
    // one): true when the caller may go on closing it.
    virtual bool SaveModified(PrintableDocument& doc) = 0;
    // Asks for every changed document; false as soon as one answer stops the closing.
    virtual bool SaveAllModified() = 0;
    // File Close: asks to save a changed document, then closes every window of it; false when the
    // answer kept it open.
    virtual bool CloseDocument(PrintableDocument& doc) = 0;
    virtual void CloseAllDocuments() = 0;

    virtual std::vector<CMDIChildWnd*> FramesOf(const PrintableDocument* doc) const = 0;
    // A frame is going away; its document goes with its last frame.
    virtual void FrameClosed(CMDIChildWnd* frame) = 0;
};
