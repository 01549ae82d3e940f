// puzzletool: the suite's command line. It paints with Qt but opens no window, so it runs on Qt's
// offscreen platform unless QT_QPA_PLATFORM names another.
#include "Tool.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <csignal>
#include <optional>

namespace {
// Qt's own diagnostics (font fallbacks, platform notes) would mix with the tool's one-line
// messages; they are shown only when PUZZLETOOL_DEBUG is set.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg || qEnvironmentVariableIsSet("PUZZLETOOL_DEBUG"))
        fprintf(stderr, "%s\n", qPrintable(message));
}

// GNOME runs thumbnailers in a sandbox that shows only /usr, without the system's font
// configuration in /etc/fonts, and fontconfig would then find none of the fonts a page names. The
// suite installs a configuration of its own for that case, in share/puzzle beside the tool's bin.
void FindFontsWithoutTheSystemConfiguration() {
    if (!qEnvironmentVariableIsEmpty("FONTCONFIG_FILE") ||
        QFileInfo::exists(QStringLiteral("/etc/fonts/fonts.conf")))
        return;
    const QFileInfo program(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QString conf =
        QDir::cleanPath(program.dir().filePath(QStringLiteral("../share/puzzle/fonts.conf")));
    if (QFileInfo::exists(conf))
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf));
}
} // namespace

int main(int argc, char** argv) {
    // A file size limit (ulimit -f) makes a write fail with EFBIG, which is reported, instead of
    // ending the program with SIGXFSZ part way through a save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietHandler);
    // Without a session's runtime folder Qt makes one of its own in the temporary folder and
    // leaves it there; in a thumbnailer's sandbox that is the folder the desktop cleans up after
    // the run. The tool keeps nothing in it, so it gets a private one for the run only.
    std::optional<QTemporaryDir> runtime;
    if (!QFileInfo(qEnvironmentVariable("XDG_RUNTIME_DIR")).isDir()) {
        runtime.emplace();
        if (runtime->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    }
    FindFontsWithoutTheSystemConfiguration();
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
