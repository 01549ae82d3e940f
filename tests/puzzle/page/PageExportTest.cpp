// The export module with the editor's real documents: pictures hold the whole page (a title wider
// than the grid too), raster pictures are painted in bands that give the same pixels as one piece,
// refused beyond the size limit, fitted for thumbnails; key sheets come in the asked order. PNG
// files pass pngcheck.
#include "page/PageExport.h"
#include "RequiredTool.h"
#include "crossword/CXWordDoc.h"
#include "page/PainterSurface.h"
#include "puzzle/LittleEndianReader.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
using Format = PageExport::Format;

using namespace LittleEndianReader;

// An export error is a non-fatal failure here, so the caller still gets whatever bytes reached the
// buffer, perhaps none. Callers that decode the result therefore check the decoding themselves.
QByteArray Exported(CPageDocument& doc, Format format, const PageExport::Options& options = {}) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const PageExport::Error error = PageExport::Export(doc, format, options, buffer);
    EXPECT_FALSE(error) << error.text.toStdString();
    return buffer.data();
}

// The 16 by 16 word search of the report: its title in 18 point bold is wider than the grid.
void MakeWideTitle(CPuzzleDoc& doc) {
    doc.OnNewDocument(false);
    // The sheet values are edited in a local variable and take effect when ApplySheetValues hands
    // them back. The words are placed last, after the new grid size and the word list are set.
    CPageDocument::SheetValues v = doc.GetSheetValues();
    v.width = 16;
    v.height = 16;
    v.page.Title = "Animals of the Forest and Field";
    v.page.titlefont.height = -18;
    v.page.titlefont.weight = 700;
    doc.ApplySheetValues(v);
    doc.SetWords({"BADGER", "FOX", "OWL", "DEER", "HARE"});
    doc.PlaceWords();
}

// The rightmost column with a dark dot in rows [top, bottom).
int RightmostInk(const QImage& image, int top, int bottom) {
    // Columns are scanned from the right, so the first dark dot found settles the answer. A dot
    // counts as dark below grey 0x60 (96 of 255), which passes over the faint edges of smoothed
    // letters. The caller must keep bottom within the image height.
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y < bottom; ++y)
            if (qGray(image.pixel(x, y)) < 0x60)
                return x;
    // With no ink the result is -1, which also fails a caller's check that ink lies beyond some
    // column.
    return -1;
}

// Whether pngcheck, which checks every chunk, checksum and row filter, finds png sound.
testing::AssertionResult PngcheckPasses(const QByteArray& png) {
    // When the tool is missing, the result of HaveTool is returned as it is, so its message shows
    // up in the failed test.
    if (testing::AssertionResult have = HaveTool("pngcheck", "pngcheck"); !have)
        return have;
    QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("page.png")));
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return testing::AssertionFailure() << "the picture could not be written for pngcheck";
    // QFile buffers its writes. Closing flushes them, so that the other process finds the complete
    // file.
    file.close();
    QProcess check;
    // Standard error is merged into standard output, so one readAll gives the whole report for the
    // failure message.
    check.setProcessChannelMode(QProcess::MergedChannels);
    check.start(QStringLiteral("pngcheck"), {QStringLiteral("-v"), file.fileName()});
    check.waitForFinished(60000);
    const QByteArray said = check.readAll();
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0)
        return testing::AssertionFailure() << "pngcheck: " << said.toStdString();
    return testing::AssertionSuccess();
}

QImage Painted(const PageExport::Picture& picture) {
    QImage image(picture.size, QImage::Format_RGB32);
    // A new QImage has undefined contents. Without the fill, dots the picture leaves unpainted
    // would differ from run to run and spoil the comparisons.
    image.fill(Qt::white);
    QPainter painter(&image);
    picture.paint(painter);
    return image;
}
} // namespace

