#include "framework/IniFile.h"

#include <QFile>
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
