// puzzletool: the suite's command line. It paints with Qt but opens no window, so it runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another.
#include "Tool.h"

#include <QGuiApplication>
#include <csignal>

namespace {
// Qt's own diagnostics (font fallbacks, platform notes) would mix with the tool's one-line
// messages; they are shown only when PUZZLETOOL_DEBUG is set.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("PUZZLETOOL_DEBUG"))
        fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which is reported, instead of
    // ending the program with SIGXFSZ part way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    // The arguments are the tool's alone: Qt would take some for itself ("--reverse" turns the
    // layout direction round), so the application sees only the program name.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("puzzletool"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PUZZLETOOL_VERSION));
    return Tool::Run(args);
}
