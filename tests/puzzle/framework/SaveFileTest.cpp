// The checked save every writer of the editor and its tools goes through: whole or not at all,
// failures reported (for root as well: none of these relies on permissions), links and
// permissions kept, and the temporary files of killed saves cleaned up.
#include "framework/SaveFile.h"
#include "files/FileSizeLimit.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class SaveFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    void Make(const QString& name, const QByteArray& bytes) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    std::string Read(const QString& name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
    }
    QStringList Names() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    void Age(const QString& name, int seconds) const {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime));
    }

    QTemporaryDir dir_;
};
} // namespace

TEST_F(SaveFileTest, WritesWholeAndKeepsLinksAndPermissions) {
    Make("real.pzl", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("real.pzl")).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(Path("real.pzl"), Path("link.pzl")));
    QString error;
    ASSERT_TRUE(SaveFile::WriteWhole(Path("link.pzl"), "new contents", &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(Path("link.pzl")).isSymLink());
    EXPECT_EQ(Read("real.pzl"), "new contents");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("real.pzl")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Names(), QStringList({"link.pzl", "real.pzl"}));
}

// Each way a save can fail, with an old file that must stay as it was.
TEST_F(SaveFileTest, EveryFailureIsReportedAndChangesNothing) {
    Make("plain", "a file, not a folder");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("folder.pzl"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo.pzl")).constData(), 0600), 0);
    Make("full.pzl", "old");
    const QStringList before = Names();
    struct Case {
        const char* what;
        QString path;
        rlim_t sizeLimit; // 0: none
    } cases[] = {
        {"the folder is a regular file", Path("plain/keep.pzl"), 0},
        {"a folder on the way is missing", Path("missing/keep.pzl"), 0},
        {"the target is a folder", Path("folder.pzl"), 0},
        {"the target is a FIFO", Path("fifo.pzl"), 0},
        {"the disk fills part way", Path("full.pzl"), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        bool wrote = true;
        {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit) {
                limit.emplace(c.sizeLimit);
                ASSERT_TRUE(limit->Active());
            }
            wrote = SaveFile::WriteWhole(c.path, QByteArray(4000, 'x'), &error);
        }
        EXPECT_FALSE(wrote);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Names(), before) << "no temporary file is left";
        EXPECT_EQ(Read("full.pzl"), "old");
        EXPECT_EQ(Read("plain"), "a file, not a folder");
    }
}

// A write that failed part way stays failed, also when later writes would fit.
TEST_F(SaveFileTest, AFailedWriteFailsTheCommit) {
    Make("keep.pzl", "old");
    SaveFile file(Path("keep.pzl"));
    ASSERT_TRUE(file.Open());
    {
        FileSizeLimit limit(10);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(file.Write(QByteArray(100, 'x')));
    }
    EXPECT_FALSE(file.Write("y"));
    EXPECT_FALSE(file.Commit());
    EXPECT_FALSE(file.ErrorString().isEmpty());
    EXPECT_EQ(Read("keep.pzl"), "old");
    EXPECT_EQ(Names(), QStringList{"keep.pzl"});
}

