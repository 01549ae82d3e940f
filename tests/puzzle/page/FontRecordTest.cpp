/*
 * Follows a font record from its stored 60 bytes to the drawn page. The first tests fix the byte
 * layout, the conversion between points and device units and the defaults of the page settings.
 * The later ones feed in values at the limits of 32 bits and check each stage that has to hold
 * them: the conversions, the realised copy of a record, the Qt font made from it and the surfaces.
 * The last test joins these stages by writing documents with such fonts, reading them into new
 * ones, drawing those and saving them again, which has to give the same bytes.
 */
#include "page/FontRecord.h"
#include "crossword/CXWordDoc.h"
#include "page/EmfSurface.h"
#include "page/PageSettings.h"
#include "page/PainterSurface.h"
#include "page/WmfSurface.h"
#include "puzzle/RecordingSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <climits>
#include <cstdlib>
#include <memory>
#include <utility>

TEST(FontRecord, DefaultLayoutIsSixtyBytes) {
    const QByteArray b = FontRecord::Default().ToBytes();
    ASSERT_EQ(b.size(), 60);
    EXPECT_EQ(b.left(4), QByteArray::fromHex("f6ffffff"));
    EXPECT_EQ(b.mid(20, 8), QByteArray::fromHex("0000000004000222"));
    // The length is passed explicitly so that the terminating zero is compared too; without it the
    // array would end at the last letter.
    EXPECT_EQ(b.mid(28, 6), QByteArray("Arial\0", 6));
    EXPECT_EQ(FontRecord::FromBytes(b), FontRecord::Default());
}

TEST(FontRecord, EveryByteSurvivesARoundTrip) {
    QByteArray raw(60, '\0');
    // The bytes run from 200 down to 141, all different and none zero. A field that is swapped or
    // dropped therefore shows, and so does a face name that is cut or changed because it has no
    // terminating zero.
    for (int i = 0; i < 60; ++i)
        raw[i] = char(200 - i);
    EXPECT_EQ(FontRecord::FromBytes(raw).ToBytes(), raw);
}

TEST(FontRecord, PointAndDeviceHeights) {
    struct Case {
        int points, dpi, device;
    };
    // The device height is points * dpi / 72, rounded to the nearest unit with the sign kept: 10 *
    // 96 / 72 = 13.33 gives 13, and 5 * 96 / 72 = 6.67 gives 7.
    const Case cases[] = {{-10, 96, -13}, {-10, 600, -83}, {-12, 96, -16},
                          {-5, 96, -7},   {12, 96, 16},    {-9, 72, -9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " at " << c.dpi);
        EXPECT_EQ(FontRecord::PointsToDevice(c.points, c.dpi), c.device);
    }
    // A 12-point choice comes back as 12 points.
    EXPECT_EQ(FontRecord::DeviceToPoints(-16, 96), -12);
    // 13 * 72 / 96 = 9.75 rounds to 10, so the rounding on the way to device units is made good on
    // the way back.
    EXPECT_EQ(FontRecord::DeviceToPoints(-13, 96), -10);
}

TEST(PageSettings, NumberFontIsHalfThePuzzleFont) {
    struct Case {
        int cross, num;
    };
    // The half is cut towards zero and not rounded: -11 gives -5 and -15 gives -7. The sign is
    // kept, so a positive height stays positive.
    for (const Case c : {Case{-10, -5}, Case{-11, -5}, Case{-9, -4}, Case{-15, -7}, Case{12, 6}}) {
        SCOPED_TRACE(c.cross);
        PageSettings p;
        p.crossfont.height = c.cross;
        // A width other than zero, so that the check below sees it reset and not carried over to
        // the number font.
        p.crossfont.width = 9;
        p.DeriveNumFont();
        EXPECT_EQ(p.numfont.height, c.num);
        EXPECT_EQ(p.numfont.width, 0);
        EXPECT_EQ(p.numfont.FaceName(), QByteArray("Arial"));
    }
}

TEST(PageSettings, DefaultsOfBothKinds) {
    PageSettings ws;
    ws.ResetWordSearch();
    EXPECT_EQ(ws.GridColour, Colour::Black);
    EXPECT_EQ(ws.PuzzleTextColour, Colour::Red);
    EXPECT_EQ(ws.BackgroundColour, Colour::PaleYellow);
    EXPECT_EQ(ws.ShowBorder, 1);
    EXPECT_TRUE(ws.Title.isEmpty());
    PageSettings xw;
    xw.ResetCrossword();
    EXPECT_EQ(xw.GridColour, Colour::LightGrey);
    EXPECT_EQ(xw.FillBackGround, 1);
    EXPECT_EQ(xw.numfont.height, -5);
    EXPECT_EQ(xw.cluefont, FontRecord::Default());
}

// Font values that a file can hold but no surface can realise. The record keeps them as read; each
// surface gets them held to what it realises, without an overflow on the way.
namespace {
// The default font with the values a file gave it.
FontRecord FontWith(int32_t height, int32_t width, int32_t weight, int32_t escapement = 0,
                    int32_t orientation = 0) {
    FontRecord f = FontRecord::Default();
    f.height = height;
    f.width = width;
    f.weight = weight;
    f.escapement = escapement;
    f.orientation = orientation;
    return f;
}
} // namespace

