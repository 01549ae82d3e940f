// The container's pictures: drawn from what a file holds without reading anything else, and kept
// decoded only within a budget.
#include "PictureCache.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A one-colour picture as PNG bytes in memory. The buffer is given no array, so it writes to one
// of its own, which data() returns.
QByteArray Png(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// The red square gives even the plain case something to draw. The xlink prefix is declared here so
// that the xlink:href cases are well-formed XML and can be refused only for what they refer to.
QByteArray Svg(const QString& inside) {
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"100\" height=\"100\"><rect width=\"100\" height=\"100\" fill=\"red\"/>%1</svg>")
        .arg(inside)
        .toUtf8();
}
} // namespace

TEST(PictureCacheTest, AnSvgPictureThatRefersOutsideItselfIsNotDrawn) {
    // A file the picture would show if references were followed.
    QTemporaryDir dir;
    // A real path in the test's own folder, put into the two image file cases below.
    const QString secret = dir.filePath("secret.png");
    QImage(10, 10, QImage::Format_RGB32).save(secret);
    struct Case {
        const char* name;
        QString inside;
        bool drawn;
    } cases[] = {
        {"plain", "", true},
        {"a reference inside",
         "<defs><rect id=\"a\" width=\"1\" height=\"1\"/></defs><use xlink:href=\"#a\"/>", true},
        {"an image carried along", "<image width=\"1\" height=\"1\" href=\"data:image/png;base64,AAAA\"/>",
         true},
        {"an image file", QStringLiteral("<image width=\"10\" height=\"10\" href=\"%1\"/>").arg(secret),
         false},
        {"an image file (xlink)",
         QStringLiteral("<image width=\"10\" height=\"10\" xlink:href=\"file://%1\"/>").arg(secret), false},
        {"a web address", "<image width=\"10\" height=\"10\" href=\"http://example.org/a.png\"/>", false},
        {"a fill from elsewhere", "<rect width=\"5\" height=\"5\" fill=\"url(other.svg#p)\"/>", false},
        {"a style sheet", "<style>@import url(\"/etc/style.css\");</style>", false},
    };
    // Decode is asked as well as IsSelfContained: a refused picture must give a null image from
    // Decode itself, without the caller having to check first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray svg = Svg(c.inside);
        EXPECT_EQ(PictureCache::IsSelfContained(svg), c.drawn);
        EXPECT_EQ(PictureCache::Decode(svg, "svg", QSize(50, 50)).isNull(), !c.drawn);
    }
    // An external entity leads outside the document without any href or url(), so it needs a case
    // of its own.
    const QByteArray entity =
        "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&e;</text></svg>";
    EXPECT_FALSE(PictureCache::IsSelfContained(entity));
    // Markup that breaks off inside a tag counts as not self-contained.
    EXPECT_FALSE(PictureCache::IsSelfContained("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"));
}

TEST(PictureCacheTest, PicturesAreDecodedAtTheirDrawnSizeWithinTheBudget) {
    // 1,048,576 bytes. At four bytes a pixel a 300 by 400 picture takes 480,000, so two fit and a
    // third does not; at its full 1200 by 1600 a single one would take 7,680,000.
    constexpr qint64 kBudget = 1 << 20;
    PictureCache cache(kBudget);
    ContainerItem item;
    item.pictureFormat = "png";
    item.picture = Png(QSize(1200, 1600), Qt::blue);
    // Forty large pictures drawn small: each decoded at the size it is drawn, the total bounded.
    for (int key = 0; key < 40; ++key) {
        // A new key on each pass makes the cache take in another picture, though the item is the
        // same.
        const QImage image = cache.Picture(key, item, QSize(300, 400));
        ASSERT_EQ(image.size(), QSize(300, 400));
        EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::blue));
        EXPECT_LE(cache.Bytes(), kBudget);
    }
    EXPECT_GT(cache.Bytes(), 0);
    // Drawn huge, a picture is decoded no larger than the largest side.
    const QImage large = cache.Picture(99, item, QSize(30000, 40000));
    // The request for 30000 by 40000 is capped by its longer side, and the budget must hold after
    // this picture too.
    EXPECT_LE(std::max(large.width(), large.height()), PictureCache::kMaxSide);
    EXPECT_LE(cache.Bytes(), kBudget);

    // Bytes that do not decode give a null image. The keys 100 and 101 have not been used before,
    // so no earlier picture can be returned for them.
    item.picture = "not a picture";
    EXPECT_TRUE(cache.Picture(100, item, QSize(10, 10)).isNull());
    item.pictureFormat = "emf";
    EXPECT_TRUE(cache.Picture(101, item, QSize(10, 10)).isNull());
}
