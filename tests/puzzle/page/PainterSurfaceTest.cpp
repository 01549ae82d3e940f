// The painter surface draws texts from cached glyphs and pictures of glyphs, wide lines as bands
// with stroked ends, and only what the clip shows; none of it may change a pixel. Each case paints
// a page with it and with the plain painter (one QPainter call per surface call, everything
// measured afresh, the whole page) and compares.
#include "page/PainterSurface.h"
#include "crossword/CXWordDoc.h"
#include "page/PainterFont.h"
#include "puzzle/PagePictures.h"
#include "puzzle/PlainPainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/CPuzzleView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <functional>

using namespace PagePictures;

namespace {

std::unique_ptr<Surface> PlainSurface(QPainter& painter, QImage&, int dpi) {
    return std::make_unique<PlainPainterSurface>(painter, dpi);
}

FontRecord Font(const char* face, int points, int weight = 0, bool italic = false) {
    FontRecord f = FontRecord::Default();
    f.SetFaceName(face);
    f.height = -points;
    f.weight = weight;
    f.italic = italic ? 1 : 0;
    return f;
}

// Areas of the page at 600 dpi, so that no page-sized image is needed: the top of the grid with the
// title, the middle of the grid, and the first lines of the list under the grid.
std::vector<QRect> AreasAt(CPageDocument& doc, int dpi) {
    const QSize page = PageSizeAt(doc, dpi);
    if (dpi <= 150)
        return {QRect(QPoint(0, 0), page)};
    const CPageDrawer& d = doc.Drawer();
    const int width = std::min(page.width(), 1600);
    return {QRect(0, 0, width, 900),
            QRect(page.width() - width, (d.GridRect.top + d.GridRect.bottom) / 2, width, 600),
            QRect(0, d.TextRect.top - 100, width, 900)};
}

void ExpectSamePictures(CPageDocument& doc, int dpi) {
    for (const QRect& area : AreasAt(doc, dpi)) {
        SCOPED_TRACE(QStringLiteral("area %1,%2 %3x%4")
                         .arg(area.x())
                         .arg(area.y())
                         .arg(area.width())
                         .arg(area.height())
                         .toStdString());
        const QImage plain = PaintArea(doc, dpi, area, PlainSurface);
        const QImage fast = PaintArea(doc, dpi, area);
        const Difference d = Compare(plain, fast, 40);
        EXPECT_EQ(d.unmatched, 0) << "largest " << d.largest << ", beyond " << d.beyond;
        // Glyph pictures blend as text does, up to rounding; other differences are edge pixels.
        EXPECT_LE(d.beyond, 40) << "largest " << d.largest;
    }
}

struct Variant {
    const char* name;
    const char* page;
    std::function<void(CPageDocument&)> change;
};

const Variant Variants[] = {
    {"crossword as kept", "full30.xwd", [](CPageDocument&) {}},
    {"word search as kept", "full30.pzl", [](CPageDocument&) {}},
    {"crossword in other fonts and colours", "full30.xwd",
     [](CPageDocument& doc) {
         PageSettings& p = doc.Page();
         p.titlefont = Font("Times New Roman", 18, 700, true);
         p.crossfont = Font("Courier New", 13, 700);
         p.numfont = Font("Arial", 7);
         p.cluefont = Font("Times New Roman", 11, 0, true);
         p.PuzzleTextColour = 0x00804000;
         p.ClueTextColour = 0x00008000;
         p.OutlineColour = 0x00400040;
         p.GridColour = 0x00000080;
     }},
    {"crossword without fill and with a cell-height clue font", "full30.xwd",
     [](CPageDocument& doc) {
         PageSettings& p = doc.Page();
         p.FillBackGround = 0;
         p.cluefont = Font("Arial", 9);
         p.cluefont.height = 12; // positive: the cell height
         p.crossfont = Font("Arial", 11);
     }},
    {"crossword with underlined clues", "full30.xwd",
     [](CPageDocument& doc) {
         doc.Page().cluefont.underline = 1;
         doc.Page().cluefont.strikeOut = 1;
     }},
    {"word search in a large serif font", "full30.pzl",
     [](CPageDocument& doc) {
         doc.Page().textfont = Font("Times New Roman", 14, 700);
         doc.Page().PuzzleTextColour = 0x00FF0000;
     }},
    // A file may ask for any size (the fuzz target's page drawer found pictures of single glyphs of
    // gigabytes): glyphs beyond a picture's worth are filled as Qt fills them.
    {"crossword title of 2000 points", "full30.xwd",
     [](CPageDocument& doc) { doc.Page().titlefont = Font("Times New Roman", 2000); }},
};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

class FastPainting : public testing::TestWithParam<std::tuple<Variant, int>> {};

} // namespace

