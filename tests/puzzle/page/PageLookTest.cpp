// The look of the two full pages (a 30 by 30 crossword with 90 boxes and their clues, a 30 by 30
// word search with 39 words) must not change when the painting gets faster. The reference pictures
// in tests/fixtures/page/look were painted by the straightforward drawer (one call per square side
// and per text, the whole page on every paint): at 96 dpi the whole page, at 600 dpi a few areas at
// full resolution and the whole page reduced sixteen times. Run with PAGE_LOOK_WRITE=1 to paint them
// again (only after a deliberate change of the look).
#include "puzzle/PagePictures.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

using namespace PagePictures;

const QString LookDir = QStringLiteral(TEST_FIXTURES_DIR "/page/look");

// The whole page reduced `factor` times (each pixel the mean of a factor by factor block), painted in
// bands so that a 600 dpi page never needs one page-sized image.
QImage ReducedPage(CPageDocument& doc, int dpi, int factor) {
    const QSize page = PageSizeAt(doc, dpi);
    QImage reduced = WhiteImage(QSize(page.width() / factor, page.height() / factor), dpi / factor);
    const int bandRows = 128 * factor;
    for (int top = 0; top < reduced.height() * factor; top += bandRows) {
        const QImage band = PaintArea(doc, dpi, QRect(0, top, reduced.width() * factor, bandRows));
        for (int y = 0; y < bandRows / factor && top / factor + y < reduced.height(); ++y) {
            for (int x = 0; x < reduced.width(); ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < factor; ++dy) {
                    const QRgb* row = reinterpret_cast<const QRgb*>(band.constScanLine(y * factor + dy));
                    for (int dx = 0; dx < factor; ++dx) {
                        const QRgb p = row[x * factor + dx];
                        sum[0] += qRed(p);
                        sum[1] += qGreen(p);
                        sum[2] += qBlue(p);
                    }
                }
                const int n = factor * factor;
                reduced.setPixel(x, top / factor + y, qRgb(sum[0] / n, sum[1] / n, sum[2] / n));
            }
        }
    }
    return reduced;
}

struct Shot {
    const char* page;
    int dpi;
    QRect area;   // empty: the whole page; else that area at full resolution
    int reduceBy; // for the whole page: the reduction (1 none)
    const char* golden;
};

const Shot Shots[] = {
    // The grid and the first clues; the whole word search.
    {"full30.xwd", 96, QRect(0, 0, 694, 1000), 1, "xwd-96.png"},
    {"full30.pzl", 96, QRect(), 1, "pzl-96.png"},
    // Title, the top left of the grid with blocks, numbers, letters and lines.
    {"full30.xwd", 600, QRect(0, 0, 720, 720), 1, "xwd-600-corner.png"},
    // The bottom right of the grid and the first clues below it.
    {"full30.xwd", 600, QRect(3960, 4200, 716, 640), 1, "xwd-600-grid-end.png"},
    // Clue lines, wrapped and numbered.
    {"full30.xwd", 600, QRect(0, 9000, 1200, 400), 1, "xwd-600-clues.png"},
    {"full30.xwd", 600, QRect(), 16, "xwd-600-reduced.png"},
    // Title, grid corner, answer lines across letters.
    {"full30.pzl", 600, QRect(0, 0, 720, 720), 1, "pzl-600-corner.png"},
    // The word list.
    {"full30.pzl", 600, QRect(0, 4500, 1200, 400), 1, "pzl-600-words.png"},
    {"full30.pzl", 600, QRect(), 16, "pzl-600-reduced.png"},
};

QImage Paint(const Shot& shot, CPageDocument& doc) {
    if (shot.reduceBy > 1)
        return ReducedPage(doc, shot.dpi, shot.reduceBy);
    const QRect area = shot.area.isEmpty() ? QRect(QPoint(0, 0), PageSizeAt(doc, shot.dpi)) : shot.area;
    return PaintArea(doc, shot.dpi, area);
}

} // namespace

TEST(PageLook, PagesLookAsTheyDid) {
    const bool write = qEnvironmentVariableIntValue("PAGE_LOOK_WRITE") != 0;
    for (const Shot& shot : Shots) {
        SCOPED_TRACE(shot.golden);
        const auto doc = OpenPage(QLatin1String(shot.page));
        ASSERT_TRUE(doc);
        const QImage actual = Paint(shot, *doc);
        const QString path = QDir(LookDir).filePath(QLatin1String(shot.golden));
        if (write) {
            QDir().mkpath(LookDir);
            ASSERT_TRUE(actual.save(path));
            continue;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << qPrintable(path);
        ASSERT_EQ(actual.size(), expected.size());
        // Glyph edges may differ by a few levels where the rasteriser's rounding differs (a glyph
        // filled on its own or with its word); a reduced page only by the rounding of the means.
        const Difference d = Compare(expected, actual, shot.reduceBy > 1 ? 6 : 40);
        EXPECT_EQ(d.unmatched, 0) << "largest difference " << d.largest << ", " << d.beyond
                                  << " pixels beyond";
    }
}
