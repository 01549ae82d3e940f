// The folder used last for a data file, kept beside the settings file in a file of its own.
#include "core/LastFolder.h"
#include "FileTestFolder.h"

#include "core/SettingsFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

class LastFolderTest : public FileTestFolder {
protected:
    // A file that is missing or cannot be opened gives the same empty array as an empty one.
    QByteArray Kept() const {
        QFile f(LastFolder::Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Keep(const QByteArray& bytes) const {
        // Opening for writing creates the file but not its folder, so the folder has to be made
        // first.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(LastFolder::Path()).path()));
        QFile f(LastFolder::Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The bytes reach the disk when f closes at the end of this scope, before the caller goes
        // on to Load.
        f.write(bytes);
    }
};

TEST_F(LastFolderTest, RemembersTheFolderOfAFileBesideTheSettings) {
    QFile::remove(LastFolder::Path());
    EXPECT_EQ(QFileInfo(LastFolder::Path()).absolutePath(),
              QFileInfo(SettingsFile::SettingsPath()).absolutePath());
    EXPECT_EQ(LastFolder::Load(), QString());
    ASSERT_TRUE(QDir(PathOf("")).mkdir("my puzzles"));
    const QString folder = PathOf("my puzzles");

    // cats.qg3 is never created: only the folder part of the path has to exist.
    EXPECT_TRUE(LastFolder::Remember(QDir(folder).filePath("cats.qg3")));

    EXPECT_EQ(LastFolder::Load(), folder);
    EXPECT_EQ(Kept(), ("Quillgrove last folder\r\n" + folder + "\r\n").toUtf8());
    EXPECT_FALSE(QFile::exists(SettingsFile::SettingsPath())) << "the settings file is not touched";
}

TEST_F(LastFolderTest, OffersNothingButAFolderThatIsThere) {
    // The header case names a folder that does exist, so only its first line can be the reason for
    // refusing it.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"a folder that has gone", "Quillgrove last folder\r\n/no/such/folder\r\n"},
        {"a plain file", "Quillgrove last folder\r\n" + PathOf("plain").toUtf8() + "\r\n"},
        {"another file's header", "Quillgrove 3_0 ini file\r\n" + PathOf("").toUtf8() + "\r\n"},
        {"no folder line", "Quillgrove last folder\r\n"},
        {"empty", ""},
    };
    // Without this file the second case would only repeat the first, a path that leads nowhere.
    WriteFile("plain", "x");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Keep(c.bytes);
        EXPECT_EQ(LastFolder::Load(), QString());
    }
}

} // namespace
