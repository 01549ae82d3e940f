/*
 * Runs the program from start-up to exit: it registers commands and document types, then goes one
 * of two ways. A user start may hand its document to a running instance; otherwise it shows the
 * main window, listens for later starts and opens its document. An OLE start leaves the window
 * hidden and serves its container through the embedding server. InitInstance fixes the order of
 * these steps, and the command handlers set up in the constructor work on the main frame it
 * creates.
 */
#include "app/CPuzzleApp.h"

#include "app/AboutDialog.h"
#include "app/CMainFrame.h"
#include "app/HelpWindow.h"
#include "app/InstanceChannel.h"
#include "app/SplashWindow.h"
#include "app/TipDialog.h"
#include "app/WindowPlacement.h"
#include "embed/EmbedServer.h"
#include "embed/EmbedSession.h"
#include "embed/EmbedTypes.h"
#include "embed/EmbedWindows.h"
#include "embed/PageClipboard.h"
#include "embed/PageTransfer.h"
#include "exchange/ExchangeOutput.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "framework/Prompter.h"
#include "page/CPageDocument.h"
#include "page/CPageOutput.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"
#include "web/WebOutput.h"

#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <utility>

#include "crossword/CrosswordTemplate.h"
#include "wordsearch/WordSearchTemplate.h"

namespace {
const QString kWizardSection = QStringLiteral("wizard");
const QString kWizardEntry = QStringLiteral("enable");
} // namespace

CPuzzleApp::CPuzzleApp(const QString& profilePath, QObject* parent) : CWinApp(profilePath, parent) {
    allDocumentsFilterName = QStringLiteral("Puzzles");
    AddCommand(
        Cmd::Wizards, [this] { ToggleWizards(); },
        [this](CommandState& s) { s.checked = WizardsEnabled != 0; });
    AddCommand(Cmd::TipOfTheDay, [this] { ShowTipOfTheDay(); });
    // Paste: a puzzle on the clipboard, from any program, opens as a new untitled document.
    AddCommand(
        Cmd::EditPaste, [this] { PasteDocument(); },
        [](CommandState& s) {
            // Enabled follows the clipboard's present content, tested with the same class that
            // PasteDocument reads it with.
            s.enabled = PageClipboard::CanPaste(QGuiApplication::clipboard()->mimeData());
        });
    AddCommand(Cmd::AppAbout, [this] { ShowAbout(); });
    AddCommand(Cmd::HelpFinder, [this] { ShowHelp(QStringLiteral("index")); });
    AddCommand(Cmd::DefaultHelp, [this] { ShowHelp(QStringLiteral("index")); });
    AddCommand(Cmd::Help, [this] {
        // Help for what the person is working on: the active document's type.
        QString page = QStringLiteral("index");
        if (MainFrame()) {
            // With no main window, no active document or one of another type, the cast or the
            // check fails and the index page stays chosen.
            if (auto* doc = qobject_cast<CPageDocument*>(MainFrame()->ActiveDocument()))
                page = doc->DocKind() == CPageDocument::Kind::WordSearch ? QStringLiteral("wordsearch")
                                                                         : QStringLiteral("crossword");
        }
        ShowHelp(page);
    });
}

void CPuzzleApp::SetUpApplication() {
    QGuiApplication::setApplicationName(QStringLiteral("puzzle"));
    QGuiApplication::setDesktopFileName(QStringLiteral("puzzle"));
    QGuiApplication::setWindowIcon(Pictures::Icon(Id(ResourceId::MainFrame)));
}

CPuzzleApp::~CPuzzleApp() {
    // The pointer clears itself if the main window has already deleted its help window, and
    // deleting null does nothing.
    delete help_;
    // The session is told to forget its host before the host is destroyed. The windows go next,
    // because they were built on the session's objects, and the server that owns the session goes
    // last.
    if (embedding_ && embedding_->Session())
        embedding_->Session()->SetHost(nullptr);
    embedWindows_.reset();
    embedding_.reset();
}

void CPuzzleApp::InstallPageViewCommands() {
    static bool installed = false;
    // The flag belongs to the process, not to one application object, so a second CPuzzleApp does
    // not add the providers again and double the commands.
    if (std::exchange(installed, true))
        return;
    // Copy, and dragging the page out with the middle button.
    CPageOutput::AddProvider([](CView& view) {
        PageTransfer::InstallDragSource(view);
        return PageTransfer::Commands(view);
    });
    CPageOutput::AddProvider(&ExchangeOutput::Commands);
    CPageOutput::AddProvider(&WebOutput::Commands);
}

void CPuzzleApp::AddTemplates() {
    // The providers come before the templates, since only page views made after this call get
    // their commands.
    InstallPageViewCommands();
    InstallWordListDialog();
    AddDocTemplate(WordSearchTemplate());
    InstallCrosswordDialogs();
    AddDocTemplate(ExchangeOutput::WithImport(CrosswordTemplate()));
}

