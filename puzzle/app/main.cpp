// The puzzle editor: word searches and crosswords.
#include "app/CPuzzleApp.h"
#include "framework/QtPrompter.h"
#include "page/PropertiesSheet.h"

#include "SuiteVersion.h"

#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

const char kHelp[] = R"(Usage: puzzle [FILE]

The puzzle editor: word searches and crosswords for paper, each one printable page kept in a .pzl
(word search) or .xwd (crossword) file. FILE, when given, is opened; when the editor already runs,
the running one opens it and comes to the front.

Everything after the program name is one file name, blanks included, so a name needs no quotes.
Besides the options below, two words alone are the editor's own:
  -Embedding, /Embedding     start for a program that holds puzzles in its documents: no window
                             until one is asked for, the embedding protocol on standard input and
                             output
  -Automation, /Automation   the same start, for a program that drives the editor

Options:
  --help      show this text
  --version   show the version

Files:
  $XDG_CONFIG_HOME/puzzle.INI   the settings (~/.config/puzzle.INI when XDG_CONFIG_HOME is not set)
  tips.txt                      the tips of the day: from the current folder, else from the
                                installation's share/puzzle folder
)";

// --help and --version alone on the command line are answered before any window, so they work
// without a display; anything else is the file name the editor opens.
bool AnsweredFromTheCommandLine(int argc, char** argv) {
    if (argc != 2)
        return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kHelp, stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("puzzle %s\n", SUITE_VERSION);
        return true;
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
    QApplication application(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(SUITE_VERSION));
    CPuzzleApp::SetUpApplication();

    QtPrompter prompter;
    SetPrompter(&prompter);
    InstallPropertiesSheet();

    CPuzzleApp app;
    if (app.InitInstance(QApplication::arguments().mid(1)) == CPuzzleApp::Start::HandedOver)
        return 0;
    const int result = QApplication::exec();
    SetPrompter(nullptr);
    return result;
}
