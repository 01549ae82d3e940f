#pragma once
// The application framework's application: the document templates, the open documents and their
// windows, New, Open, Save and Save As, the close questions, the recent-file list, the settings
// store and the printer. The program derives its own application from it. Its windows reach it
// through the frame host's calls only.
#include "framework/CDocTemplate.h"
#include "framework/CommandTarget.h"
#include "framework/FrameHost.h"
#include "framework/IniFile.h"
#include "framework/RecentFileList.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class CMDIChildWnd;
class CMDIFrameWnd;
class PrintableDocument;
class QPrinter;
class QWidget;

class CWinApp : public QObject, public CommandTarget, public FrameHost {
    Q_OBJECT
public:
    explicit CWinApp(const QString& profilePath = IniFile::DefaultPath(), QObject* parent = nullptr);
    ~CWinApp() override;

    IniFile& Profile() { return profile_; }
    RecentFileList& RecentFiles() override { return recent_; }
    // The printer the print set-up edits and printing uses; made on first use.
    QPrinter& Printer();

    void AddDocTemplate(CDocTemplate docTemplate);
    const std::vector<CDocTemplate>& Templates() const { return templates_; }

    CMDIFrameWnd* MainFrame() const { return mainFrame_.get(); }
    void SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame);

    // Whether a new document runs its wizard.
    virtual bool NewDocumentRunsWizard() const { return false; }

    // File New: with more than one type, asks for it first. Returns the new document or nullptr.
    PrintableDocument* FileNew();
    PrintableDocument* NewDocument(int templateIndex);
    // A new untitled document of that type holding contents (a document's stream, such as one from
    // the clipboard), marked changed since it is in no file; nullptr when contents cannot be read
    // (the document's own messages have been shown).
    PrintableDocument* NewDocumentFrom(int templateIndex, const QByteArray& contents);
    // Shows doc, the embedded document of an object, in a window of its own; the application owns it
    // from now on, and deletes it when its last window closes.
    PrintableDocument* OpenEmbedded(std::unique_ptr<PrintableDocument> doc, int templateIndex);
    // The index of the type with that type id ("BramblyWordSearch"), or -1.
    int TemplateIndexOf(const QString& typeId) const;
    // File Open: asks for a file, then opens it.
    void FileOpen();
    // The name of the Open dialog's first filter, which shows the files of every document type
    // ("Puzzles" gives "Puzzles (*.pzl *.xwd)"); none when empty.
    QString allDocumentsFilterName;
    // Opens path, or activates its window when it is open already; nullptr on failure (the
    // document's own messages have been shown). A file another program made, of an extension a
    // template imports, becomes a new untitled document of that type instead.
    PrintableDocument* OpenDocumentFile(const QString& path) override;

    bool SaveDocument(PrintableDocument& doc) override;
    bool SaveDocumentAs(PrintableDocument& doc) override;
    // Sends an embedded document's state to its container; "Could not update client." when that fails.
    bool UpdateClient(PrintableDocument& doc) override;
    // Writes the document to a file it asks for, keeping the document's own name and state.
    bool SaveCopyAs(PrintableDocument& doc) override;
    // "Save changes to %1?" for a changed document, "Update %1 before proceeding?" for a changed
    // embedded one: true when the caller may go on closing it.
    bool SaveModified(PrintableDocument& doc) override;
    // Asks for every changed document; false as soon as one answer stops the closing.
    bool SaveAllModified() override;
    bool CloseDocument(PrintableDocument& doc) override;
    // Closes every window without asking.
    void CloseAllDocuments() override;

    std::vector<PrintableDocument*> Documents() const;
    const CDocTemplate* TemplateOf(const PrintableDocument* doc) const;
    int ResourceIdOf(const PrintableDocument* doc) const override;
    std::vector<CMDIChildWnd*> FramesOf(const PrintableDocument* doc) const override;
    // Another window (view) on doc; the first window of a new or opened document is made the same way.
    CMDIChildWnd* NewWindow(PrintableDocument* doc) override;
    // A frame is going away; its document goes with its last frame.
    void FrameClosed(CMDIChildWnd* frame) override;
    CommandTarget& AppCommands() override { return *this; }

    using PrintSetupRunner = std::function<void(QPrinter& printer, QWidget* parent)>;
    // Replaces the printer set-up dialog (tests); an empty runner restores the dialog.
    static void SetPrintSetupRunner(PrintSetupRunner runner);

Q_SIGNALS:
    void DocumentsChanged();

private:
    struct OpenDocument {
        std::unique_ptr<PrintableDocument> doc;
        int templateIndex = 0;
        std::vector<CMDIChildWnd*> frames;
    };
    OpenDocument* Find(const PrintableDocument* doc);
    const OpenDocument* Find(const PrintableDocument* doc) const;
    PrintableDocument* Adopt(std::unique_ptr<PrintableDocument> doc, int templateIndex);
    // A new document of the type under the next untitled name, filled by fill (false: abandoned).
    PrintableDocument* NewUntitled(int templateIndex, const std::function<bool(PrintableDocument&)>& fill);
    PrintableDocument* ImportDocument(int templateIndex, const QString& path);
    QString UntitledName(int templateIndex) const;
    bool DoSave(PrintableDocument& doc, const QString& path);
    // The save-file request of doc's type, titled title: the chosen absolute path, or empty.
    QString AskSavePath(const PrintableDocument& doc, const QString& title);
    void UpdateFrameTitles(const PrintableDocument* doc);
    void OpenRecentFile(int index);

    IniFile profile_;
    RecentFileList recent_;
    std::unique_ptr<QPrinter> printer_;
    std::vector<CDocTemplate> templates_;
    std::vector<int> untitledCount_;
    std::vector<OpenDocument> documents_;
    std::unique_ptr<CMDIFrameWnd> mainFrame_;
    bool shuttingDown_ = false;
};
