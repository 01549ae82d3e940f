#include "framework/IniFile.h"
#include "files/FileSizeLimit.h"
#include "files/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IniFileTest, ReadsWritesAndKeepsWhatItDoesNotKnow) {
    QTemporaryDir dir;
    const QString path = dir.filePath("sub/puzzle.INI");
    IniFile ini(path);
    EXPECT_EQ(ini.GetInt("wizard", "enable", 1), 1);
    ASSERT_TRUE(ini.WriteInt("wizard", "enable", 0)); // makes the folder too
    ASSERT_TRUE(ini.WriteString("Tip", "TimeStamp", "Sun Dec 20 02:09:06 2026"));
    ASSERT_TRUE(ini.WriteInt("Wizard", "Enable", 1)); // names compare without case
    EXPECT_EQ(ini.GetInt("WIZARD", "enable", 7), 1);
    EXPECT_EQ(ini.GetString("Tip", "TimeStamp"), QStringLiteral("Sun Dec 20 02:09:06 2026"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              QByteArray("[wizard]\nenable=1\n\n[Tip]\nTimeStamp=Sun Dec 20 02:09:06 2026\n"));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; kept\r\n[Tip]\r\nStartUp=12abc\r\nFilePos=x\r\nOdd line\r\n[Other]\r\nStartUp=3\r\n");
    file.close();
    EXPECT_EQ(ini.GetInt("Tip", "StartUp", 0), 12);
    EXPECT_EQ(ini.GetInt("Tip", "FilePos", 5), 5);
    EXPECT_EQ(ini.GetInt("Tip", "Missing", -2), -2);
    EXPECT_EQ(ini.GetInt("Other", "StartUp", 0), 3);
    ASSERT_TRUE(ini.WriteInt("Tip", "FilePos", 99));
    ASSERT_TRUE(ini.RemoveEntry("Tip", "StartUp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("; kept\n[Tip]\nFilePos=99\nOdd line\n[Other]\nStartUp=3\n"));
}

namespace {
std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}
} // namespace

// A full disk part way through the rewrite: the write reports the failure and the settings stay as
// they were (the buffered write fails only when the file is closed).
TEST(IniFileTest, AWriteCutShortFailsAndKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle.INI");
    IniFile ini(path);
    ASSERT_TRUE(ini.WriteInt("wizard", "enable", 0));
    ASSERT_TRUE(ini.WriteString("Tip", "TimeStamp", "Sun Dec 20 02:09:06 2026"));
    ASSERT_TRUE(ini.WriteString("Recent File List", "File1", "/home/someone/puzzles/cats and dogs.pzl"));
    const std::string before = ReadAll(path);
    bool wrote = true;
    {
        FileSizeLimit limit(41);
        ASSERT_TRUE(limit.Active());
        wrote = ini.WriteInt("Tip", "FilePos", 12);
    }
    EXPECT_FALSE(wrote);
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"puzzle.INI"})
        << "no temporary file is left";
}

// An entry that stands in the file more than once (also in a second section of the same name)
// is gone after RemoveEntry, and a write leaves one copy holding the new value.
TEST(IniFileTest, EveryCopyOfAnEntryIsRemovedOrReplaced) {
    QTemporaryDir dir;
    const QString path = dir.filePath("puzzle.INI");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Tip]\nFilePos=1\nStartUp=0\nfilepos=2\n[Other]\nFilePos=7\n[TIP]\nFilePos=3\n");
    }
    IniFile ini(path);
    ASSERT_TRUE(ini.RemoveEntry("Tip", "FilePos"));
    EXPECT_FALSE(ini.HasEntry("Tip", "FilePos"));
    EXPECT_EQ(ReadAll(path), "[Tip]\nStartUp=0\n[Other]\nFilePos=7\n[TIP]\n");

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[Tip]\nFilePos=1\nStartUp=0\n[Tip]\nFilePos=3\n");
    file.close();
    ASSERT_TRUE(ini.WriteInt("Tip", "FilePos", 9));
    EXPECT_EQ(ini.GetInt("Tip", "FilePos", -1), 9);
    EXPECT_EQ(ReadAll(path), "[Tip]\nFilePos=9\nStartUp=0\n[Tip]\n");
}

// A settings file that is a FIFO, a link to a device or far too large is neither read (nothing
// waits, the defaults apply) nor replaced.
TEST(IniFileTest, SpecialFilesAreNeitherWaitedOnNorReplaced) {
    QTemporaryDir dir;
    ASSERT_TRUE(OddFiles::MakeFifo(dir.filePath("fifo.INI")));
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.INI"), dir.filePath("link.INI")));
    ASSERT_TRUE(OddFiles::LinkToZero(dir.filePath("zero.INI")));
    ASSERT_TRUE(OddFiles::MakeSparse(dir.filePath("huge.INI"), "[wizard]\nenable=0\n",
                                         IniFile::MaxFileBytes + 1));
    for (const char* name : {"fifo.INI", "link.INI", "zero.INI", "huge.INI"}) {
        SCOPED_TRACE(name);
        IniFile ini(dir.filePath(name));
        int value = 0;
        ASSERT_TRUE(OddFiles::ReturnsWithoutWaiting(dir.filePath("fifo.INI"),
                                                        [&] { value = ini.GetInt("wizard", "enable", 7); }));
        EXPECT_EQ(value, 7);
        if (QByteArray(name) != "zero.INI") {
            EXPECT_FALSE(ini.WriteInt("wizard", "enable", 1));
        }
    }
    EXPECT_FALSE(QFileInfo(dir.filePath("fifo.INI")).isFile());
    EXPECT_EQ(QFileInfo(dir.filePath("huge.INI")).size(), IniFile::MaxFileBytes + 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name),
              QStringList({"fifo.INI", "huge.INI", "link.INI", "zero.INI"}));
}
