// Output files are written whole or not at all, also when the disk refuses part of a write.
#include "ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
// Runs the tool in folder with a file size limit of one kilobyte (and the signal that limit sends
// ignored, so writes past it fail instead of ending the process).
ToolRun RunWithSizeLimit(const QString& folder, const QStringList& args) {
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments(QStringList{"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", PUZZLETOOL_PATH} +
                   args);
    p.setWorkingDirectory(folder);
    p.start();
    ToolRun run;
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}
} // namespace

TEST_F(ToolTest, AWriteCutShortLeavesTheOldFile) {
    if (!QFile::exists(QStringLiteral("/bin/sh")))
        GTEST_SKIP() << "no /bin/sh";
    ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "cat"}).exitCode, 0);
    QByteArray words;
    for (const char* w :
         {"MATHEMATICS", "SCIENCE", "HISTORY", "GEOGRAPHY", "MUSIC", "ART", "READING", "WRITING"})
        words += QByteArray(w) + "\t" + QByteArray(300, 'd') + "\n"; // a file larger than the limit
    WriteFile("words.txt", words);
    struct Case {
        const char* out;
        QStringList args;
    } cases[] = {
        {"big.pzl", {"wordsearch", "-o", "big.pzl", "--size", "30x30", "cat"}},
        {"big.png", {"render", "ws.pzl", "-o", "big.png", "--dpi", "600"}},
        {"big.qg3", {"generate", "words.txt", "-o", "big.qg3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        WriteFile(c.out, "old");
        const ToolRun run = RunWithSizeLimit(dir_.path(), c.args);
        EXPECT_EQ(run.exitCode, 2) << run.err.toStdString();
        EXPECT_TRUE(OneLine(run));
        EXPECT_TRUE(run.Err().contains(QStringLiteral("%1: cannot be written").arg(QLatin1String(c.out))))
            << run.err.toStdString();
        EXPECT_EQ(ReadFile(c.out), "old");
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"big.png", "big.pzl", "big.qg3", "words.txt", "ws.pzl"}));
}
