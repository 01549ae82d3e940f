#include "app/CPuzzleApp.h"

#include "app/AboutDialog.h"
#include "app/CMainFrame.h"
#include "app/HelpWindow.h"
#include "app/InstanceChannel.h"
#include "app/SplashWindow.h"
#include "app/TipDialog.h"
#include "framework/CommandIds.h"
#include "framework/DialogRunner.h"
#include "page/CPageDocument.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>

#include "crossword/CrosswordTemplate.h"
#include "wordsearch/WordSearchTemplate.h"

namespace {
const QString kWizardSection = QStringLiteral("wizard");
const QString kWizardEntry = QStringLiteral("enable");
} // namespace

CPuzzleApp::CPuzzleApp(const QString& profilePath, QObject* parent) : CWinApp(profilePath, parent) {
    AddCommand(
        Cmd::Wizards, [this] { ToggleWizards(); },
        [this](CommandState& s) { s.checked = WizardsEnabled != 0; });
    AddCommand(Cmd::TipOfTheDay, [this] { ShowTipOfTheDay(); });
    AddCommand(Cmd::AppAbout, [this] { ShowAbout(); });
    AddCommand(Cmd::HelpFinder, [this] { ShowHelp(QStringLiteral("index")); });
    AddCommand(Cmd::DefaultHelp, [this] { ShowHelp(QStringLiteral("index")); });
    AddCommand(Cmd::Help, [this] {
        // Help for what the person is working on: the active document's type.
        QString page = QStringLiteral("index");
        if (MainFrame()) {
            if (auto* doc = qobject_cast<CPageDocument*>(MainFrame()->ActiveDocument()))
                page = doc->DocKind() == CPageDocument::Kind::WordSearch ? QStringLiteral("wordsearch")
                                                                         : QStringLiteral("crossword");
        }
        ShowHelp(page);
    });
}

CPuzzleApp::~CPuzzleApp() {
    delete help_;
}

void CPuzzleApp::AddTemplates() {
    InstallWordListDialog();
    AddDocTemplate(WordSearchTemplate());
    InstallCrosswordDialogs();
    AddDocTemplate(CrosswordTemplate());
}

CPuzzleApp::Start CPuzzleApp::InitInstance(const QStringList& arguments) {
    // There is no OLE library to initialise here: embedding is served by the program's own layer.
    commandLine_ = CommandLineInfo::Parse(CommandLineInfo::TailOf(arguments));
    const bool ole = commandLine_.OleStart();
    QString path = commandLine_.fileName;
    if (!path.isEmpty())
        path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());

    channel_ = new InstanceChannel(Profile().Path(), this);
    if (!ole && !path.isEmpty() && channel_->HandOver(path))
        return Start::HandedOver;

    SplashWindow::EnableSplashScreen(!ole);
    RecentFiles().Load();
    WizardsEnabled = Profile().GetInt(kWizardSection, kWizardEntry, 1);
    AddTemplates();

    auto frame = std::make_unique<CMainFrame>(*this);
    CMainFrame* main = frame.get();
    SetMainFrame(std::move(frame));
    SplashWindow::ShowSplashScreen(main);

    if (ole) {
        // The OLE system drives this run; the stored setting stays as it is.
        WizardsEnabled = 0;
        return Start::Run;
    }

    channel_->Listen();
    connect(channel_, &InstanceChannel::OpenRequested, this, [this](const QString& requested) {
        if (CMDIFrameWnd* m = MainFrame()) {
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
            manager.release();
        }
    });
    main->show();
    main->repaint();

    if (!path.isEmpty())
        OpenDocumentFile(path);

    TipDialog tip(Profile(), TipDialog::FindTipsFile(), main);
    if (tip.ShowAtStartUp()) {
        // Let the splash have its moment rather than cover it with the tip.
        if (SplashWindow* splash = SplashWindow::Current()) {
            QEventLoop wait;
            connect(splash, &QObject::destroyed, &wait, &QEventLoop::quit);
            QTimer::singleShot(2000, &wait, &QEventLoop::quit);
            wait.exec();
        }
        ExecDialog(tip);
    }
    return Start::Run;
}

void CPuzzleApp::ToggleWizards() {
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
