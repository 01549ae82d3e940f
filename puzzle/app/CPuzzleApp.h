#pragma once
// The editor's application: start-up, the two document types, the Wizards setting, the tip of the
// day, the about box, help, and later starts handing their documents to this one.
#include "app/CommandLineInfo.h"
#include "app/HelpWindow.h"
#include "framework/CWinApp.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class EmbedServer;
class EmbedWindows;
class InstanceChannel;

class CPuzzleApp : public CWinApp {
    Q_OBJECT
public:
    explicit CPuzzleApp(const QString& profilePath = IniFile::DefaultPath(), QObject* parent = nullptr);
    ~CPuzzleApp() override;

    // The program's name, desktop entry and icon for the Qt application. No display name: the
    // window system would add it to every caption ("Puzzle - Search1 \u2014 Puzzle"), and the
    // captions are the program's own.
    static void SetUpApplication();
    // Gives every page view made from now on the commands of the layers above the documents: Copy
    // and dragging the page out, the exchange files' exports. Once is enough; later calls do nothing.
    static void InstallPageViewCommands();

    enum class Start {
        Run,       // the program runs
        HandedOver // a running instance took the document; this start ends
    };
    // The start-up steps; arguments are those after the program name.
    Start InitInstance(const QStringList& arguments);

    // Whether a new document runs its wizard; off for the whole run in an OLE start.
    int32_t WizardsEnabled = 1;
    bool NewDocumentRunsWizard() const override { return WizardsEnabled != 0; }

    const CommandLineInfo& CommandLine() const { return commandLine_; }
    InstanceChannel* Channel() const { return channel_; }
    // The connection to the container that started an OLE run; null in user mode.
    EmbedServer* Embedding() const { return embedding_.get(); }
    EmbedWindows* EmbeddedWindows() const { return embedWindows_.get(); }

    // Paste: the puzzle on the clipboard as a new untitled document; nullptr when there is none.
    PrintableDocument* PasteDocument();

    void ShowTipOfTheDay();
    void ShowAbout();
    // page: a help page name ("index", "wordsearch", ...).
    void ShowHelp(const QString& page);
    HelpWindow* Help() const { return help_; }

protected:
    // Registers the document types, word search first.
    virtual void AddTemplates();
    // Gives the embedding server its connection: the standard streams the container started the
    // program with. False when there is none.
    virtual bool ConnectEmbedding(EmbedServer& server);

private:
    void ToggleWizards();
    // Serves the container that started this run over standard input and output.
    void StartEmbedding();

    CommandLineInfo commandLine_;
    InstanceChannel* channel_ = nullptr;
    std::unique_ptr<EmbedServer> embedding_;
    std::unique_ptr<EmbedWindows> embedWindows_;
    QPointer<HelpWindow> help_;
};
