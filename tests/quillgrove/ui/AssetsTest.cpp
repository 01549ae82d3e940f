// The files that the build makes for the generator (sounds, logos, help pages), and where the
// program finds them.
#include "ui/AssetLocator.h"
#include "ui/HelpBrowser.h"
#include "ui/HelpWindow.h"
#include "ui/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>

namespace {

// This path comes from the build setup, not from the locator, so the tests can compare what the
// locator finds with a place it had no part in working out.
const QDir kData(QStringLiteral(TEST_BINARY_ROOT "/share/quillgrove"));

// Points the locator at a folder for one test.
class AssetFolder {
public:
    // The locator keeps one folder for the whole program, so the destructor must put it back or
    // later tests would look in the wrong place. An empty folder means the program's own place
    // again. It does not restore an earlier setting, so an AssetFolder inside another one would
    // end both.
    explicit AssetFolder(const QString& folder) { AssetLocator::SetFolder(folder); }
    ~AssetFolder() { AssetLocator::SetFolder({}); }
};

// The test programs sit in build/tests as the generator sits in build/quillgrove and an installed
// one in PREFIX/bin: ../share/quillgrove from each, whatever the working directory.
TEST(AssetLocator, FindsTheFilesFromTheProgramsOwnPlace) {
    // This must come first: canonicalPath is empty for a folder that does not exist, and two empty
    // paths would compare as equal below.
    ASSERT_TRUE(kData.exists());
    // If the tests ran in their own program folder, a path relative to the working directory would
    // give the right answer by chance and prove nothing.
    EXPECT_NE(QDir::current().canonicalPath(),
              QDir(QStringLiteral(TEST_BINARY_ROOT "/tests")).canonicalPath());
    EXPECT_EQ(QDir(AssetLocator::Folder()).canonicalPath(), kData.canonicalPath());
    for (const char* name : {"click1.wav", "applause.wav", "qglogo1.bmp", "mflogo4.bmp", "help/index.html"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(QFile::exists(AssetLocator::Find(QString::fromLatin1(name))));
    }
    // An absolute name comes back unchanged; other names are joined to the folder. Find does not
    // ask whether the file exists, so a folder that was never made will do here.
    EXPECT_EQ(AssetLocator::Find(QStringLiteral("/elsewhere/x.wav")), QStringLiteral("/elsewhere/x.wav"));
    {
        AssetFolder other(QStringLiteral("/elsewhere"));
        EXPECT_EQ(AssetLocator::Find(QStringLiteral("click1.wav")), QStringLiteral("/elsewhere/click1.wav"));
    }
    // The inner scope has ended, so this shows that the empty folder set by the destructor brings
    // back the program's own place.
    EXPECT_EQ(QDir(AssetLocator::Folder()).canonicalPath(), kData.canonicalPath());
}

// WaveMilliseconds answers 0 for a file it cannot find or that is not a wave file, as the last two
// checks show. The lower bounds on the two real sounds therefore also prove that they were found
// and read.
TEST(Assets, TheSoundsAreWaveFilesOfTheirLength) {
    const int click = SoundPlayer::WaveMilliseconds(kData.filePath(QStringLiteral("click1.wav")));
    const int applause = SoundPlayer::WaveMilliseconds(kData.filePath(QStringLiteral("applause.wav")));
    EXPECT_GT(click, 0);
    EXPECT_LT(click, 200) << "a click, not a tune";
    EXPECT_GT(applause, 500);
    EXPECT_LT(applause, 5000);
    EXPECT_EQ(SoundPlayer::WaveMilliseconds(kData.filePath(QStringLiteral("qglogo1.bmp"))), 0);
    EXPECT_EQ(SoundPlayer::WaveMilliseconds(QStringLiteral("no such file.wav")), 0);
}

// There is no result to compare: the test passes if both calls come back. The first has no file,
// the second a file that looks right at its start only.
TEST(Assets, MissingOrUnplayableSoundsReturnAtOnce) {
    SoundPlayer player;
    player.Play(QStringLiteral("no such file.wav"), true);
    QFile notWave(QStringLiteral("fake.wav"));
    ASSERT_TRUE(notWave.open(QIODevice::WriteOnly));
    // RIFF and WAVE stand where a wave file has them, four bytes apart, but no complete chunk
    // follows, so a check of these marks alone would accept the file.
    notWave.write("RIFF....WAVEjunk");
    // Closing writes the buffered bytes out, so the player opens the full 16 bytes and not an
    // empty file.
    notWave.close();
    player.Play(QStringLiteral("fake.wav"), true);
    SUCCEED();
}

// Mask and image work as a pair: white in the mask keeps the background, black makes room for the
// logo. This holds only if both have the same size and the image is black wherever the mask is
// white.
TEST(Assets, EachLogoIsAMaskAndAnImageOfTheSameSize) {
    struct Pair {
        const char* mask;
        const char* image;
        QSize size; // the picture it is drawn into, at 96 dots per inch
    };
    const Pair pairs[] = {{"qglogo2.bmp", "qglogo1.bmp", QSize(233, 193)},
                          {"mflogo4.bmp", "mflogo3.bmp", QSize(113, 129)}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.image);
        const QImage mask(kData.filePath(QString::fromLatin1(p.mask)));
        const QImage image(kData.filePath(QString::fromLatin1(p.image)));
        ASSERT_FALSE(mask.isNull());
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(mask.size(), p.size);
        EXPECT_EQ(image.size(), p.size);
        int logo = 0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                // pixel() returns the alpha in the top byte, so it is cut off before the
                // comparison with pure black and pure white.
                const QRgb m = mask.pixel(x, y) & 0xFFFFFF;
                // An assertion, not an expectation, so that a wrong picture stops at its first bad
                // pixel instead of reporting thousands.
                ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << x << "," << y;
                // Around the logo the image is black, so the exclusive OR leaves the background.
                if (m == 0xFFFFFF)
                    ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
                else
                    ++logo;
            }
        }
        // The count is of black mask pixels. At 233 by 193 the mask has 44969 pixels, so more than
        // 2248 must belong to the logo; an all-white mask would pass the checks above but fail
        // here.
        EXPECT_GT(logo, mask.width() * mask.height() / 20) << "the logo has substance";
    }
}

