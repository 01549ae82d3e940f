// Output files are written whole or not at all, also when the disk refuses part of a write; a
// read-only file only with --force; never through another user's link in a shared folder.
#include "ToolProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Runs the tool in folder with a file size limit of one kilobyte: the tool itself must keep the
// signal that limit sends from ending it, so that the write fails and is reported.
ToolRun RunWithSizeLimit(const QString& folder, const QStringList& args) {
    QProcess p;
    p.setProgram(QStringLiteral("/bin/sh"));
    p.setArguments(QStringList{"-c", "ulimit -f 2; exec \"$0\" \"$@\"", PUZZLETOOL_PATH} + args);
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
        EXPECT_TRUE(run.Err().contains(
            QStringLiteral("%1: cannot be written: File too large").arg(QLatin1String(c.out))))
            << run.err.toStdString();
        EXPECT_EQ(ReadFile(c.out), "old");
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"big.png", "big.pzl", "big.qg3", "words.txt", "ws.pzl"}));
}

namespace {
struct Writer {
    const char* out;
    QStringList args;
};
// A writer of each kind: the editor's documents, pictures, and the generator's data files.
const Writer kWriters[] = {
    {"out.pzl", {"wordsearch", "cat", "dog"}},
    {"out.png", {"render", "ws.pzl"}},
    {"out.qg3", {"generate", "words.txt", "--drop-unplaced"}},
};
} // namespace

TEST_F(ToolTest, AReadOnlyFileIsReplacedOnlyWithForce) {
    ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "cat"}).exitCode, 0);
    WriteFile("words.txt", "CAT\tPet\nDOG\tAnother pet\n");
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.out);
        WriteFile(w.out, "kept");
        ASSERT_EQ(::chmod(QFile::encodeName(Path(w.out)).constData(), 0444), 0);
        const ToolRun refused = Run(w.args + QStringList{"-o", w.out});
        EXPECT_EQ(refused.exitCode, 2);
        EXPECT_TRUE(OneLine(refused));
        EXPECT_TRUE(
            refused.Err().contains(QStringLiteral("%1: the file is read-only (give --force to replace it)")
                                       .arg(QLatin1String(w.out))))
            << refused.err.toStdString();
        EXPECT_EQ(ReadFile(w.out), "kept");
        const ToolRun forced = Run(w.args + QStringList{"-o", w.out, "--force"});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_NE(ReadFile(w.out), "kept");
    }
}

// In a sticky folder anyone may write to (as /tmp), another user's link is not followed, as the
// kernel would not follow it: the save is refused, naming the link, and what it points to stays.
// A link of this user there is followed. The other user is only a number: the tests run as root.
TEST_F(ToolTest, AnotherUsersLinkInASharedStickyFolderIsNotFollowed) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a link to another user needs root";
    ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "cat"}).exitCode, 0);
    WriteFile("words.txt", "CAT\tPet\nDOG\tAnother pet\n");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("shared")).constData(), 01777), 0);
    for (const Writer& w : kWriters) {
        for (const bool mine : {false, true}) {
            SCOPED_TRACE(testing::Message() << w.out << (mine ? " (own link)" : " (another user's link)"));
            WriteFile("precious.txt", "precious");
            const QString link = QStringLiteral("shared/") + QLatin1String(w.out);
            QFile::remove(Path(link));
            ASSERT_TRUE(QFile::link(Path("precious.txt"), Path(link)));
            if (!mine) {
                ASSERT_EQ(::lchown(QFile::encodeName(Path(link)).constData(), 4321, 4321), 0);
            }
            const ToolRun run = Run(w.args + QStringList{"-o", Path(link)});
            if (mine) {
                EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
                EXPECT_NE(ReadFile("precious.txt"), "precious");
                EXPECT_TRUE(QFileInfo(Path(link)).isSymLink());
                continue;
            }
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(OneLine(run));
            EXPECT_TRUE(run.Err().contains(Path(link) + QStringLiteral(" is another user's link")))
                << run.err.toStdString();
            EXPECT_EQ(ReadFile("precious.txt"), "precious");
            EXPECT_EQ(QDir(Path("shared"))
                          .entryList({QLatin1String(w.out) + QLatin1Char('*')},
                                     QDir::Files | QDir::System | QDir::Hidden),
                      QStringList{QLatin1String(w.out)});
        }
    }
}

// A folder that exists but takes no files (/proc) is named as such, not as a missing file.
TEST_F(ToolTest, AFolderThatTakesNoFilesIsNamed) {
    ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "cat"}).exitCode, 0);
    const ToolRun run = Run({"render", "ws.pzl", "-o", "/proc/puzzle.png"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains(
        QStringLiteral("/proc/puzzle.png: cannot be written: The folder /proc does not take new files")))
        << run.err.toStdString();
}
