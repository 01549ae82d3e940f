// The puzzle editor: word searches and crosswords.
#include "app/CPuzzleApp.h"
#include "framework/QtPrompter.h"
#include "page/PropertiesSheet.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    CPuzzleApp::SetUpApplication();

    // Declared before app, so it is destroyed after it.
    QtPrompter prompter;
    SetPrompter(&prompter);
    InstallPropertiesSheet();

    CPuzzleApp app;
    // A start that was handed over ends here, before the event loop. mid(1) leaves out the program
    // name.
    if (app.InitInstance(QApplication::arguments().mid(1)) == CPuzzleApp::Start::HandedOver)
        return 0;
    const int result = QApplication::exec();
    SetPrompter(nullptr);
    return result;
}