// The links are checked both ways: each target must be a page in the folder, and each page must be
// the target of some link. The target is compared whole, so a link with a fragment, or one to
// another site, would fail too.
TEST(Assets, EveryHelpPageLinkLeadsToAPageThatIsThere) {
    const QDir help(kData.filePath(QStringLiteral("help")));
    const QStringList pages = help.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_TRUE(pages.contains(QStringLiteral("index.html")));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    // The contents page is where the reader starts, so it counts as reached without a link to it.
    QStringList reached{QStringLiteral("index.html")};
    for (const QString& page : pages) {
        QFile f(help.filePath(page));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(pages.contains(target)) << page.toStdString() << " links to " << target.toStdString();
            reached << target;
        }
    }
    for (const QString& page : pages)
        EXPECT_TRUE(reached.contains(page)) << page.toStdString() << " is not linked from anywhere";
}

TEST(HelpWindow, ShowsOurPagesFollowsTheirLinksAndStartsNothingElse) {
    {
        // The locator is sent to a folder that was never made. The window must then explain itself
        // in its own text instead of staying empty.
        AssetFolder nowhere(QDir::current().filePath(QStringLiteral("not installed")));
        HelpWindow missing;
        missing.ShowContents();
        EXPECT_TRUE(missing.Browser()->toPlainText().contains(QStringLiteral("not installed")));
        EXPECT_TRUE(missing.Browser()->toPlainText().contains(QStringLiteral("share/quillgrove/help")));
    }
    AssetFolder here(QDir::currentPath());

    const QDir help(kData.filePath(QStringLiteral("help")));
    QDir().mkpath(QStringLiteral("help"));
    // QFile::copy does not overwrite, so this needs a working folder that does not hold these
    // pages yet.
    for (const QString& page : help.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(help.filePath(page), QStringLiteral("help/") + page));
    HelpWindow window;
    window.ShowContents();
    EXPECT_TRUE(window.Browser()->source().toLocalFile().endsWith(QStringLiteral("help/index.html")));
    // Emitting the browser's signal takes the same way as a click on a link, without having to
    // find the link's place on the page.
    emit window.Browser()->anchorClicked(QUrl(QStringLiteral("start.html")));
    EXPECT_TRUE(window.Browser()->source().toLocalFile().endsWith(QStringLiteral("help/start.html")));
    // Neither a web address nor a local program may replace the page, so the source checked
    // afterwards is still the one from the step before.
    emit window.Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/run-me")));
    emit window.Browser()->anchorClicked(QUrl(QStringLiteral("file:///bin/sh")));
    EXPECT_TRUE(window.Browser()->source().toLocalFile().endsWith(QStringLiteral("help/start.html")));
}

// A help page shows its own pictures, but loads nothing from outside the help folder, however the
// page names it (a path out of the folder, an absolute path, a link that leads out).
TEST(HelpWindow, PagesLoadNothingFromOutsideTheirFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir help(root.filePath(QStringLiteral("help")));
    ASSERT_TRUE(QDir().mkpath(help.path()));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(help.filePath(QStringLiteral("inside.png"))));
    // The picture outside is as good as the one inside. If it does not load, the reason is its
    // place and not its content.
    ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("outside.png"))));
    // The link has a harmless name inside the folder but leads to the picture outside, so
    // comparing the text of the path is not enough to refuse it; the link has to be resolved.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("outside.png")),
                            help.filePath(QStringLiteral("leads-out.png"))));
    QFile page(help.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(
        "<html><body><p>Our page</p><img src=\"inside.png\"><img src=\"../outside.png\"></body></html>");
    page.close();

    HelpBrowser browser;
    browser.SetFolder(help.path());
    browser.setSource(QUrl::fromLocalFile(help.filePath(QStringLiteral("index.html"))));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Our page")));
    // This check gives the refusals below their meaning: a browser that loaded no picture at all
    // would pass those as well.
    EXPECT_FALSE(
        browser.loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("inside.png"))).isNull());
    for (const QUrl& out :
         {QUrl(QStringLiteral("../outside.png")), QUrl(root.filePath(QStringLiteral("outside.png"))),
          QUrl::fromLocalFile(root.filePath(QStringLiteral("outside.png"))),
          QUrl(QStringLiteral("leads-out.png")), QUrl(QStringLiteral("https://example.org/x.png"))}) {
        SCOPED_TRACE(out.toString().toStdString());
        EXPECT_TRUE(browser.loadResource(QTextDocument::ImageResource, out).isNull());
    }
}

} // namespace
