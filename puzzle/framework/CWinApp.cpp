/*
 * Keeps the open documents, their windows and the printer of the application, and carries out the
 * File commands. Each way of getting a document, whether new, read, imported or embedded, ends in
 * Adopt, which records it in documents_ and gives it a first window through NewWindow; FrameClosed
 * undoes this when the last window goes. Templates must be added before documents can be made, and
 * a main frame must be set before a document can be adopted, since a document without a window is
 * dropped. Saving runs through SaveModified, whose result tells the caller whether to go on.
 */
#include "framework/CWinApp.h"

#include "framework/CMDIChildWnd.h"
#include "framework/CMDIFrameWnd.h"
#include "framework/CPrintJob.h"
#include "framework/CView.h"
#include "framework/CommandIds.h"
#include "framework/Paper.h"
#include "framework/PrintableDocument.h"
#include "framework/Prompter.h"
#include "framework/ServerSite.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {
// Holds the replacement for the page setup dialog, shared by the whole process. While it is empty
// the command shows the real dialog.
CWinApp::PrintSetupRunner& PrintSetup() {
    static CWinApp::PrintSetupRunner runner;
    return runner;
}

const QString kAllFiles = QStringLiteral("All Files (*.*)");

// Two existing files are compared by canonical path, so a symbolic link and its target count as
// one file. If either is missing there is no canonical path, and the cleaned absolute paths are
// compared as text: /a/b/../c equals /a/c. An empty path, as an untitled document has, matches
// nothing, not even another empty one.
bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}
} // namespace

CWinApp::CWinApp(const QString& profilePath, QObject* parent)
    : QObject(parent), profile_(profilePath), recent_(profile_) {
    // Printing uses the printer that Print Setup edits.
    CPrintJob::SetPrinter(&Printer());
    AddCommand(Cmd::FileNew, [this] { FileNew(); });
    AddCommand(Cmd::FileOpen, [this] { FileOpen(); });
    AddCommand(Cmd::FilePrintSetup, [this] {
        QWidget* parent = mainFrame_.get();
        if (PrintSetup()) {
            PrintSetup()(Printer(), parent);
            return;
        }
        QPageSetupDialog dialog(&Printer(), parent);
        dialog.exec();
    });
    AddCommand(Cmd::AppExit, [this] {
        if (mainFrame_)
            mainFrame_->close();
    });
    // Each slot of the recent list has its own command, so the ids from FileMru1 on must be
    // consecutive for kSize entries. A slot beyond the current length of the list is disabled:
    // with 2 files, only slots 0 and 1 are enabled.
    for (int i = 0; i < RecentFileList::kSize; ++i) {
        AddCommand(
            Cmd::FileMru1 + i, [this, i] { OpenRecentFile(i); },
            [this, i](CommandState& s) { s.enabled = i < recent_.Files().size(); });
    }
}

CWinApp::~CWinApp() {
    // Windows first (their views watch the documents), then the documents.
    shuttingDown_ = true;
    mainFrame_.reset();
    documents_.clear();
    // The print jobs hold a bare pointer to printer_, which is about to be destroyed. It is
    // withdrawn only if it is still this one, so that a printer set by someone else since then
    // stays in use.
    if (&CPrintJob::Printer() == printer_.get())
        CPrintJob::SetPrinter(nullptr);
}

// Created at the first call, which the constructor makes, and then kept, so the choices made in
// Print Setup last as long as the application object.
QPrinter& CWinApp::Printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Without a printer of its own to say, the paper is the locale's (Letter where it measures
        // in inches), for printing and for the PDF export alike.
        if (QPrinterInfo::defaultPrinter().isNull())
            printer_->setPageLayout(Paper::OfLocale());
    }
    return *printer_;
}

void CWinApp::SetPrintSetupRunner(PrintSetupRunner runner) {
    PrintSetup() = std::move(runner);
}

// templates_ and untitledCount_ are parallel: a template's index also finds its counter, so both
// must grow together.
void CWinApp::AddDocTemplate(CDocTemplate docTemplate) {
    templates_.push_back(std::move(docTemplate));
    untitledCount_.push_back(0);
}

