// The reference container's own file: objects come back with their places, data and pictures, and
// a damaged file is refused whole.
#include "ContainerDocument.h"
#include "files/FileSizeLimit.h"

#include <QDir>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Two items that differ in type, rect, native data and picture format. The second starts as a copy
// of the first, so picture bytes, extent and run-time state are shared. Tests call this again for
// their expected values, so it must give equal contents on each call.
ContainerDocument Sample() {
    ContainerDocument doc;
    ContainerItem ws;
    ws.type = "BramblyWordSearch";
    ws.rect = QRect(40, 50, 204, 204);
    // The length 10 is needed because the data holds zero bytes: taken as a plain C string it
    // would end after Puzz and the \x06. The \xff byte is not valid UTF-8 either, so the data only
    // comes back if the file encodes it.
    ws.native = QByteArray("Puzz\x06\0\0\0\xff\x00", 10);
    ws.picture = "<svg/>";
    ws.pictureFormat = "svg";
    // Matches the 204 by 204 rect: 5398 * 96 / 2540 is 204.02, so 204 pixels.
    ws.extent = QSize(5398, 5398);
    ws.object = 3; // run-time state, not stored
    ws.open = true;
    ContainerItem xw = ws;
    xw.type = "BramblyCrossword";
    // The negative x puts part of the object left of the page's origin, which a file must still
    // keep.
    xw.rect = QRect(-10, 300, 30, 40);
    xw.native = "XWRD";
    xw.pictureFormat = "png";
    doc.items = {ws, xw};
    return doc;
}

// The sample's file with one change made to its JSON.
QByteArray Changed(const std::function<void(QJsonObject&)>& change) {
    // Starts from a valid file, so a refusal can only come from the one change.
    QJsonObject root = QJsonDocument::fromJson(Sample().ToBytes()).object();
    change(root);
    return QJsonDocument(root).toJson();
}

// Qt's JSON values are handed out as copies, so the changed object has to be stored back in the
// array and the array in the root; without both steps root would stay as it was.
void ChangeFirst(QJsonObject& root, const char* key, const QJsonValue& value) {
    QJsonArray objects = root["objects"].toArray();
    QJsonObject first = objects[0].toObject();
    first[key] = value;
    objects[0] = first;
    root["objects"] = objects;
}
} // namespace

TEST(ContainerDocumentTest, AFileGivesBackEveryObjectButNotItsRunTimeState) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pzc");
    QString error;
    ASSERT_TRUE(Sample().Write(path, &error)) << error.toStdString();
    ContainerDocument read;
    ASSERT_TRUE(ContainerDocument::Read(path, read, &error)) << error.toStdString();
    // Stops the test here on a wrong count, since the loop indexes both lists.
    ASSERT_EQ(read.items.size(), 2);
    const ContainerDocument sample = Sample();
    for (int i = 0; i < 2; ++i) {
        const ContainerItem& a = sample.items[i];
        const ContainerItem& b = read.items[i];
        EXPECT_EQ(b.type, a.type);
        EXPECT_EQ(b.rect, a.rect);
        EXPECT_EQ(b.native, a.native);
        EXPECT_EQ(b.picture, a.picture);
        EXPECT_EQ(b.pictureFormat, a.pictureFormat);
        EXPECT_EQ(b.extent, a.extent);
        // The sample has object 3 and open true, so 0 and false show that neither value went
        // through the file.
        EXPECT_EQ(b.object, 0);
        EXPECT_FALSE(b.open);
    }
}

