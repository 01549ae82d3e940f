// The crossword generator: the start-up window, then the main window, one state for the whole run.
//   quillgrove [FILE.qg3]
// opens FILE once the main window is up, as the Open command would.
#include "core/GeneratorState.h"
#include "print/PrintWindows.h"
#include "ui/MainWindow.h"
#include "ui/QtHostDialogs.h"
#include "ui/StartupWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <csignal>

#include <cstdio>

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which is reported, instead of
    // ending the program with SIGXFSZ part way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillgrove"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    // The windows name the fonts of their original platform; these are metric-compatible stand-ins.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Quillgrove, the crossword generator."));
    parser.addHelpOption();
    parser.addVersionOption();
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
