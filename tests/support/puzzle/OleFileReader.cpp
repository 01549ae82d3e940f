/*
 * Runs Python twice as a child process: first to see that olefile loads, then to print one stream
 * of the compound file, whose bytes are taken from standard output. Each step that fails returns
 * nothing and sets *whyNot, which a success leaves untouched.
 */
#include "puzzle/OleFileReader.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

std::optional<QByteArray> ReadStreamWithOlefile(const QString& path, const QString& stream, QString* whyNot) {
    // Debian's own python carries python3-olefile; another python on PATH may not.
    const QString python = QFile::exists("/usr/bin/python3") ? QString("/usr/bin/python3")
                                                             : QStandardPaths::findExecutable("python3");
    if (python.isEmpty()) {
        *whyNot = "python3 is not installed: install the Debian packages python3 and python3-olefile "
                  "(./run test installs them)";
        return std::nullopt;
    }
    // Probing first lets a missing module be reported with its package, apart from a file or
    // stream that olefile cannot read.
    QProcess probe;
    probe.start(python, {"-c", "import olefile"});
    probe.waitForFinished();
    if (probe.exitCode() != 0) {
        *whyNot = "olefile does not load in " + python +
                  ": install the Debian package python3-olefile (./run test installs it)";
        return std::nullopt;
    }
    QProcess p;
    // The path and stream name travel as arguments, not inside the script, so they need no
    // quoting. sys.stdout.buffer passes the bytes on without text encoding.
    p.start(python, {"-c",
                     "import olefile,sys;o=olefile.OleFileIO(sys.argv[1]);"
                     "sys.stdout.buffer.write(o.openstream(sys.argv[2]).read())",
                     path, stream});
    if (!p.waitForFinished() || p.exitCode() != 0) {
        *whyNot = QString::fromLocal8Bit(p.readAllStandardError());
        return std::nullopt;
    }
    return p.readAllStandardOutput();
}