TEST_P(FastPainting, GivesThePlainPaintersPixels) {
    const auto& [variant, dpi] = GetParam();
    const auto doc = OpenPage(QLatin1String(variant.page));
    ASSERT_TRUE(doc);
    variant.change(*doc);
    ExpectSamePictures(*doc, dpi);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, FastPainting, testing::Combine(testing::ValuesIn(Variants), testing::Values(96, 600)),
    [](const testing::TestParamInfo<FastPainting::ParamType>& info) {
        QString name = QString::fromLatin1(std::get<0>(info.param).name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return QStringLiteral("%1_%2dpi").arg(name).arg(std::get<1>(info.param)).toStdString();
    });

// Pictures are for glyphs of page sizes only: a 2000-point glyph at 600 dpi would be a picture of
// a gigabyte. The largest that get one are some 600 pixels high (75 points at 600 dpi).
TEST(FastPaintingCaches, HugeGlyphsGetNoPictureOfTheirOwn) {
    const struct {
        int pixels;
        bool picture;
    } cases[] = {{83, true},   {400, true},    {600, true},
                 {700, false}, {16667, false}, {FontRecord::kMaxDeviceSize, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(c.pixels);
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_EQ(PainterFont::FitsGlyphPicture(raw, 1.0), c.picture);
        EXPECT_EQ(PainterFont::FitsGlyphPicture(raw, 2.0), c.picture && 2 * c.pixels <= 600);
    }
}

// On an image, glyphs Qt draws from its glyph cache are put on with the rest of the page as
// pictures of what Qt draws: the very pixels drawText gives, for every font, colour and fraction of
// a pixel the texts fall on, over a page that is not white.
TEST(FastPaintingText, SmallGlyphsAreExactlyWhatDrawTextDraws) {
    const struct {
        const char* face;
        int points;
        int weight;
        bool italic;
        ColourRef colour;
    } fonts[] = {{"Arial", 8, 0, false, 0x00000000},
                 {"Times New Roman", 11, 700, true, 0x00008000},
                 {"Courier New", 14, 0, false, 0x00FF0000},
                 {"Arial", 36, 700, false, 0x00204080}};
    const QByteArray texts[] = {"Ask the quick brown fox (7)", "WAVY jigsaw 1234", "i", "Mmm... yes, 42"};
    for (const auto& f : fonts) {
        SCOPED_TRACE(testing::Message() << f.face << " " << f.points);
        std::vector<PageText> placed;
        for (int i = 0; i < 24; ++i)
            placed.push_back(PageText{3 + i * 7 % 61, 4 + i * 11, texts[i % 4]});
        auto paint = [&](bool bySurface) {
            QImage image = WhiteImage(QSize(400, 330), 96);
            QPainter painter(&image);
            painter.fillRect(QRect(0, 100, 400, 120), QColor(250, 240, 180));
            PainterSurface surface(painter, &image, 96);
            surface.SelectFont(Font(f.face, f.points, f.weight, f.italic).Realised(96));
            surface.SetTextColour(f.colour);
            surface.SetTransparentBackground();
            if (bySurface) {
                surface.TextOuts(placed);
                surface.Flush();
            } else {
                const int ascent = QFontMetrics(painter.font(), &image).ascent();
                painter.setPen(ToQColor(f.colour));
                for (const PageText& t : placed)
                    painter.drawText(QPoint(t.x, t.y + ascent), QString::fromLatin1(t.text));
            }
            painter.end();
            return image;
        };
        EXPECT_EQ(paint(true), paint(false));
        // Drawn from pictures indeed, not left to Qt.
        QImage probe = WhiteImage(QSize(8, 8), 96);
        const auto font = PainterFont::For(Font(f.face, f.points, f.weight, f.italic).Realised(96), &probe);
        const QList<QGlyphRun>* runs = font->Glyphs("A");
        ASSERT_TRUE(runs && !runs->isEmpty());
        QPainter painter(&probe);
        EXPECT_TRUE(PainterFont::DrawnAsQtDraws(runs->first().rawFont(), ToQColor(f.colour).rgba(),
                                                painter.renderHints(), QImage::Format_RGB32));
    }
}

// What was measured, shaped and pictured for one paint must not show in the next one after a change
// of the content, a font, a colour or the resolution.
TEST(FastPaintingCaches, FollowEveryChange) {
    const auto doc = OpenPage(QStringLiteral("full30.xwd"));
    ASSERT_TRUE(doc);
    auto& xword = static_cast<CXWordDoc&>(*doc);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a clue",
         [&] {
             xword.Grid().Items[0].Clue = "Quite another clue, much longer than the one before it was";
             xword.Grid().Recompute();
         }},
        {"an answer",
         [&] {
             xword.Grid().Items[0].Answer = "QQQQQQQQQ";
             xword.Grid().Recompute();
         }},
        {"the title", [&] { xword.Page().Title = "Another title"; }},
        {"the clue font", [&] { xword.Page().cluefont = Font("Times New Roman", 12); }},
        {"the letter colour", [&] { xword.Page().PuzzleTextColour = 0x00FF8000; }},
        {"the clue colour", [&] { xword.Page().ClueTextColour = 0x000000C0; }},
        {"the line width (the grid font)", [&] { xword.Page().crossfont = Font("Arial", 14); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // 600 dpi: glyphs too large for Qt's glyph cache, drawn from pictures of them.
        for (int dpi : {96, 600}) {
            SCOPED_TRACE(dpi);
            // Painted once before, so that every cache holds what the last picture needed.
            const QRect area(0, 0, 1200, 1600);
            PaintArea(*doc, dpi, area);
            const Difference d =
                Compare(PaintArea(*doc, dpi, area, PlainSurface), PaintArea(*doc, dpi, area), 40);
            EXPECT_EQ(d.unmatched, 0) << "largest " << d.largest << ", beyond " << d.beyond;
            EXPECT_LE(d.beyond, 40);
        }
    }
}

// A paint clipped to a strip gives the strip of the whole page and leaves the rest alone.
TEST(FastPaintingClip, StripIsTheSameAsInTheWholePage) {
    for (const char* page : {"full30.xwd", "full30.pzl"}) {
        SCOPED_TRACE(page);
        const auto doc = OpenPage(QLatin1String(page));
        ASSERT_TRUE(doc);
        const QSize size = PageSizeAt(*doc, 96);
        const QImage whole = PaintArea(*doc, 96, QRect(QPoint(0, 0), size));
        for (int top : {0, 7, 333, size.height() - 100}) {
            SCOPED_TRACE(top);
            QImage strip = WhiteImage(size, 96);
            {
                QPainter painter(&strip);
                painter.setClipRect(QRect(0, top, size.width(), 100));
                PainterSurface surface(painter, &strip, 96);
                doc->DrawPage(surface);
            }
            for (int y = 0; y < size.height(); ++y) {
                const bool inside = y >= top && y < top + 100;
                const QImage expected =
                    inside ? whole.copy(0, y, size.width(), 1) : WhiteImage(QSize(size.width(), 1), 96);
                ASSERT_EQ(strip.copy(0, y, size.width(), 1), expected) << "row " << y;
            }
        }
    }
}

// A scroll step moves what is on screen and paints only the strip that comes into view: the view
// must then show what a full repaint shows.
TEST(FastPaintingClip, ScrolledViewShowsWhatAFullRepaintShows) {
    CPuzzleDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/page/full30.pzl")));
    CPuzzleView view(&doc);
    view.resize(500, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QScreen* screen = view.screen();
    for (int step : {30, 45, -20, 200}) {
        SCOPED_TRACE(step);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + step);
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->value() + step / 3);
        QApplication::processEvents();
        const QImage shown = screen->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint at = view.viewport()->mapTo(&view, QPoint(0, 0));
        const QImage onScreen = shown.copy(QRect(at, view.viewport()->size()));
        const QImage repainted = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(onScreen.size(), repainted.size());
        const Difference d = Compare(repainted, onScreen, 0);
        EXPECT_EQ(d.beyond, 0) << "largest " << d.largest;
    }
}

// A placement read from a file can put an answer line at the very edge of the coordinates: a wide
// line across the whole range is stroked as the plain painter strokes it (the fuzz target's page
// drawer found the band of such a line worked out past the range of int). And a file's fonts can
// make the grid's pen thousands of pixels wide: its ends are then stroked by the painter, where a
// picture of each end took gigabytes.
TEST(FastPaintingLines, LinesAcrossTheWholeRangeAndOfAnyWidthAreStrokedAsThePlainPainterStrokesThem) {
    const PageLine lines[] = {
        {INT32_MIN, 20, INT32_MAX, 20}, {20, INT32_MAX, 20, INT32_MIN}, {INT32_MAX - 100, 40, INT32_MAX, 40},
        {-1000000, 30, 1000000, 30},    {-30000, 30, 30000, 30},        {30, -30000, 30, 40000}};
    for (const int width : {6, 180, 4000, 30000}) {
        for (const PageLine& line : lines) {
            SCOPED_TRACE(testing::Message() << "width " << width << ": " << line.x0 << "," << line.y0
                                            << " to " << line.x1 << "," << line.y1);
            QImage fastImage = WhiteImage(QSize(64, 64), 96);
            QImage plainImage = WhiteImage(QSize(64, 64), 96);
            {
                QPainter painter(&fastImage);
                PainterSurface fast(painter, &fastImage, 96);
                fast.SelectPen(0x000000FF, width);
                fast.DrawLines({line});
            }
            {
                QPainter painter(&plainImage);
                PlainPainterSurface plain(painter, 96);
                plain.SelectPen(0x000000FF, width);
                plain.MoveTo(line.x0, line.y0);
                plain.LineTo(line.x1, line.y1);
            }
            EXPECT_EQ(fastImage, plainImage);
        }
    }
}