TEST(PageExport, PicturesHoldATitleWiderThanTheGrid) {
    ScriptedPrompter prompt;
    CPuzzleDoc doc;
    MakeWideTitle(doc);
    const QByteArray bmp = Exported(doc, Format::Bmp);
    const QByteArray wmf = Exported(doc, Format::Wmf);
    const QByteArray emf = Exported(doc, Format::Emf);
    QImage image;
    ASSERT_TRUE(image.loadFromData(bmp, "BMP"));
    const int gridRight = doc.Drawer().PageExtent.cx;
    const int emfRight = I32(emf, 16) + 1; // inclusive bounds
    EXPECT_GT(emfRight, gridRight) << "the title is the widest part of the page";
    // Offset 10 in the placeable header is the right edge, a signed 16-bit value, hence the cast.
    // The left edge is 0, so the right edge is also the width.
    EXPECT_EQ(image.width(), int(int16_t(U16(wmf, 10)))) << "as wide as the metafile's bounds";
    EXPECT_NEAR(image.width(), emfRight, 1);
    EXPECT_EQ(image.height(), doc.Drawer().PageExtent.cy);
    // The title's last letter is inside the picture, not cut off at the grid's edge.
    const int ink = RightmostInk(image, 0, doc.Drawer().TitleRect.bottom);
    // The grid ends at gridRight, so ink past that column can come only from the title overhanging
    // it.
    EXPECT_GT(ink, gridRight);
    EXPECT_LT(ink, image.width());

    // PNG and SVG have the same extent.
    QImage png;
    ASSERT_TRUE(png.loadFromData(Exported(doc, Format::Png), "PNG"));
    EXPECT_EQ(png.size(), image.size());
    QSvgRenderer svg(Exported(doc, Format::Svg));
    EXPECT_EQ(svg.viewBox().size(), image.size());
}

TEST(PageExport, BandsGiveThePixelsOfOnePiece) {
    ScriptedPrompter prompt;
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/crossword/small.xwd")));
    // The picture is painted once in one piece as the reference, then written in bands of several
    // sizes from the same Picture.
    const PageExport::Picture picture = PageExport::PagePicture(doc, 150);
    const QImage whole = Painted(picture);
    struct Case {
        Format format;
        const char* name;
        qsizetype bandBytes;
    };
    // Four bytes a dot, as in a 32-bit image: a picture 100 dots wide has rows of 400 bytes, and
    // the seven-row case then asks for bands of 2800 bytes.
    const qsizetype rowBytes = qsizetype(picture.size.width()) * 4;
    // Seven rows need not divide the height, so the last band may be shorter than the rest. A
    // limit of 1 byte is less than any row takes, and the picture must still come out complete.
    for (const Case c :
         {Case{Format::Png, "PNG", 0}, Case{Format::Png, "PNG", rowBytes * 7}, Case{Format::Png, "PNG", 1},
          Case{Format::Bmp, "BMP", rowBytes * 7}, Case{Format::Bmp, "BMP", 0}}) {
        SCOPED_TRACE(testing::Message() << c.name << " bands of " << c.bandBytes);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_FALSE(PageExport::WritePicture(c.format, picture, buffer, QString(), c.bandBytes));
        QImage read;
        ASSERT_TRUE(read.loadFromData(buffer.data(), c.name));
        ASSERT_EQ(read.size(), whole.size());
        // The decoder may choose another pixel format, so the picture is converted to the
        // reference's format before the two are compared.
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), whole);
        // The resolution is held in whole dots per metre, so it does not come back exactly: 150
        // dpi is 5905.5 dots per metre, and 5906 times 0.0254 gives 150.01. Rounding absorbs the
        // difference.
        EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), 150);
        if (c.format == Format::Png) {
            EXPECT_TRUE(PngcheckPasses(buffer.data()));
        }
    }
}

TEST(PageExport, RasterPicturesBeyondTheLimitAreRefusedVectorsAreNot) {
    ScriptedPrompter prompt;
    CPuzzleDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/wordsearch/pond.pzl")));
    doc.Page().textfont.height = -1000; // a font from a file, far beyond any page
    for (Format f : {Format::Png, Format::Bmp}) {
        SCOPED_TRACE(PageExport::SuffixOf(f).toStdString());
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const PageExport::Error error = PageExport::Export(doc, f, {}, buffer);
        EXPECT_EQ(error.code, PageExport::Error::Code::TooLarge);
        EXPECT_TRUE(error.text.contains("at most 64,000,000 dots (8000 by 8000)"))
            << error.text.toStdString();
        EXPECT_TRUE(buffer.data().isEmpty()) << "nothing is written before the refusal";
    }
    EXPECT_TRUE(Exported(doc, Format::Svg).startsWith("<?xml"));
    EXPECT_TRUE(Exported(doc, Format::Pdf).startsWith("%PDF-"));
    // A thumbnail of the same page is small whatever the page is.
    PageExport::Options thumb;
    // The longer side becomes 128, so the result has at most 128 by 128 = 16,384 dots, far below
    // the limit that the full-size page exceeds.
    thumb.fitSize = 128;
    QImage small;
    ASSERT_TRUE(small.loadFromData(Exported(doc, Format::Png, thumb), "PNG"));
    EXPECT_EQ(std::max(small.width(), small.height()), 128);
}