// A save that cannot be written whole (a full disk, here the file size limit) leaves the old file
// as it was and says why.
TEST(ContainerDocumentTest, AFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pzc");
    // An empty document as the old file differs from the sample, so any part of the failed save
    // that reached the file would show.
    ContainerDocument small;
    QString error;
    ASSERT_TRUE(small.Write(path, &error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    bool wrote = true;
    {
        // The limit lasts only for this block, so the checks below run without it. The sample's
        // JSON is well over 100 bytes, which makes the write fail part way.
        FileSizeLimit limit(100);
        ASSERT_TRUE(limit.Active());
        wrote = Sample().Write(path, &error);
    }
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Hidden files are listed too, so a temporary file left behind by the failed save would fail
    // the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.pzc"});
}

TEST(ContainerDocumentTest, ADamagedFileIsRefusedWhole) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The loop below runs from 0 to kMaxItems inclusive and so gives kMaxItems + 1 entries, one
    // too many. Each is the sample's valid first object, leaving the count as the only thing to
    // refuse.
    QJsonArray tooMany;
    for (int i = 0; i <= ContainerDocument::kMaxItems; ++i)
        tooMany.append(QJsonDocument::fromJson(Sample().ToBytes()).object()["objects"].toArray()[0]);
    const Case cases[] = {
        {"not json", "{objects"},
        {"another format", Changed([](QJsonObject& r) { r["format"] = "other"; })},
        {"a later version", Changed([](QJsonObject& r) { r["version"] = 2; })},
        {"objects not a list", Changed([](QJsonObject& r) { r["objects"] = 3; })},
        {"too many objects", Changed([&](QJsonObject& r) { r["objects"] = tooMany; })},
        {"no type", Changed([](QJsonObject& r) { ChangeFirst(r, "type", ""); })},
        {"empty frame", Changed([](QJsonObject& r) {
             // One side of zero is enough to make the frame empty; the height of 5 is valid.
             ChangeFirst(r, "rect", QJsonObject{{"x", 0}, {"y", 0}, {"width", 0}, {"height", 5}});
         })},
        {"fractional place", Changed([](QJsonObject& r) {
             // JSON has a single number type, so 0.5 parses well and must be refused by the
             // reader, not rounded.
             ChangeFirst(r, "rect", QJsonObject{{"x", 0.5}, {"y", 0}, {"width", 5}, {"height", 5}});
         })},
        {"far off the page", Changed([](QJsonObject& r) {
             ChangeFirst(r, "rect", QJsonObject{{"x", 100000}, {"y", 0}, {"width", 5}, {"height", 5}});
         })},
        {"unknown picture", Changed([](QJsonObject& r) { ChangeFirst(r, "pictureFormat", "gif"); })},
        {"bad base64", Changed([](QJsonObject& r) { ChangeFirst(r, "native", "!!!"); })},
        {"no native data", Changed([](QJsonObject& r) { ChangeFirst(r, "native", ""); })},
        {"negative extent", Changed([](QJsonObject& r) {
             ChangeFirst(r, "extent", QJsonObject{{"width", -1}, {"height", 5}});
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Begins with two items, so a reader that cleared or partly filled the document before
        // refusing would change the count checked below.
        ContainerDocument doc = Sample();
        QString error;
        EXPECT_FALSE(ContainerDocument::FromBytes(c.bytes, doc, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(doc.items.size(), 2); // untouched
    }
    QTemporaryDir dir;
    ContainerDocument doc;
    QString error;
    EXPECT_FALSE(ContainerDocument::Read(dir.path(), doc, &error)); // a folder is no file
    EXPECT_FALSE(ContainerDocument::Read(dir.filePath("missing.pzc"), doc, &error));
}

TEST(ContainerDocumentTest, AnExtentBecomesPixelsAtNinetySixDotsPerInch) {
    // 2540 units make an inch of 96 pixels: 5080 * 96 / 2540 = 192.
    EXPECT_EQ(ContainerDocument::PixelsOf(QSize(2540, 5080)), QSize(96, 192));
    EXPECT_EQ(ContainerDocument::PixelsOf(QSize(5398, 5398)), QSize(204, 204));
    // An extent of zero is raised to one pixel a side, so the result is never an empty size.
    EXPECT_EQ(ContainerDocument::PixelsOf(QSize(0, 0)), QSize(1, 1));
}
