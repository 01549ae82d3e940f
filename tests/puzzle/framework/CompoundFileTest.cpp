#include "framework/CompoundFile.h"
#include "files/FileSizeLimit.h"
#include "puzzle/OleFileReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

#include <optional>

namespace {
QByteArray Sample() {
    QByteArray b;
    for (int i = 0; i < 1260; ++i)
        b.append(char(i * 7));
    return b;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

TEST(CompoundFile, WritesAndReadsContents) {
    const QString path = QDir::current().filePath("a.pzl");
    QString error;
    ASSERT_TRUE(CompoundFile::WriteContents(path, Sample(), false, &error)) << error.toStdString();
    const auto r = CompoundFile::ReadContents(path);
    EXPECT_EQ(r.status, CompoundFile::ReadStatus::Ok);
    EXPECT_TRUE(r.compound);
    EXPECT_EQ(r.contents, Sample());
}

TEST(CompoundFile, PlainFileIsTakenWhole) {
    const QString path = QDir::current().filePath("plain.pzl");
    WriteFile(path, "Puzz plain bytes");
    const auto r = CompoundFile::ReadContents(path);
    EXPECT_EQ(r.status, CompoundFile::ReadStatus::Ok);
    EXPECT_FALSE(r.compound);
    EXPECT_EQ(r.contents, QByteArray("Puzz plain bytes"));
}

TEST(CompoundFile, MissingFileAndMissingStream) {
    EXPECT_EQ(CompoundFile::ReadContents("no-such-file.pzl").status, CompoundFile::ReadStatus::CannotOpen);
    // A compound file whose only stream has another name.
    QByteArray file = CompoundFile::BuildFile("x");
    file.replace(QByteArray("C\0o\0n\0t\0e\0n\0t\0s\0", 16), QByteArray("X\0o\0n\0t\0e\0n\0t\0s\0", 16));
    EXPECT_EQ(CompoundFile::ReadContentsFromBytes(file).status, CompoundFile::ReadStatus::NoContents);
}

// Failures that hold for every user, root included: the save reports them and changes nothing.
TEST(CompoundFile, FailedSaveLeavesTheOldFile) {
    const QString dir = QDir::current().filePath("failing");
    QDir().mkpath(dir);
    WriteFile(dir + "/keep.pzl", "old");
    WriteFile(dir + "/plain", "not a folder");
    QDir(dir).mkdir("folder.pzl");
    const QStringList before = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    struct Case {
        QString target;
        rlim_t sizeLimit; // 0: none
    } cases[] = {{dir + "/plain/keep.pzl", 0},
                 {dir + "/missing/keep.pzl", 0},
                 {dir + "/folder.pzl", 0},
                 {dir + "/keep.pzl", 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.toStdString());
        QString error;
        bool wrote = true;
        {
            std::optional<FileSizeLimit> limit;
            if (c.sizeLimit)
                limit.emplace(c.sizeLimit);
            wrote = CompoundFile::WriteContents(c.target, Sample(), false, &error);
        }
        EXPECT_FALSE(wrote);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
    QFile f(dir + "/keep.pzl");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
}

TEST(CompoundFile, WriteCutShortIsAFailureAndKeepsTheOldFile) {
    const QString dir = QDir::current().filePath("limited");
    QDir().mkpath(dir);
    const QString path = dir + "/keep.pzl";
    WriteFile(path, "old");
    QString error;
    bool wrote = true;
    {
        FileSizeLimit limit(1024); // smaller than any compound file
        ASSERT_TRUE(limit.Active());
        wrote = CompoundFile::WriteContents(path, Sample(), false, &error);
    }
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList({"keep.pzl"})) << "no temporary file is left";
}

TEST(CompoundFile, KeepsOtherStreamsOfTheSameFile) {
    const QString path = QDir::current().filePath("two.pzl");
    ASSERT_TRUE(CompoundFile::WriteContents(path, "first", false, nullptr));
    // Saving again over the same file keeps the storage and replaces only the stream.
    ASSERT_TRUE(CompoundFile::WriteContents(path, "second", true, nullptr));
    EXPECT_EQ(CompoundFile::ReadContents(path).contents, QByteArray("second"));
}

TEST(CompoundFile, IndependentReaderFindsTheSameContents) {
    const QString path = QDir::current().filePath("ole.pzl");
    ASSERT_TRUE(CompoundFile::WriteContents(path, Sample(), false, nullptr));
    QString whyNot;
    const std::optional<QByteArray> contents = ReadStreamWithOlefile(path, "Contents", &whyNot);
    ASSERT_TRUE(contents) << whyNot.toStdString();
    EXPECT_EQ(*contents, Sample());
}

// The root entry of a compound file has no siblings; one that names some (the file below came from
// the fuzz target, which found that the reader lost the entries made for them) reads as if it had
// none, and is carried over whole when saved under its own name.
TEST(CompoundFile, RootEntryWithSiblingsReadsItsContents) {
    QByteArray file = CompoundFile::BuildFile(Sample());
    const qsizetype root = (qsizetype(uint8_t(file[0x30])) + 1) << 9; // the directory's first sector
    ASSERT_EQ(QByteArray::fromRawData(file.constData() + root, 20),
              QByteArray("R\0o\0o\0t\0 \0E\0n\0t\0r\0y\0", 20));
    file.replace(root + 0x44, 8, QByteArray("\x01\x00\x00\x00\x00\x00\x00\x02", 8));
    const auto r = CompoundFile::ReadContentsFromBytes(file);
    EXPECT_EQ(r.status, CompoundFile::ReadStatus::Ok);
    EXPECT_TRUE(r.compound);
    EXPECT_EQ(r.contents, Sample());
    EXPECT_EQ(CompoundFile::ReadContentsFromBytes(CompoundFile::BuildFile("new", file)).contents,
              QByteArray("new"));
    EXPECT_EQ(file.mid(root + 0x44, 8), QByteArray("\x01\x00\x00\x00\x00\x00\x00\x02", 8))
        << "the caller's bytes";
}

// What libgsf notes of a compound file whose tables are damaged goes to the debug log: a person
// who runs the program is told of the damage by the reader's own message alone.
TEST(CompoundFile, DamagedTablesLeaveStandardErrorQuiet) {
    QFile damaged(QStringLiteral(TEST_FIXTURES_DIR "/fuzz/compound/root-entry-with-siblings.pzl"));
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray file = damaged.readAll();
    ASSERT_TRUE(CompoundFile::LooksCompound(file));

    QTemporaryFile captured;
    ASSERT_TRUE(captured.open());
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    dup2(captured.handle(), STDERR_FILENO);
    CompoundFile::ReadContentsFromBytes(file);
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);

    captured.seek(0);
    EXPECT_EQ(captured.readAll().toStdString(), "");
}