TEST(PageExport, ThumbnailsFitTheBoxAndKeepTheProportions) {
    ScriptedPrompter prompt;
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/crossword/small.xwd")));
    QImage page;
    ASSERT_TRUE(page.loadFromData(Exported(doc, Format::Png), "PNG"));
    for (int side : {64, 256, 1000}) {
        SCOPED_TRACE(side);
        PageExport::Options options;
        options.fitSize = side;
        QImage thumb;
        ASSERT_TRUE(thumb.loadFromData(Exported(doc, Format::Png, options), "PNG"));
        EXPECT_EQ(std::max(thumb.width(), thumb.height()), side);
        // Sides are whole dots, so the proportions can shift a little. On an upright page fitted
        // to 64, half a dot of rounding in the width changes the ratio by about 0.5 / 64 = 0.008,
        // within the tolerance.
        EXPECT_NEAR(double(thumb.width()) / thumb.height(), double(page.width()) / page.height(), 0.02);
        // Something is drawn: the squares' pale yellow or the letters.
        int coloured = 0;
        for (int y = 0; y < thumb.height(); ++y)
            for (int x = 0; x < thumb.width(); ++x)
                coloured += thumb.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
        // More than a twentieth of the dots must not be white: for a thumbnail of 64 by 48, that
        // is more than 153 of 3072. A blank picture of the right size fails here.
        EXPECT_GT(coloured, thumb.width() * thumb.height() / 20);
    }
}

TEST(PageExport, KeySheetsComeInTheAskedOrder) {
    // Each sheet paints nothing and names itself.
    std::vector<PageExport::SheetSet> sets;
    // The sheets' lambdas hold this list by reference and add to it when painted, so it must
    // outlive their last call. The name is captured by value because it ends with its loop turn.
    QStringList painted;
    for (const char* name : {"A", "B"}) {
        PageExport::SheetSet set;
        const QString n = QString::fromLatin1(name);
        set.puzzle.push_back(
            {[&painted, n](QPainter&, QPaintDevice&, QSize, int, int) { painted << n; }, {}});
        set.key.push_back(
            {[&painted, n](QPainter&, QPaintDevice&, QSize, int, int) { painted << n + "-key"; }, {}});
        sets.push_back(set);
    }
    using Key = PageExport::Key;
    using Order = PageExport::KeyOrder;
    struct Case {
        Key key;
        Order order;
        QStringList sheets;
    };
    // The order matters when both kinds of sheet are wanted: AfterEach puts a key behind its own
    // puzzle, AtEnd gathers the keys behind the last puzzle, still in the order of the sets.
    const Case cases[] = {
        {Key::None, Order::AfterEach, {"A", "B"}},
        {Key::Add, Order::AfterEach, {"A", "A-key", "B", "B-key"}},
        {Key::Add, Order::AtEnd, {"A", "B", "A-key", "B-key"}},
        {Key::Only, Order::AfterEach, {"A-key", "B-key"}},
    };
    QImage device(1, 1, QImage::Format_RGB32);
    QPainter painter(&device);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheets.join(' ').toStdString());
        // The cases share one list, so the names from the case before must go first.
        painted.clear();
        for (const PageExport::Sheet& s : PageExport::Arrange(sets, c.key, c.order))
            s.paint(painter, device, QSize(1, 1), 96, 0);
        EXPECT_EQ(painted, c.sheets);
    }
}