// What a killed save leaves is removed by the next save of the same target; nothing else is: not
// a fresh one or a locked one (a save still running), not another target's, not a file or link of
// a similar name.
TEST_F(SaveFileTest, TheNextSaveRemovesStaleTemporariesOfItsTargetOnly) {
    Make("keep.pzl", "old");
    const int old = SaveFile::StaleSeconds + 60;
    struct Left {
        const char* name;
        int age;
        bool removed;
    } left[] = {
        {"keep.pzl.save-AbC123", old, true},   {"keep.pzl.save-zzzzzz", old, true},
        {"keep.pzl.save-FrEsH1", 5, false},    {"keep.pzl.save-LoCkEd", old, false},
        {"other.pzl.save-AbC123", old, false}, {"keep.pzl.save-AbC12", old, false},
        {"keep.pzl.save-AbC1234", old, false}, {"keep.pzl.save-AbC12!", old, false},
        {"keep.pzl.backup", old, false},       {"keep.pzl.AbC123", old, false},
        {"Keep.pzl.save-AbC123", old, false},  {"keep.pzl.save-AbC123.pzl", old, false},
    };
    for (const Left& l : left) {
        Make(l.name, "half a file");
        Age(l.name, l.age);
    }
    // A link of the pattern is never followed or removed.
    Make("elsewhere", "not ours");
    ASSERT_TRUE(QFile::link(Path("elsewhere"), Path("keep.pzl.save-LiNkEd")));
    Age("elsewhere", old);

    const int locked = ::open(QFile::encodeName(Path("keep.pzl.save-LoCkEd")).constData(), O_RDONLY);
    ASSERT_GE(locked, 0);
    ASSERT_EQ(::flock(locked, LOCK_EX), 0);
    ASSERT_TRUE(SaveFile::WriteWhole(Path("keep.pzl"), "new"));
    ::close(locked);

    EXPECT_EQ(Read("keep.pzl"), "new");
    for (const Left& l : left) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(QFile::exists(Path(l.name)), !l.removed);
    }
    EXPECT_TRUE(QFileInfo(Path("keep.pzl.save-LiNkEd")).isSymLink());
    EXPECT_EQ(Read("elsewhere"), "not ours");
}

TEST(SaveFilePattern, MatchesExactlyTheTargetsOwnTemporaryNames) {
    EXPECT_TRUE(SaveFile::IsTemporaryOf("a b.pzl.save-x1Y2z3", "a b.pzl"));
    EXPECT_FALSE(SaveFile::IsTemporaryOf("a b.pzl.save-x1Y2z3", "b.pzl"));
    EXPECT_FALSE(SaveFile::IsTemporaryOf("a b.pzl.save-x1Y2\u00e9", "a b.pzl"));
    EXPECT_FALSE(SaveFile::IsTemporaryOf(".save-x1Y2z3", ""));
}

// An empty file handed over to be filled is written where it is (the same file, as a reader holding
// it open sees it), and a fill that fails leaves it empty as it was handed over.
TEST_F(SaveFileTest, AnEmptyFileIsFilledInPlaceAndLeftEmptyOnFailure) {
    Make("handed.png", {});
    QFile reader(Path("handed.png"));
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    QString error;
    ASSERT_TRUE(SaveFile::WriteWhole(Path("handed.png"), "picture", &error)) << error.toStdString();
    EXPECT_EQ(reader.readAll(), "picture");
    Make("cut.png", {});
    {
        FileSizeLimit limit(10);
        ASSERT_TRUE(limit.Active());
        EXPECT_FALSE(SaveFile::WriteWhole(Path("cut.png"), QByteArray(100, 'x'), &error));
    }
    EXPECT_EQ(Read("cut.png"), "");
    EXPECT_EQ(Names(), QStringList({"cut.png", "handed.png"}));
}

// A read-only file is replaced only with consent: the editor asks as a file dialog does, and Yes
// replaces it where No leaves it.
TEST_F(SaveFileTest, AReadOnlyFileIsReplacedOnlyWhenThePersonAgrees) {
    Make("locked.pzl", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("locked.pzl")).constData(), 0444), 0);
    QString error;
    EXPECT_FALSE(SaveFile::WriteWhole(Path("locked.pzl"), "new", &error));
    EXPECT_EQ(error, "The file is read-only");
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "yes" : "no");
        ScriptedPrompter prompter;
        prompter.Answer(answer);
        CPuzzleDoc doc;
        doc.ResetDocument();
        EXPECT_EQ(doc.OnSaveDocument(Path("locked.pzl")), answer == MsgResult::Yes);
        EXPECT_EQ(prompter.Messages(),
                  QStringList{Path("locked.pzl") + "\nDo you want to replace it?"}.replaceInStrings(
                      "\n", " is read-only.\n"));
        EXPECT_EQ(Read("locked.pzl") == "old", answer == MsgResult::No);
    }
}
