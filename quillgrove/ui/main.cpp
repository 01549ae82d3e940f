// The crossword generator: the start-up window, then the main window, one state for the whole run.
#include "core/GeneratorState.h"
#include "print/PrintWindows.h"
#include "ui/MainWindow.h"
#include "ui/QtHostDialogs.h"
#include "ui/StartupWindow.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillgrove"));
    // The windows name the fonts of their original platform; these are metric-compatible stand-ins.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    GeneratorState state;
    QtHostDialogs dialogs;
    MainWindow main(state, dialogs);
    state.SetHost(&main);
    PrintWindows::Install(main); // the Print and Preview commands, and the system printer

    StartupWindow start(state);
    QObject::connect(&start, &StartupWindow::Closed, &main, [&] {
        main.Open();
        state.ResetGrid();
        state.ClearWords();
        state.ResetTitle();
    });
    start.Start();
    const int result = app.exec();
    state.SetHost(nullptr); // the windows go before the state
    return result;
}