void CWinApp::SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame) {
    mainFrame_ = std::move(frame);
    // The frame is the context of the connection, so the connection ends when the frame is
    // destroyed.
    if (CMDIFrameWnd* main = mainFrame_.get())
        connect(this, &CWinApp::DocumentsChanged, main, [main] { main->OnDocumentsChanged(); });
}

// The result points into documents_, so use it at once and do not keep it while documents are
// added or removed. Null when doc is not open here.
CWinApp::OpenDocument* CWinApp::Find(const PrintableDocument* doc) {
    for (auto& open : documents_) {
        if (open.doc.get() == doc)
            return &open;
    }
    return nullptr;
}

const CWinApp::OpenDocument* CWinApp::Find(const PrintableDocument* doc) const {
    return const_cast<CWinApp*>(this)->Find(doc);
}

// Returns a copy of the list, so that callers can loop over it while documents are closed and
// leave documents_.
std::vector<PrintableDocument*> CWinApp::Documents() const {
    std::vector<PrintableDocument*> docs;
    for (const auto& open : documents_)
        docs.push_back(open.doc.get());
    return docs;
}

const CDocTemplate* CWinApp::TemplateOf(const PrintableDocument* doc) const {
    const OpenDocument* open = Find(doc);
    return open ? &templates_[open->templateIndex] : nullptr;
}

int CWinApp::ResourceIdOf(const PrintableDocument* doc) const {
    const CDocTemplate* t = TemplateOf(doc);
    if (!t)
        return 0;
    // An embedded document shows the menu made for it (Update and Save Copy As for Save).
    return doc->IsEmbedded() && t->embeddedMenuId != 0 ? t->embeddedMenuId : t->resourceId;
}

int CWinApp::TemplateIndexOf(const QString& typeId) const {
    for (int i = 0; i < int(templates_.size()); ++i) {
        if (templates_[i].TypeId() == typeId)
            return i;
    }
    return -1;
}

// A copy as well, for loops that close the frames they visit. Empty for a document that is not
// open.
std::vector<CMDIChildWnd*> CWinApp::FramesOf(const PrintableDocument* doc) const {
    const OpenDocument* open = Find(doc);
    return open ? open->frames : std::vector<CMDIChildWnd*>{};
}

PrintableDocument* CWinApp::FileNew() {
    if (templates_.empty())
        return nullptr;
    // With a single template there is nothing to choose and no question is asked.
    int index = 0;
    if (templates_.size() > 1) {
        QStringList names;
        for (const auto& t : templates_)
            names << t.NewName();
        index = prompter().Choose(QStringLiteral("New"), QStringLiteral("New"), names);
        // An index outside the list counts as a cancelled choice.
        if (index < 0 || index >= int(templates_.size()))
            return nullptr;
    }
    return NewDocument(index);
}

// Common path for documents that start without a file of their own: create, title, fill, adopt. A
// false from fill, such as a cancelled wizard or unreadable contents, destroys the document again.
// If two of a type were kept, the next is titled with 3, and it stays 3 for the following try when
// this one is given up.
PrintableDocument* CWinApp::NewUntitled(int templateIndex,
                                        const std::function<bool(PrintableDocument&)>& fill) {
    if (templateIndex < 0 || templateIndex >= int(templates_.size()))
        return nullptr;
    const CDocTemplate& t = templates_[templateIndex];
    std::unique_ptr<PrintableDocument> doc(t.createDocument ? t.createDocument() : nullptr);
    if (!doc)
        return nullptr;
    // The number is used up only by a document that is kept.
    doc->SetTitle(UntitledName(templateIndex));
    if (!fill(*doc))
        return nullptr;
    PrintableDocument* kept = Adopt(std::move(doc), templateIndex);
    if (kept)
        ++untitledCount_[templateIndex];
    return kept;
}

PrintableDocument* CWinApp::NewDocument(int templateIndex) {
    return NewUntitled(templateIndex,
                       [this](PrintableDocument& doc) { return doc.OnNewDocument(NewDocumentRunsWizard()); });
}

PrintableDocument* CWinApp::NewDocumentFrom(int templateIndex, const QByteArray& contents) {
    return NewUntitled(templateIndex, [&contents](PrintableDocument& doc) {
        if (!doc.ReadContents(contents))
            return false;
        // It is in no file yet: closing it asks to save it.
        doc.SetModifiedFlag(true);
        return true;
    });
}