TEST(FontRecord, ConversionsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(MulDiv(INT32_MAX, 96, 72), INT32_MAX);
    EXPECT_EQ(MulDiv(INT32_MIN, 96, 72), INT32_MIN);
    // The true result is 2147483648, one more than 32 bits can hold, so it saturates although
    // nothing is scaled up.
    EXPECT_EQ(MulDiv(INT32_MIN, -1, 1), INT32_MAX);
    EXPECT_EQ(MulDiv(7, 5, 0), 0);
    // Heights saturate at -INT32_MAX and not at INT32_MIN, so their sign can be changed without an
    // overflow.
    EXPECT_EQ(FontRecord::PointsToDevice(INT32_MIN, 96), -INT32_MAX);
    EXPECT_EQ(FontRecord::PointsToDevice(INT32_MAX, 600), INT32_MAX);
    EXPECT_EQ(FontRecord::DeviceToPoints(INT32_MIN, 1), -INT32_MAX);
    EXPECT_EQ(FontRecord::DeviceToPoints(-16, 0), 0);
}

TEST(FontRecord, RealisedValuesStayWithinWhatSurfacesRealise) {
    constexpr int32_t kMax = FontRecord::kMaxDeviceSize;
    struct Case {
        int32_t height, width, escapement, weight;
        int dpi;
        int32_t realisedHeight, realisedWidth, realisedEscapement, realisedWeight;
    };
    // Sizes are clamped to kMax on both sides after scaling to the dpi: -24575 * 96 / 72 =
    // -32766.67 rounds to -32767 and still fits. Angles are not clamped but reduced to the
    // remainder of 3600 with their sign, so -4500 becomes -900 and 3600 becomes 0. Weights are
    // held between 0 and 1000.
    const Case cases[] = {
        {-10, 5, 900, 700, 96, -13, 5, 900, 700}, // an ordinary font is left alone
        {INT32_MIN, 0, 0, 0, 96, -kMax, 0, 0, 0}, // no 32-bit negative exists
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, 600, kMax, kMax, INT32_MAX % 3600, 1000},
        {-30000, INT32_MIN, -4500, -7, 96, -kMax, -kMax, -900, 0}, // -40000 device units
        {-24575, -1, 3600, 1001, 96, -32767, -1, 0, 1000},         // the largest at 96 dpi
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " at " << c.dpi);
        // The escapement is passed for the orientation as well, so one expected value serves both
        // checks below.
        const FontRecord f = FontWith(c.height, c.width, c.weight, c.escapement, c.escapement);
        const QByteArray stored = f.ToBytes();
        const FontRecord r = f.Realised(c.dpi);
        EXPECT_EQ(r.height, c.realisedHeight);
        EXPECT_EQ(r.width, c.realisedWidth);
        EXPECT_EQ(r.escapement, c.realisedEscapement);
        EXPECT_EQ(r.orientation, c.realisedEscapement);
        EXPECT_EQ(r.weight, c.realisedWeight);
        EXPECT_EQ(r.FaceName(), f.FaceName());
        // Realising works on a copy: the record itself has to keep the values of the file, or
        // saving would change them.
        EXPECT_EQ(f.ToBytes(), stored);
    }
}

TEST(FontRecord, QtFontsStayWithinTheFontEngine) {
    struct Case {
        int32_t height, width, weight;
        int pixelSize, stretch, qtWeight;
    };
    // Width 0 leaves the default stretch and weight 0 means normal. Otherwise the stretch has two
    // bounds: kMaxQtStretch, and the per cent at which the widened em reaches kMaxQtPixels. At 13
    // pixels the first one applies, at 8000 the second, and at the largest size only 100 per cent
    // is left.
    const Case cases[] = {
        {INT32_MIN, 0, 0, kMaxQtPixels, QFont().stretch(), QFont::Normal},
        {-13, INT32_MAX, INT32_MAX, 13, kMaxQtStretch, 1000}, // a stretch of some 2.7e10 per cent
        {-13, INT32_MAX, 83886080, 13, kMaxQtStretch, 1000},
        // A widened em no wider than the largest font.
        {-8000, INT32_MAX, 4096, 8000, 100 * kMaxQtPixels / 8000, 1000},
        {INT32_MIN, INT32_MAX, 0, kMaxQtPixels, 100, QFont::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " " << c.width);
        const QFont font = QFontFromRecord(FontWith(c.height, c.width, c.weight));
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_EQ(font.stretch(), c.stretch);
        EXPECT_EQ(font.weight(), c.qtWeight);
    }
    // A positive (cell) height is scaled to the em size, within the same bounds.
    const int size = QFontFromRecord(FontWith(INT32_MAX, 0, 0)).pixelSize();
    // The em size got from a cell height depends on the metrics of the font in use, so only its
    // bounds can be checked.
    EXPECT_GE(size, 1);
    EXPECT_LE(size, kMaxQtPixels);
}

