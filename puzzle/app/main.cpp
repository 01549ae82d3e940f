// The puzzle editor: word searches and crosswords.
#include "app/CPuzzleApp.h"
#include "framework/QtPrompter.h"
#include "page/PropertiesSheet.h"

#include <QApplication>
#include <csignal>

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which is reported, instead of
    // ending the program with SIGXFSZ part way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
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