TEST(PageExport, KeySheetShowsTheAnswersAndPuzzleSheetHidesThemForOnePainting) {
    ScriptedPrompter prompt;
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/crossword/small.xwd")));
    doc.Page().ShowAnswers = 1;
    const PageExport::Picture shown = PageExport::PagePicture(doc, 96, true);
    const PageExport::Picture hidden = PageExport::PagePicture(doc, 96, false);
    const PageExport::Picture asShown = PageExport::PagePicture(doc, 96);
    EXPECT_NE(Painted(shown), Painted(hidden));
    // The picture made without the third argument follows the page's flag, which is 1 here. It is
    // painted after the hidden one, so a flag left switched off by that painting would show up in
    // this comparison as well.
    EXPECT_EQ(Painted(shown), Painted(asShown));
    EXPECT_EQ(doc.Page().ShowAnswers, 1) << "the page's own flag is put back";

    // A picture cannot hold a second sheet: asked for one, it says so and writes nothing.
    PageExport::Options key;
    key.key = PageExport::Key::Add;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(PageExport::Export(doc, Format::Png, key, buffer).code, PageExport::Error::Code::Refused);
    EXPECT_TRUE(buffer.data().isEmpty());
}

namespace {
// These are the five characters for which XML predefines entities.
const QByteArray kMarkup = "& < > \" '";

// Whether xmllint finds svg well-formed XML.
testing::AssertionResult XmllintPasses(const QByteArray& svg) {
    if (testing::AssertionResult have = HaveTool("xmllint", "libxml2-utils"); !have)
        return have;
    QProcess lint;
    lint.setProcessChannelMode(QProcess::MergedChannels);
    // The dash makes xmllint read standard input, and --noout stops it from printing the document
    // back, which leaves its complaints as the output.
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("-")});
    lint.write(svg);
    // Closing the channel gives xmllint its end of input. Without it, the tool would go on waiting
    // for more.
    lint.closeWriteChannel();
    lint.waitForFinished(60000);
    const QByteArray said = lint.readAll();
    if (lint.exitStatus() != QProcess::NormalExit || lint.exitCode() != 0)
        return testing::AssertionFailure() << "xmllint: " << said.toStdString();
    return testing::AssertionSuccess();
}

// The text of the first element called name.
QString ElementText(const QByteArray& xml, const char* name) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // readElementText accepts no child elements by default, so a title whose markup had been
        // left unescaped would not give its text back.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String(name))
            return reader.readElementText();
    }
    // Reached when the element is absent or the XML breaks off with an error before it. The
    // placeholder makes the failed comparison say what was missing.
    return QStringLiteral("(no %1)").arg(QLatin1String(name));
}
} // namespace

// Every text of the page that goes into the SVG's markup, the fonts' names too, is escaped.
TEST(PageExport, SvgTextsThatLookLikeMarkupStayText) {
    ScriptedPrompter prompt;
    CXWordDoc crossword;
    crossword.OnNewDocument(false);
    CXWordGrid& grid = crossword.Grid();
    grid.AppendItem(0, 0, 9, true);
    grid.AppendItem(0, 0, 5, false);
    grid.Items[0].Clue = kMarkup;
    // The answer has nine characters, matching the 9 given to the first item.
    grid.Items[0].Answer = "&<>\"'&<>\"";
    grid.Items[1].Clue = "<b>" + kMarkup + "</b>";
    // The items were changed directly through the grid's fields, so Recompute runs once they are
    // all filled in.
    grid.Recompute();
    CPuzzleDoc search;
    search.OnNewDocument(false);
    search.SetWords({"&<>\"'", "<b>", "a&b"});
    search.PlaceWords();
    // The list type is spelled out because the two addresses have different pointer types, from
    // which a plain braced list could not deduce a common one.
    for (CPageDocument* doc : std::initializer_list<CPageDocument*>{&crossword, &search}) {
        SCOPED_TRACE(int(doc->DocKind()));
        CPageDocument::SheetValues v = doc->GetSheetValues();
        v.page.Title = kMarkup;
        // The double quotes matter as much as the ampersand: inside a double-quoted attribute, an
        // unescaped one would end the value early.
        v.page.titlefont.SetFaceName("Odd & \"Face\" <x>");
        doc->ApplySheetValues(v);
        const QByteArray svg = Exported(*doc, Format::Svg);
        EXPECT_TRUE(XmllintPasses(svg));
        // Being well formed is not enough, since dropping the special characters would pass that
        // check too. Reading the title back shows that they survived.
        EXPECT_EQ(ElementText(svg, "title"), QString::fromLatin1(kMarkup));
    }
}
