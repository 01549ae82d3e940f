#include "FuzzTarget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

void FuzzViolated(const char* what) {
    std::fprintf(stderr, "fuzz invariant violated: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

namespace {
QString home;
}

void StartFuzzApplication(const char* program) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings folder and working directory of the run's own, as the test main makes them; in
    // memory where there is a place for it, since the runs write and replace files all the time.
    const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/fuzz-XXXXXX") : QString());
    if (!dir.isValid())
        FuzzViolated("no temporary folder");
    home = dir.path();
    QDir(home).mkpath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral("config")).toLocal8Bit());
    // Never destroyed: the font database and the caches of the platform stay reachable to the
    // end, and the leak check at exit sees only what a run lost.
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
}

QString FuzzHome() {
    return home;
}

QString FuzzWorkPath(const QString& name) {
    return QDir::current().absoluteFilePath(name);
}

void FuzzWriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        FuzzViolated("the input could not be put in place");
}
