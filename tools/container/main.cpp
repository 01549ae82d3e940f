// The reference container: a page of puzzle objects served by "puzzle -Embedding".
#include "ContainerWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("puzzle-container"));
    QApplication::setApplicationDisplayName(QStringLiteral("Puzzle Container"));
    ContainerWindow window;
    const QStringList args = QApplication::arguments();
    if (args.size() > 1)
        window.OpenFile(args.at(1));
    window.show();
    return QApplication::exec();
}
