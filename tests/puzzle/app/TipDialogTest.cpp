/*
 * Checks how tips are read from a text file and how the dialog keeps its place in it. Each dialog
 * takes up the position and time stamp that the one before left in the settings file, shows a tip
 * and moves the position on, so the order of the reads within a test decides what is expected.
 * Further tests cover the stored start-up choice and files that are missing or cannot be read as
 * tips.
 */
#include "app/TipDialog.h"

#include "files/OddFiles.h"
#include "framework/IniFile.h"
#include "puzzle/ScriptedPrompter.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class TipDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString TipsPath() const { return dir.filePath("tips.txt"); }
    // The file is flushed and closed when f goes out of scope, before a dialog opens it. A failed
    // open ends only this helper, not the test that called it.
    void WriteTips(const QByteArray& content) {
        QFile f(TipsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    // The first tip and the next few, as the dialog shows them.
    QStringList Read(int count) {
        TipDialog tip(profile, TipsPath());
        QStringList shown{tip.TipText()};
        for (int i = 1; i < count; ++i) {
            tip.NextTip();
            shown << tip.TipText();
        }
        return shown;
    }

    QTemporaryDir dir;
    // Initialised from dir, which must therefore stay declared above it.
    IniFile profile{dir.filePath("puzzle.INI")};
    ScriptedPrompter prompter;
};

// The number of expected tips also sets how many are read, so a repeated tip at the end of a list
// tests the wrap to the top.
struct ReadCase {
    const char* name;
    QByteArray content;
    QStringList tips;
};
} // namespace