// Fonts of a file at their widest and heaviest, in faces whose widened glyphs FreeType cannot
// render from Qt's glyph cache (Qt then crashed copying the glyph it did not get), are drawn on an
// image at the sizes Qt draws from that cache, and their metrics stay positive.
TEST(FontRecord, WidenedAndHeavyFontsOfAnyFaceAreDrawn) {
    QByteArray text;
    // The printable Latin-1 characters, 0x20 to 0x7E and 0xA0 to 0xFF, without the control codes
    // between and after them.
    for (int c = 0x20; c < 0x100; ++c)
        if (c < 0x7F || c >= 0xA0)
            text += char(c);
    for (const char* face : {"C059", "D050000L", "Z003", "Standard Symbols PS", "Liberation Sans"}) {
        for (const int32_t pixels : {-8, -40, -63, -FontRecord::kMaxDeviceSize}) {
            for (const int32_t weight : {1, 83886080}) {
                SCOPED_TRACE(testing::Message() << face << " " << pixels << " " << weight);
                FontRecord f = FontWith(pixels, INT32_MAX, weight);
                f.SetFaceName(face);
                f.italic = 1;
                QImage image(400, 100, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                PainterSurface surface(painter, &image, 96);
                surface.SelectFont(f);
                surface.SetTransparentBackground();
                // The check here is that the call returns; no pixels are compared.
                surface.TextOut(0, 0, text);
                const TextMetrics m = surface.GetTextMetrics();
                EXPECT_GT(m.height, 0);
                EXPECT_GT(m.aveCharWidth, 0);
                EXPECT_GT(m.maxCharWidth, 0);
            }
        }
    }
}

namespace {

// Replaces the whole record, face name included, by the default font with width, weight and both
// angles at the limits of 32 bits. Only the height is left to the caller.
void MakeExtreme(FontRecord& f, int32_t height) {
    f = FontWith(height, INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX);
}

// Every font a page selects, as the surface got it.
void ExpectRealisableFonts(CPageDocument& doc) {
    RecordingSurface surface;
    doc.DrawPage(surface);
    const QStringList selected = surface.CallsStartingWith(QStringLiteral("SelectFont"));
    // Without this a page that selected no font would pass, as the loop would have nothing to
    // check.
    ASSERT_FALSE(selected.isEmpty());
    for (const QString& call : selected) {
        SCOPED_TRACE(call.toStdString());
        // Relies on the recorded call ending in a space and the height. If that format changes,
        // adapt this line too: toInt gives 0 for a word that is not a number, and 0 passes the
        // check below.
        const int height = call.section(QLatin1Char(' '), -1).toInt();
        EXPECT_LE(std::abs(height), FontRecord::kMaxDeviceSize);
    }
}

// Draws the page on an image and into both metafile kinds, since each surface realises fonts in
// its own way. The output is not compared; the drawing has to get through.
void DrawEverywhere(CPageDocument& doc) {
    QImage image(200, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterSurface surface(painter);
    doc.DrawPage(surface);
    painter.end();
    WmfSurface wmf;
    doc.DrawPage(wmf);
    wmf.Finish();
    EmfSurface emf;
    doc.DrawPage(emf);
    emf.Finish();
}

} // namespace

// The heights go out of range in different ways: both ends of 32 bits, -INT32_MAX, whose sign can
// be changed, and -30000, which fits as stored but becomes -40000 device units at 96 dpi.
TEST(FontRecord, ExtremeValuesFromAFileAreDrawnAndSavedAsRead) {
    CPuzzleDoc search;
    search.ResetDocument();
    MakeExtreme(search.Page().textfont, INT32_MIN);
    MakeExtreme(search.Page().titlefont, INT32_MAX);
    search.Page().Title = "Huge";
    CXWordDoc cross;
    cross.ResetDocument();
    MakeExtreme(cross.Page().crossfont, INT32_MIN);
    MakeExtreme(cross.Page().cluefont, INT32_MAX);
    MakeExtreme(cross.Page().numfont, -INT32_MAX);
    MakeExtreme(cross.Page().titlefont, -30000);
    cross.Grid().AppendItem(0, 0, 3, true);
    cross.Grid().Items[0].Clue = "Cat";
    cross.Grid().Recompute();

    // Each filled document is paired with a new one of its kind, so the fonts that are checked and
    // drawn have come through the stream.
    const std::pair<CPageDocument*, std::unique_ptr<CPageDocument>> docs[] = {
        {&search, std::make_unique<CPuzzleDoc>()}, {&cross, std::make_unique<CXWordDoc>()}};
    for (const auto& [written, read] : docs) {
        SCOPED_TRACE(written->DocKind() == CPageDocument::Kind::WordSearch ? "word search" : "crossword");
        // Taken before any drawing, as the reference for the bytes saved at the end.
        const QByteArray stream = written->WriteContents();
        ASSERT_TRUE(read->ReadContents(stream));
        ExpectRealisableFonts(*read);
        DrawEverywhere(*read);
        // Drawing realised copies; the document saves the fonts byte for byte as it read them.
        EXPECT_EQ(read->WriteContents(), stream);
    }
}