// Takes over a document that is already made and filled. It gets no untitled name and uses up no
// number; if it is refused, it is destroyed with the argument.
PrintableDocument* CWinApp::OpenEmbedded(std::unique_ptr<PrintableDocument> doc, int templateIndex) {
    if (!doc || templateIndex < 0 || templateIndex >= int(templates_.size()))
        return nullptr;
    return Adopt(std::move(doc), templateIndex);
}

QString CWinApp::UntitledName(int templateIndex) const {
    return templates_[templateIndex].BaseName() + QString::number(untitledCount_[templateIndex] + 1);
}

// templateIndex is used unchecked here, so the caller must pass a valid one. The lambda may
// capture t and path by reference because NewUntitled calls it before returning.
PrintableDocument* CWinApp::ImportDocument(int templateIndex, const QString& path) {
    const CDocTemplate& t = templates_[templateIndex];
    return NewUntitled(templateIndex, [this, &t, &path](PrintableDocument& doc) {
        // The document is first set up as a new one without the wizard, then the import fills it.
        if (!doc.OnNewDocument(false) || !t.importDocument(doc, path))
            return false;
        // Nothing of it is saved in the type's own format yet.
        doc.SetModifiedFlag(true);
        recent_.Add(path);
        return true;
    });
}

PrintableDocument* CWinApp::Adopt(std::unique_ptr<PrintableDocument> doc, int templateIndex) {
    PrintableDocument* raw = doc.get();
    // Undo starts from the document as it first shows (after its wizard, or as read).
    raw->ResetHistory();
    // The entry must be in documents_ before NewWindow runs, because NewWindow looks the document
    // up there. raw stays valid, as moving the owning pointer does not move the document.
    documents_.push_back(OpenDocument{std::move(doc), templateIndex, {}});
    connect(raw, &CDocument::TitleChanged, this, [this, raw] { UpdateFrameTitles(raw); });
    connect(raw, &CDocument::ModifiedChanged, this, [this, raw] { UpdateFrameTitles(raw); });
    // The new entry is still the last one, so pop_back removes and destroys exactly this document.
    if (!NewWindow(raw)) {
        // A document nobody can see would never be closed.
        documents_.pop_back();
        return nullptr;
    }
    Q_EMIT DocumentsChanged();
    return raw;
}

// Also serves to open a further window on a document that is already shown. Null when the document
// is unknown, there is no main frame, or the template makes no view.
CMDIChildWnd* CWinApp::NewWindow(PrintableDocument* doc) {
    OpenDocument* open = Find(doc);
    if (!open || !mainFrame_)
        return nullptr;
    const CDocTemplate& t = templates_[open->templateIndex];
    CMDIChildWnd* frame = mainFrame_->CreateChildFrame(doc);
    CView* view = t.createView ? t.createView(doc, frame) : nullptr;
    // The frame is not in open->frames yet, so deleting it leaves no stale pointer there.
    if (!view) {
        delete frame;
        return nullptr;
    }
    frame->SetView(view);
    frame->setWindowIcon(mainFrame_->DocumentIcon(t.resourceId));
    open->frames.push_back(frame);
    // Comes after the frame is listed, because a second window changes the first one's title too.
    UpdateFrameTitles(doc);
    mainFrame_->AddChildFrame(frame);
    return frame;
}

void CWinApp::FrameClosed(CMDIChildWnd* frame) {
    for (auto it = documents_.begin(); it != documents_.end(); ++it) {
        auto& frames = it->frames;
        auto f = std::find(frames.begin(), frames.end(), frame);
        if (f == frames.end())
            continue;
        frames.erase(f);
        // The destructor is taking the windows down and clears the documents itself afterwards, so
        // here only the list of frames is kept right.
        if (shuttingDown_)
            return;
        if (frames.empty()) {
            // A handler of the document may still be running: delete it once control returns.
            PrintableDocument* doc = it->doc.release();
            documents_.erase(it);
            // Until it is deleted the document could still send title changes for an entry that no
            // longer exists.
            doc->disconnect(this);
            doc->deleteLater();
            Q_EMIT DocumentsChanged();
        } else {
            UpdateFrameTitles(it->doc.get());
        }
        return;
    }
}

