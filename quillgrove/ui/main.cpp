// The crossword generator: the start-up window, then the main window, one state for the whole run.
//   quillgrove [FILE.qg3]
// opens FILE once the main window is up, as the Open command would.
#include "core/GeneratorState.h"
#include "print/PrintWindows.h"
#include "ui/MainWindow.h"
#include "ui/QtHostDialogs.h"
#include "ui/StartupWindow.h"
#include "ui/Twips.h"

#include "SuiteVersion.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

const char kHelp[] = R"(Usage: quillgrove [FILE.qg3]

Quillgrove, the crossword generator: up to 30 words, each with a description (its clue), arranged
into an interlocking crossword on a 30 by 30 grid without any randomness, shown, kept in a .qg3
data file and printed or previewed with or without its solution and the numbered Across and Down
clues. FILE.qg3, when given, is opened once the main window is up, as File > Open opens it.

Options:
  -h, --help   show this text
  --version    show the version

Files:
  $XDG_CONFIG_HOME/quillgrove   the settings files, "Quillgrove ini.ini" and "Quillgrove
                                folder.ini" (in ~/.config/quillgrove when XDG_CONFIG_HOME is not
                                set)
  share/quillgrove              the sounds, logos and help pages, in the installation's data
                                folder
)";

// --help and --version are answered before any window, so they work without a display.
bool AnsweredFromTheCommandLine(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quillgrove %s\n", SUITE_VERSION);
            return true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (AnsweredFromTheCommandLine(argc, argv))
        return 0;
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which is reported, instead of
    // ending the program with SIGXFSZ part way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillgrove"));
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION));
    Twips::InstallFontStandIns();

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A Quillgrove data file (.qg3) to open."),
                                 QStringLiteral("[file]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    // Taken from the folder it was started in, before anything else can change it.
    const QString file = files.isEmpty() ? QString() : QFileInfo(files.first()).absoluteFilePath();
    for (qsizetype i = 1; i < files.size(); ++i)
        std::fprintf(stderr, "quillgrove: one puzzle at a time; %s is not opened\n", qPrintable(files[i]));

    GeneratorState state;
    QtHostDialogs dialogs;
    MainWindow main(state, dialogs);
    state.SetHost(&main);
    PrintWindows::Install(main); // the Print and Preview commands, and the system printer

    StartupWindow start(state);
    QObject::connect(&start, &StartupWindow::Closed, &main, [&main, file] { main.OpenAfterStartUp(file); });
    start.Start();
    const int result = app.exec();
    state.SetHost(nullptr); // the windows go before the state
    return result;
}
