// The crossword generator: the start-up window, then the main window, one state for the whole run.
//   quillgrove [FILE.qg3]
// opens FILE once the main window is up, as the Open command would.
#include "core/GeneratorState.h"
#include "print/PrintWindows.h"
#include "ui/MainWindow.h"
#include "ui/QtHostDialogs.h"
#include "ui/StartupWindow.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillgrove"));
    QApplication::setApplicationVersion(QStringLiteral("3.0"));
    Twips::InstallFontStandIns();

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