CPuzzleApp::Start CPuzzleApp::InitInstance(const QStringList& arguments) {
    // There is no OLE library to initialise here: embedding is served by the program's own layer.
    commandLine_ = CommandLineInfo::Parse(CommandLineInfo::TailOf(arguments));
    const bool ole = commandLine_.OleStart();
    QString path = commandLine_.fileName;
    // Made absolute against this process's working folder, because the instance that may receive
    // the path can have a different one.
    if (!path.isEmpty())
        path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());

    channel_ = new InstanceChannel(Profile().Path(), this);
    // Tried before the splash, settings and main window, so a start that hands over shows nothing.
    // When no instance answers, the start carries on and opens the file itself further down.
    if (!ole && !path.isEmpty() && channel_->HandOver(path))
        return Start::HandedOver;

    SplashWindow::EnableSplashScreen(!ole);
    RecentFiles().Load();
    WizardsEnabled = Profile().GetInt(kWizardSection, kWizardEntry, 1);
    AddTemplates();

    auto frame = std::make_unique<CMainFrame>(*this);
    // The plain pointer is taken first, as the move leaves frame empty.
    CMainFrame* main = frame.get();
    SetMainFrame(std::move(frame));
    SplashWindow::ShowSplashScreen(main);

    if (ole) {
        // The OLE system drives this run; the stored setting stays as it is.
        WizardsEnabled = 0;
        StartEmbedding();
        // Returning here means an OLE run neither listens for later starts nor shows the main
        // window, restores its place or offers the tip.
        return Start::Run;
    }

    // The result is not needed: if another instance holds the lock or the socket cannot be made,
    // this one runs without receiving documents.
    channel_->Listen();
    connect(channel_, &InstanceChannel::OpenRequested, this, [this](const QString& requested) {
        if (CMDIFrameWnd* m = MainFrame()) {
            // Raising alone does not bring back a minimized window, so it is restored first.
            if (m->isMinimized())
                m->showNormal();
            m->raise();
            m->activateWindow();
        }
        OpenDocumentFile(requested);
    });
    // Logging out asks about unsaved puzzles like File Exit does; Cancel keeps the session.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (manager.allowsInteraction()) {
            if (!SaveAllModified())
                manager.cancel();
            // Gives up the turn to interact, after a cancel too, so that the session manager can
            // let other programs ask their questions.
            manager.release();
        }
    });
    // The place is set before the window is shown, so it does not appear elsewhere and then jump.
    WindowPlacement::Restore(*main, Profile());
    main->show();
    main->repaint();

    if (!path.isEmpty())
        OpenDocumentFile(path);

    TipDialog tip(Profile(), TipDialog::FindTipsFile(), main);
    if (tip.ShowAtStartUp()) {
        // Let the splash have its moment rather than cover it with the tip.
        if (SplashWindow* splash = SplashWindow::Current()) {
            QEventLoop wait;
            // The wait ends when the splash is destroyed or after 2000 ms, whichever comes first.
            // The splash closes itself after 750 ms, so the longer timer is only an upper limit.
            connect(splash, &QObject::destroyed, &wait, &QEventLoop::quit);
            QTimer::singleShot(2000, &wait, &QEventLoop::quit);
            wait.exec();
        }
        ExecDialog(tip);
    }
    return Start::Run;
}

// Virtual, so a derived application can give the server another connection.
bool CPuzzleApp::ConnectEmbedding(EmbedServer& server) {
    return server.ListenOnStandardStreams();
}

void CPuzzleApp::StartEmbedding() {
    embedding_ = std::make_unique<EmbedServer>();
    if (!ConnectEmbedding(*embedding_)) {
        // Nothing can reach a hidden program that no container started: say so and end.
        embedding_.reset();
        prompter().Message(QStringLiteral("Failed to register. OLE features may not work properly."),
                           MsgButtons::Ok, MsgIcon::Exclamation);
        // The event loop is not running yet during InitInstance, and a direct quit would have no
        // effect. The zero timer fires once the loop starts.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return;
    }
    // The session's objects must exist before the windows are built on them, and the windows
    // before they can be named as the session's host.
    embedWindows_ = std::make_unique<EmbedWindows>(*this, embedding_->Session()->Objects());
    embedding_->Session()->SetHost(embedWindows_.get());
    // The run ends with the container, not with the last window the person closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Either side can end the run. Queued, the quit happens after the code that emitted the signal
    // has returned.
    connect(embedding_->Session(), &EmbedSession::Finished, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
    connect(embedWindows_.get(), &EmbedWindows::Finished, qApp, &QCoreApplication::quit,
            Qt::QueuedConnection);
}

PrintableDocument* CPuzzleApp::PasteDocument() {
    const auto pasted = PageClipboard::Paste(QGuiApplication::clipboard()->mimeData());
    if (!pasted)
        return nullptr;
    // The pasted type's id picks the template, so the new document has the kind of the puzzle on
    // the clipboard.
    return NewDocumentFrom(TemplateIndexOf(pasted->type->TypeId()), pasted->contents);
}

void CPuzzleApp::ToggleWizards() {
    // A stored value other than 0 counts as on, so 1 or 5 becomes 0, and 0 becomes 1. It is
    // written at once, not at exit.
    WizardsEnabled = WizardsEnabled == 0 ? 1 : 0;
    Profile().WriteInt(kWizardSection, kWizardEntry, WizardsEnabled);
}

void CPuzzleApp::ShowTipOfTheDay() {
    TipDialog tip(Profile(), TipDialog::FindTipsFile(), MainFrame());
    ExecDialog(tip);
}

void CPuzzleApp::ShowAbout() {
    AboutDialog about(MainFrame());
    ExecDialog(about);
}

void CPuzzleApp::ShowHelp(const QString& page) {
    // Owned by the main window, so that it closes with the program.
    if (!help_)
        help_ = new HelpWindow(MainFrame());
    help_->ShowPage(page);
}