// Lines that start with a semicolon, a blank or a tab are skipped, as are empty ones, but the test
// is made on each piece of up to 999 characters. A comment of 1 + 1200 characters loses its first
// 999, and the other 202 no longer start with a semicolon, so they appear as a tip.
TEST_F(TipDialogTest, ReadingRules) {
    const QByteArray longLine(1500, 'A');
    const ReadCase cases[] = {
        {"comments and spacing are skipped, the end wraps to the top",
         "; a comment\n\n   indented\n\ttabbed\nFirst tip\n;between\nSecond tip\n",
         {"First tip", "Second tip", "First tip"}},
        {"a long line is read in pieces of 999 characters",
         longLine + "\nShort\n",
         {QString(999, 'A'), QString(501, 'A'), "Short", QString(999, 'A')}},
        {"a long comment's second piece counts as a line",
         ";" + QByteArray(1200, 'x') + "\nReal\n",
         {QString(202, 'x'), "Real", QString(202, 'x')}},
        {"Windows line ends", "One\r\n\r\nTwo\r\n", {"One", "Two", "One"}},
        {"no final newline", "Only tip", {"Only tip", "Only tip"}},
        {"a file without tips does not loop",
         "; only comments\n\n   \n",
         {TipDialog::kNoTipsText, TipDialog::kNoTipsText}},
        {"an empty file", "", {TipDialog::kNoTipsText}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the position left by the previous case would apply, and reading could start
        // in the middle of the new file.
        QFile::remove(profile.Path());
        WriteTips(c.content);
        EXPECT_EQ(Read(int(c.tips.size())), c.tips);
        EXPECT_TRUE(prompter.Messages().isEmpty());
    }
}

TEST_F(TipDialogTest, PositionCarriesOverAndANewFileStartsAgain) {
    WriteTips("Alpha\nBravo\nCharlie\n");
    EXPECT_EQ(Read(1), QStringList{"Alpha"});
    EXPECT_EQ(profile.GetInt("Tip", "FilePos", -1), 6);
    const QString stamp = profile.GetString("Tip", "TimeStamp");
    EXPECT_EQ(stamp, TipFile(TipsPath()).CreationTime());
    EXPECT_FALSE(stamp.endsWith('\n'));
    // Reading goes on from byte 6 and ends at 6 + 6 + 8 = 20, the end of the file, so the next
    // dialog wraps to the first tip.
    EXPECT_EQ(Read(2), (QStringList{"Bravo", "Charlie"}));
    EXPECT_EQ(Read(1), QStringList{"Alpha"}); // wrapped

    // A tips file with another time stamp starts from its first tip.
    EXPECT_EQ(Read(1), QStringList{"Bravo"});
    // Stands for a replaced file: a stamp that differs from the file's own discards the position,
    // so Alpha comes instead of Charlie. The real stamp is then stored again.
    profile.WriteString("Tip", "TimeStamp", "Mon Jan  1 00:00:00 1990");
    EXPECT_EQ(Read(1), QStringList{"Alpha"});
    EXPECT_EQ(profile.GetString("Tip", "TimeStamp"), stamp);
}

TEST_F(TipDialogTest, TheTimeStampIsTheBirthTimeOrElseTheModificationTime) {
    WriteTips("Alpha\n");
    // Years in the past, so it cannot fall into the window of seconds searched below and the two
    // permitted results stay distinct.
    const QDateTime modified(QDate(2020, 5, 6), QTime(12, 0, 0));
    {
        QFile file(TipsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    const QDateTime started = QDateTime::currentDateTime().addSecs(-300);
    const QString stamp = TipFile(TipsPath()).CreationTime();
    EXPECT_NE(stamp, TipFile::AscTime(QDateTime::fromSecsSinceEpoch(0)));
    // A file system that keeps birth times gives this file's, made moments ago; any other gives the
    // time it was last written.
    bool born = false;
    // The text has a resolution of one second and cannot be compared as a range, so each second
    // from five minutes before now to five minutes after is tried.
    for (qint64 s = started.toSecsSinceEpoch(); s <= started.toSecsSinceEpoch() + 600 && !born; ++s)
        born = stamp == TipFile::AscTime(QDateTime::fromSecsSinceEpoch(s));
    EXPECT_TRUE(born || stamp == TipFile::AscTime(modified)) << stamp.toStdString();
}

TEST_F(TipDialogTest, TimeTextIsInAsctimeForm) {
    const QDateTime t(QDate(2026, 3, 5), QTime(7, 8, 9));
    // The day is padded with a blank to two places, the time with zeros.
    EXPECT_EQ(TipFile::AscTime(t), QStringLiteral("Thu Mar  5 07:08:09 2026"));
}

TEST_F(TipDialogTest, MissingFileSaysSoAndWritesNoPosition) {
    {
        // The inner block ends the dialog before the settings are checked, so a position written
        // on destruction would be noticed as well.
        TipDialog tip(profile, dir.filePath("nowhere/tips.txt"));
        EXPECT_EQ(tip.TipText(), QStringLiteral("Tips file does not exist in the prescribed directory"));
        EXPECT_FALSE(tip.NextButton()->isEnabled());
        EXPECT_TRUE(tip.ShowAtStartUp());
    }
    EXPECT_FALSE(profile.HasEntry("Tip", "FilePos"));
    EXPECT_TRUE(prompter.Messages().isEmpty());
}

TEST_F(TipDialogTest, ABadPositionIsTroubleReading) {
    WriteTips("Alpha\n");
    // The stamp has to match, or the stored position would be dropped as belonging to another file
    // and the -5 would never be used.
    profile.WriteString("Tip", "TimeStamp", TipFile(TipsPath()).CreationTime());
    profile.WriteInt("Tip", "FilePos", -5);
    TipDialog tip(profile, TipsPath());
    EXPECT_EQ(prompter.Messages(), QStringList{"Trouble reading the tips file"});
}

TEST_F(TipDialogTest, CloseStoresTheStartUpBox) {
    WriteTips("Alpha\n");
    {
        TipDialog tip(profile, TipsPath());
        EXPECT_TRUE(tip.StartUpBox()->isChecked());
        QTest::mouseClick(tip.StartUpBox(), Qt::LeftButton);
        tip.reject(); // closing any other way writes nothing
    }
    EXPECT_FALSE(profile.HasEntry("Tip", "StartUp"));
    {
        TipDialog tip(profile, TipsPath());
        tip.StartUpBox()->setChecked(false);
        tip.CloseButton()->click();
        EXPECT_EQ(tip.result(), QDialog::Accepted);
    }
    // The entry holds the opposite of the box: cleared is stored as 1, ticked as 0. Only the Close
    // button writes it.
    EXPECT_EQ(profile.GetInt("Tip", "StartUp", -1), 1);
    {
        TipDialog tip(profile, TipsPath());
        EXPECT_FALSE(tip.ShowAtStartUp());
        EXPECT_FALSE(tip.StartUpBox()->isChecked());
        tip.StartUpBox()->setChecked(true);
        tip.CloseButton()->click();
    }
    EXPECT_EQ(profile.GetInt("Tip", "StartUp", -1), 0);
}

// A tips file that is a FIFO, a link to a device or far too large counts as missing; nothing
// waits for it.
TEST_F(TipDialogTest, SpecialTipsFilesCountAsMissing) {
    ASSERT_TRUE(OddFiles::MakeFifo(dir.filePath("fifo.txt")));
    ASSERT_TRUE(OddFiles::LinkToZero(dir.filePath("zero.txt")));
    // One byte above the limit, the smallest size that must be refused.
    ASSERT_TRUE(OddFiles::MakeSparse(dir.filePath("huge.txt"), "A tip\n", TipFile::MaxFileBytes + 1));
    for (const char* name : {"fifo.txt", "zero.txt", "huge.txt"}) {
        SCOPED_TRACE(name);
        // Starts as true so that the check below fails if the lambda never sets it.
        bool open = true;
        ASSERT_TRUE(OddFiles::ReturnsWithoutWaiting(
            dir.filePath("fifo.txt"), [&] { open = TipFile(dir.filePath(name)).IsOpen(); }));
        EXPECT_FALSE(open);
        // Built only after the assertion above has shown that opening returns; otherwise a file
        // that blocks would hang the whole test run here.
        TipDialog tip(profile, dir.filePath(name));
        EXPECT_EQ(tip.TipText(), QStringLiteral("Tips file does not exist in the prescribed directory"));
    }
    EXPECT_FALSE(profile.HasEntry("Tip", "FilePos"));
}

// A tip is shown as the file has it: markup is text and loads nothing.
TEST_F(TipDialogTest, ATipIsShownAsPlainText) {
    const QString line =
        QStringLiteral("<img src=\"%1\"> is <b>not</b> a picture").arg(dir.filePath("x.png"));
    WriteTips(line.toUtf8() + "\n");
    TipDialog tip(profile, TipsPath());
    const auto* label = tip.findChild<QLabel*>(QStringLiteral("tipText"));
    ASSERT_NE(label, nullptr);
    // By default a QLabel guesses the format and would render this line as rich text, so the
    // format has to be set explicitly.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), line);
}