void CWinApp::UpdateFrameTitles(const PrintableDocument* doc) {
    const OpenDocument* open = Find(doc);
    if (!open)
        return;
    // The windows are numbered only when there are several: two windows on Plan are Plan:1 and
    // Plan:2, and when one closes the other is plain Plan again.
    const int count = int(open->frames.size());
    for (int i = 0; i < count; ++i) {
        CMDIChildWnd* frame = open->frames[i];
        QString title = doc->Title();
        if (count > 1)
            title += QStringLiteral(":%1").arg(i + 1);
        // Qt shows [*] as an asterisk while the window is marked as modified, and hides it
        // otherwise.
        frame->setWindowTitle(title + QStringLiteral("[*]"));
        frame->setWindowModified(doc->IsModified());
    }
    if (mainFrame_)
        mainFrame_->UpdateTitle();
}

void CWinApp::FileOpen() {
    FileRequest request;
    request.title = QStringLiteral("Open");
    if (!allDocumentsFilterName.isEmpty() && templates_.size() > 1) {
        // First, so that the dialog starts by showing every kind of document, those read from
        // other programs' files included.
        QStringList patterns;
        // Extensions carry their leading dot, so an asterisk in front makes the whole pattern.
        for (const auto& t : templates_)
            patterns << QLatin1Char('*') + t.Extension();
        for (const auto& t : templates_) {
            if (t.importDocument) {
                for (const QString& extension : t.importExtensions)
                    patterns << QLatin1Char('*') + extension;
            }
        }
        request.filters << allDocumentsFilterName + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                               QLatin1Char(')');
    }
    for (const auto& t : templates_)
        request.filters << t.Filter();
    for (const auto& t : templates_) {
        if (!t.importFilter.isEmpty())
            request.filters << t.importFilter;
    }
    request.filters << kAllFiles;
    const QString path = prompter().OpenFileName(request);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

PrintableDocument* CWinApp::OpenDocumentFile(const QString& path) {
    if (path.isEmpty() || templates_.empty())
        return nullptr;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // A file that is already open is not read a second time; its first window is brought to the
    // front and the same document returned.
    for (auto& open : documents_) {
        if (SameFile(open.doc->PathName(), absolute)) {
            if (mainFrame_ && !open.frames.empty())
                mainFrame_->ActivateFrame(open.frames.front());
            return open.doc.get();
        }
    }
    // The type follows the extension; a file with any other name is tried as the first type.
    int index = 0;
    // Only the part after the last dot counts: a.b.c gives .c.
    const QString suffix = QLatin1Char('.') + QFileInfo(absolute).suffix();
    // Imports are tried before the types' own extensions, so a suffix that a template imports
    // never reaches the loop below.
    for (int i = 0; i < int(templates_.size()); ++i) {
        if (templates_[i].Imports(suffix))
            return ImportDocument(i, absolute);
    }
    for (int i = 0; i < int(templates_.size()); ++i) {
        if (suffix.compare(templates_[i].Extension(), Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    const CDocTemplate& t = templates_[index];
    std::unique_ptr<PrintableDocument> doc(t.createDocument ? t.createDocument() : nullptr);
    // A failed read returns before the path enters the recent list.
    if (!doc || !doc->OnOpenDocument(absolute))
        return nullptr;
    recent_.Add(absolute);
    return Adopt(std::move(doc), index);
}

void CWinApp::OpenRecentFile(int index) {
    // There are commands for kSize slots, but the list may be shorter.
    if (index < 0 || index >= recent_.Files().size())
        return;
    if (!OpenDocumentFile(recent_.Files()[index]))
        recent_.Remove(index);
}

bool CWinApp::DoSave(PrintableDocument& doc, const QString& path) {
    if (!doc.OnSaveDocument(path))
        return false;
    // Only a path that was really written becomes a recent file.
    recent_.Add(path);
    return true;
}

bool CWinApp::SaveDocument(PrintableDocument& doc) {
    const QFileInfo info(doc.PathName());
    // Asks for a new name when there is no file yet or the existing one is read-only. A file that
    // has since disappeared does not exist and so is simply written again under its old path.
    if (doc.PathName().isEmpty() || (info.exists() && !info.isWritable()))
        return SaveDocumentAs(doc);
    return DoSave(doc, doc.PathName());
}

// Returns an absolute path, or an empty string when the person cancelled; callers must test for
// that before writing.
QString CWinApp::AskSavePath(const PrintableDocument& doc, const QString& title) {
    const CDocTemplate* t = TemplateOf(&doc);
    FileRequest request;
    request.title = title;
    QString extension;
    if (t) {
        request.filters << t->Filter();
        extension = t->Extension();
        // The suffix is wanted without its dot: .abc becomes abc.
        request.defaultSuffix = extension.mid(1);
    }
    request.filters << kAllFiles;
    if (!doc.PathName().isEmpty()) {
        request.initialPath = doc.PathName();
    } else {
        // An untitled document is offered under its title, without characters a file name cannot hold.
        QString name = doc.Title();
        name.remove(QLatin1Char('/'));
        request.initialPath = QDir::current().filePath(name + extension);
    }
    QString path = prompter().SaveFileName(request);
    if (path.isEmpty())
        return {};
    // A name typed without a suffix gets the type's extension, while one that has a suffix, even a
    // foreign one, is left alone.
    if (QFileInfo(path).suffix().isEmpty() && !extension.isEmpty())
        path += extension;
    return QFileInfo(path).absoluteFilePath();
}

bool CWinApp::SaveDocumentAs(PrintableDocument& doc) {
    const QString path = AskSavePath(doc, QStringLiteral("Save As"));
    return !path.isEmpty() && DoSave(doc, path);
}

// A document without a server site cannot be updated and gets the same message as a failed update.
bool CWinApp::UpdateClient(PrintableDocument& doc) {
    ServerSite* site = doc.GetServerSite();
    if (site && site->UpdateClient())
        return true;
    prompter().Message(QStringLiteral("Could not update client."), MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

// Unlike DoSave, this does not add the path to the recent files.
bool CWinApp::SaveCopyAs(PrintableDocument& doc) {
    const QString path = AskSavePath(doc, QStringLiteral("Save Copy As"));
    return !path.isEmpty() && doc.SaveCopy(path);
}

// True means the caller may go on: nothing was unsaved, the person answered No, or the save or
// update succeeded. False means Cancel, or a save that failed or was itself cancelled.
bool CWinApp::SaveModified(PrintableDocument& doc) {
    ServerSite* site = doc.GetServerSite();
    // For an embedded document the site decides whether the client is out of date; the document's
    // own modified flag is not asked.
    if (site ? !site->IsDirty() : !doc.IsModified())
        return true;
    // Brings the document forward before the question, so that the person sees which one is meant.
    if (OpenDocument* open = Find(&doc); open && mainFrame_ && !open->frames.empty())
        mainFrame_->ActivateFrame(open->frames.front());
    const QString question =
        site ? QStringLiteral("Update %1 before proceeding?") : QStringLiteral("Save changes to %1?");
    switch (prompter().Message(question.arg(doc.Title()), MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
    case MsgResult::Yes:
        return site ? UpdateClient(doc) : SaveDocument(doc);
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

// Stops at the first document that may not be left. Those saved before it stay saved, and none is
// closed here.
bool CWinApp::SaveAllModified() {
    for (PrintableDocument* doc : Documents()) {
        if (!SaveModified(*doc))
            return false;
    }
    return true;
}

bool CWinApp::CloseDocument(PrintableDocument& doc) {
    if (!SaveModified(doc))
        return false;
    // FramesOf gives a copy, so the loop is not upset when FrameClosed takes frames out of the
    // entry.
    for (CMDIChildWnd* frame : FramesOf(&doc))
        frame->CloseQuietly();
    return true;
}

// Asks nothing, so unsaved changes are lost unless SaveAllModified has been run first. A document
// that is gone by the time its turn comes has no frames in FramesOf and is passed over.
void CWinApp::CloseAllDocuments() {
    for (PrintableDocument* doc : Documents()) {
        for (CMDIChildWnd* frame : FramesOf(doc))
            frame->CloseQuietly();
    }
}
