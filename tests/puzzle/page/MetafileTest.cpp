// The two metafile recorders: the files they write must be well formed (walked record by record
// here) and must open in readers we did not write (wmf2svg, emf2svg-conv) with the page's texts.
#include "DrawingFakeDocument.h"
#include "RequiredTool.h"
#include "crossword/CXWordDoc.h"
#include "page/EmfSurface.h"
#include "page/PageExport.h"
#include "page/WmfSurface.h"
#include "puzzle/LittleEndianReader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdint>
#include <map>
#include <set>

namespace {
using namespace LittleEndianReader;

// The reference device handed to nearly every recorder here, so the expected numbers hang on it: a
// 10 point font is 10 * 96 / 72 = 13.3 dots, hence the height -13, and 1280 dots are 1280 * 25.4 /
// 96 = 338.7, hence 339 millimetres.
const MetafileSurface::Reference kScreen{96, 96, QSize(1280, 1024)};

struct WmfRecord {
    // Counted in 16-bit words with the record's own six bytes of size and function included, so 3
    // is the smallest valid value.
    uint32_t words;
    uint16_t function;
    qsizetype at; // offset of the parameters
};

// Walks the records after the 18-byte header; fails the test on a record that runs off the end.
std::vector<WmfRecord> WalkWmf(const QByteArray& file) {
    std::vector<WmfRecord> out;
    qsizetype at = 18;
    // Six bytes are needed to read size and function. A shorter tail ends the loop and is then
    // reported by the check of the final offset.
    while (at + 6 <= file.size()) {
        const WmfRecord r{U32(file, at), U16(file, at + 4), at + 6};
        EXPECT_GE(r.words, 3u);
        EXPECT_LE(at + qsizetype(r.words) * 2, file.size());
        // The expectations above record a failure but carry on, so the walk has to stop itself: a
        // size of 0 would leave the offset where it is and loop for ever.
        if (r.words < 3 || at + qsizetype(r.words) * 2 > file.size())
            break;
        out.push_back(r);
        at += qsizetype(r.words) * 2;
        if (r.function == 0)
            break;
    }
    EXPECT_EQ(at, file.size()) << "bytes after the end-of-file record";
    return out;
}

// Unlike in WmfRecord, the size is in bytes and the offset is that of the record itself, so the
// parameters begin 8 bytes after it.
struct EmfRecord {
    uint32_t type;
    uint32_t size;
    qsizetype at; // offset of the record
};

// The walk starts at 0 because the EMF header is itself the first record; callers find it in
// front(). No record type ends the walk, so a test that cares about the end-of-file record has to
// look at back().
std::vector<EmfRecord> WalkEmf(const QByteArray& file) {
    std::vector<EmfRecord> out;
    qsizetype at = 0;
    while (at + 8 <= file.size()) {
        const EmfRecord r{U32(file, at), U32(file, at + 4), at};
        EXPECT_EQ(r.size % 4, 0u) << "record " << r.type;
        EXPECT_GE(r.size, 8u);
        EXPECT_LE(at + qsizetype(r.size), file.size());
        if (r.size < 8 || at + qsizetype(r.size) > file.size())
            break;
        out.push_back(r);
        at += r.size;
    }
    EXPECT_EQ(at, file.size());
    return out;
}

// The result starts with the 18-byte standard header that WalkWmf skips. A file from
// PageExport::RecordMetafile has 22 more bytes in front, which must be cut off before walking it.
QByteArray RecordWmf(DrawingFakeDocument& doc, int extent) {
    WmfSurface s(kScreen);
    s.SetAnisotropicMapping(extent, extent);
    doc.DrawPage(s);
    return s.Finish();
}

QByteArray RecordEmf(DrawingFakeDocument& doc) {
    EmfSurface s(kScreen);
    s.SetAnisotropicMapping(100, 100);
    doc.DrawPage(s);
    return s.Finish();
}

// Runs a converter and reads what it wrote.
QString Convert(const QString& program, const QStringList& args, const QString& outPath) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile f(outPath);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << outPath.toStdString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(WmfSurface, HeaderAndRecordsAreConsistent) {
    DrawingFakeDocument doc;
    const QByteArray file = RecordWmf(doc, 100);
    ASSERT_GE(file.size(), 18);
    EXPECT_EQ(U16(file, 0), 1);      // kept in memory
    EXPECT_EQ(U16(file, 2), 9);      // header words
    EXPECT_EQ(U16(file, 4), 0x0300); // version
    // The header gives the file size in 16-bit words, hence the doubling.
    EXPECT_EQ(qsizetype(U32(file, 6)) * 2, file.size());
    EXPECT_EQ(U16(file, 16), 0);

    const auto records = WalkWmf(file);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().function, 0) << "the last record is the end of file";
    uint32_t largest = 0;
    std::map<uint16_t, int> count;
    int created = 0;
    // Holds slot numbers, not a count. Since its size must equal the number of creations, no slot
    // may be used twice: two objects taking turns in slot 0 would give 2 created but only 1 here.
    std::set<uint16_t> deleted;
    int live = 0, mostLive = 0;
    for (const WmfRecord& r : records) {
        largest = std::max(largest, r.words);
        ++count[r.function];
        // These three functions each put one object in the table and 0x01F0 takes one out. The
        // peak of objects alive together is what the header must announce as the table size, as a
        // player reserves its slots from that.
        if (r.function == 0x02FA || r.function == 0x02FB || r.function == 0x02FC) {
            ++created;
            mostLive = std::max(mostLive, ++live);
        }
        if (r.function == 0x01F0) {
            deleted.insert(U16(file, r.at));
            --live;
        }
    }
    EXPECT_EQ(U32(file, 12), largest) << "largest record in words";
    EXPECT_EQ(U16(file, 10), mostLive) << "object table size";
    EXPECT_EQ(int(deleted.size()), created) << "every object of the paint is deleted at its end";
    EXPECT_EQ(live, 0);
    // Mapping set-up, the fonts, the texts and the drawing made it into the file.
    EXPECT_EQ(count[0x0103], 1);
    EXPECT_EQ(count[0x020C], 1);
    EXPECT_EQ(count[0x020E], 1);
    EXPECT_EQ(count[0x0521], 3); // title and two words
    EXPECT_EQ(count[0x0102], 1); // transparent text, once
    EXPECT_GE(count[0x041B], 2); // the block and the frame
    EXPECT_EQ(count[0x0214], 1);
    EXPECT_EQ(count[0x0213], 1);
}

TEST(WmfSurface, RecordsTheMappingFontAndText) {
    struct Case {
        int extent;
    };
    // Window and viewport get the same extent in each run, so the scale is one to one for 1 as for
    // 100, and the font height and the title's position must not differ between the two.
    for (const Case c : {Case{1}, Case{100}}) {
        SCOPED_TRACE(c.extent);
        DrawingFakeDocument doc;
        const QByteArray file = RecordWmf(doc, c.extent);
        bool sawFont = false, sawTitle = false;
        for (const WmfRecord& r : WalkWmf(file)) {
            if (r.function == 0x0103) {
                EXPECT_EQ(U16(file, r.at), 8) << "anisotropic";
            }
            if (r.function == 0x020C || r.function == 0x020E) {
                EXPECT_EQ(I16(file, r.at), c.extent);
                EXPECT_EQ(I16(file, r.at + 2), c.extent);
            }
            // Only the first font record is compared; the ones after it may have other sizes.
            if (r.function == 0x02FB && !sawFont) {
                sawFont = true;
                EXPECT_EQ(I16(file, r.at), -13) << "10 points on a 96 dpi screen";
                // The length of 6 takes in the closing zero, so a longer name that merely begins
                // with Arial would not match.
                EXPECT_EQ(file.mid(r.at + 18, 6), QByteArray("Arial\0", 6));
                EXPECT_EQ(uint8_t(file[r.at + 17]), 0x22);
            }
            // A length of 10 picks out the title, as the list words have 11 letters. The letters
            // fill bytes 2 to 11 after the length word, which puts y at 12 and x at 14.
            if (r.function == 0x0521 && U16(file, r.at) == 10) {
                sawTitle = true;
                EXPECT_EQ(file.mid(r.at + 2, 10), QByteArray("FAKE TITLE"));
                EXPECT_EQ(I16(file, r.at + 12), 0); // y
                EXPECT_EQ(I16(file, r.at + 14), 0); // x
            }
        }
        EXPECT_TRUE(sawFont);
        EXPECT_TRUE(sawTitle);
    }
}

TEST(WmfSurface, PageBeyondSixteenBitsIsFlagged) {
    DrawingFakeDocument doc;
    WmfSurface fits(kScreen);
    doc.DrawPage(fits);
    EXPECT_FALSE(fits.Overflowed());
    // Coordinates in a WMF are signed 16-bit numbers, at most 32767, and 38400 is past that.
    // DrawPage does not report it, so a caller has to ask Overflowed() after painting.
    doc.gridInchesY = 400; // 38400 dots
    WmfSurface tooTall(kScreen);
    doc.DrawPage(tooTall);
    EXPECT_TRUE(tooTall.Overflowed());
}

TEST(WmfSurface, OpensInWmf2svgWithTheTextsAndWithoutTheListWhenCluesAreOff) {
    // A missing converter fails the test here; the checks below would otherwise have nothing to
    // read.
    ASSERT_TRUE(HaveTool("wmf2svg", "libwmf-bin"));
    // libwmf draws text only with these fonts, which it merely recommends.
    ASSERT_TRUE(HaveFile("/usr/share/fonts/type1/urw-base35", "fonts-urw-base35"));
    QTemporaryDir dir;
    for (int showClues : {1, 0}) {
        SCOPED_TRACE(showClues);
        DrawingFakeDocument doc;
        doc.Page().ShowClues = showClues;
        QByteArray bytes;
        // The returned error is true when something went wrong, so false means the bytes are
        // filled.
        ASSERT_FALSE(PageExport::RecordMetafile(PageExport::Format::Wmf, doc, {}, bytes, kScreen));
        const QString in = dir.filePath(QStringLiteral("page%1.wmf").arg(showClues));
        const QString out = dir.filePath(QStringLiteral("page%1.svg").arg(showClues));
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Closing flushes what QFile still buffers; the converter is another process and must find
        // the whole file on disk.
        f.close();
        const QString svg = Convert("wmf2svg", {"-o", out, in}, out);
        EXPECT_TRUE(svg.contains("<svg")) << svg.left(300).toStdString();
        EXPECT_TRUE(svg.contains("FAKE TITLE")) << svg.toStdString();
        EXPECT_EQ(svg.contains("LISTWORDONE"), showClues == 1);
        EXPECT_EQ(svg.contains("LISTWORDTWO"), showClues == 1);
        // Looks in the recording itself, so hidden words must be absent from the file and not
        // merely left out by the converter.
        EXPECT_EQ(bytes.contains("LISTWORD"), showClues == 1);
    }
}

TEST(EmfSurface, HeaderRecordsAndEndAreConsistent) {
    DrawingFakeDocument doc;
    const QByteArray file = RecordEmf(doc);
    const auto records = WalkEmf(file);
    ASSERT_GE(records.size(), 3u);
    ASSERT_EQ(records.front().type, 1u);
    EXPECT_EQ(records.front().size, 108u);
    EXPECT_EQ(U32(file, 40), 0x464D4520u);
    EXPECT_EQ(U32(file, 44), 0x00010000u);
    EXPECT_EQ(qsizetype(U32(file, 48)), file.size());
    // The count takes in the header and the end-of-file record, as the walk does.
    EXPECT_EQ(U32(file, 52), records.size());
    EXPECT_EQ(U32(file, 60), 0u); // no description
    EXPECT_EQ(I32(file, 72), 1280);
    EXPECT_EQ(I32(file, 76), 1024);
    EXPECT_EQ(I32(file, 80), 339); // 1280 dots at 96 dpi in millimetres
    EXPECT_EQ(I32(file, 84), 271);
    // The same width in micrometres: 1280 * 25400 / 96 = 338666.7, rounded up.
    EXPECT_EQ(I32(file, 100), 338667);

    const EmfRecord& last = records.back();
    EXPECT_EQ(last.type, 14u) << "the end-of-file record comes last";
    EXPECT_EQ(last.size, 20u);
    // The last four bytes of the file repeat the size of this record, so that it can be found from
    // the end.
    EXPECT_EQ(U32(file, last.at + 16), 20u);

    // Objects: created in handles from 1, all deleted, none selected when deleted.
    std::set<uint32_t> created, deleted;
    int texts = 0;
    for (const EmfRecord& r : records) {
        // The handle follows type and size, at offset 8, in the creating records as in the
        // deleting ones. Being sets, created and deleted compare which handles occur and not how
        // often.
        if (r.type == 38 || r.type == 39 || r.type == 82)
            created.insert(U32(file, r.at + 8));
        if (r.type == 40)
            deleted.insert(U32(file, r.at + 8));
        if (r.type == 84)
            ++texts;
    }
    EXPECT_FALSE(created.empty());
    EXPECT_EQ(*created.begin(), 1u);
    EXPECT_EQ(created, deleted);
    // With handles 1 to 5, for example, the header must say 6.
    EXPECT_EQ(U16(file, 56), *created.rbegin() + 1) << "handle count includes slot 0";
    EXPECT_EQ(texts, 3);
}

TEST(EmfSurface, BoundsCoverWhatWasDrawnAndFrameIsInHundredthsOfAMillimetre) {
    DrawingFakeDocument doc;
    doc.Page().Title = "X"; // narrower than the grid
    const QByteArray file = RecordEmf(doc);
    const PageSize extent = doc.Drawer().PageExtent;
    // The block starts at the left edge and the first line of text at the top.
    EXPECT_EQ(I32(file, 8), 0);
    EXPECT_EQ(I32(file, 12), 0);
    EXPECT_GE(I32(file, 16), extent.cx - 1);
    EXPECT_LE(I32(file, 16), extent.cx + 1);
    // Bounds are inclusive: a page of 200 rows ends at row 199.
    EXPECT_EQ(I32(file, 20), extent.cy - 1);
    EXPECT_EQ(I32(file, 24), 0);
    EXPECT_EQ(I32(file, 28), 0);
    // The frame is inclusive as well. A drawing 96 dots wide has its right bound at 95, so (95 +
    // 1) * 2540 / 96 = 2540 hundredths of a millimetre, and the last one is 2539. The tolerance
    // leaves room for rounding.
    EXPECT_NEAR(I32(file, 32), (I32(file, 16) + 1) * 2540.0 / 96 - 1, 1.0);
    EXPECT_NEAR(I32(file, 36), extent.cy * 2540.0 / 96 - 1, 1.0);

    // The text record names its own box inside those bounds, with an advance per character.
    for (const EmfRecord& r : WalkEmf(file)) {
        if (r.type != 84)
            continue;
        const uint32_t n = U32(file, r.at + 44);
        const uint32_t offString = U32(file, r.at + 48);
        const uint32_t offDx = U32(file, r.at + 72);
        EXPECT_LE(offDx + 4 * n, r.size);
        int32_t advance = 0;
        for (uint32_t i = 0; i < n; ++i)
            advance += I32(file, r.at + offDx + 4 * i);
        // The box is inclusive, so its width is right - left + 1: advances of 7 and 6 must give a
        // box from 0 to 12.
        EXPECT_EQ(I32(file, r.at + 16) - I32(file, r.at + 8) + 1, advance);
        QString text;
        for (uint32_t i = 0; i < n; ++i)
            text += QChar(U16(file, r.at + offString + 2 * i));
        EXPECT_TRUE(text == "X" || text.startsWith("LISTWORD")) << text.toStdString();
    }
}

TEST(EmfSurface, NothingDrawnGivesEmptyBounds) {
    EmfSurface s(kScreen);
    const QByteArray file = s.Finish();
    ASSERT_EQ(WalkEmf(file).size(), 2u);
    EXPECT_EQ(I32(file, 8), 0);
    // Right lies one before left, which in inclusive bounds means a width of -1 - 0 + 1 = 0. A
    // right of 0 would claim one drawn dot.
    EXPECT_EQ(I32(file, 16), -1);
    EXPECT_TRUE(s.Finish().isEmpty()) << "a finished recording stays finished";
}

TEST(EmfSurface, OpensInEmf2svgWithTheTexts) {
    ASSERT_TRUE(HaveTool("emf2svg-conv", "emf2svg"));
    QTemporaryDir dir;
    DrawingFakeDocument doc;
    const QString in = dir.filePath("page.emf");
    const QString out = dir.filePath("page.svg");
    QFile f(in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(RecordEmf(doc));
    f.close();
    const QString svg = Convert("emf2svg-conv", {"-i", in, "-o", out}, out);
    EXPECT_TRUE(svg.contains("<svg")) << svg.left(300).toStdString();
    EXPECT_TRUE(svg.contains("FAKE TITLE")) << svg.toStdString();
    EXPECT_TRUE(svg.contains("LISTWORDONE"));
}

TEST(MetafileSurface, AccentedTitleKeepsItsLetter) {
    DrawingFakeDocument doc;
    doc.Page().Title = "CAF\xC9"; // 8-bit text as the documents hold it
    const QByteArray wmf = RecordWmf(doc, 100);
    // The literal is split after the zero because a hex escape takes every hex digit that follows:
    // joined up, the C, A and F would be read as part of the number. The explicit length is needed
    // since the bytes contain a zero.
    EXPECT_TRUE(wmf.contains(QByteArray("\x04\x00"
                                        "CAF\xC9",
                                        6)))
        << "length, then the 8-bit letters";
    const QByteArray emf = RecordEmf(doc);
    EXPECT_TRUE(emf.contains(QByteArray("C\0A\0F\0\xC9\0", 8))) << "the same letters in UTF-16";
}

TEST(WmfFile, StartsWithThePlaceableHeaderAndMapsThePageOneToOne) {
    DrawingFakeDocument doc;
    QByteArray file;
    ASSERT_FALSE(PageExport::RecordMetafile(PageExport::Format::Wmf, doc, {}, file, kScreen));
    // The whole page: its extent, and the line across the grid that ends one dot past it.
    const PageSize page = PageExport::PictureExtent(doc, {}, kScreen);
    EXPECT_EQ(page.cx, doc.Drawer().PageExtent.cx + 1);
    EXPECT_EQ(page.cy, doc.Drawer().PageExtent.cy);
    ASSERT_GE(file.size(), 22 + 18);
    EXPECT_EQ(U32(file, 0), 0x9AC6CDD7u);
    EXPECT_EQ(U16(file, 4), 0);
    EXPECT_EQ(I16(file, 6), 0);
    EXPECT_EQ(I16(file, 8), 0);
    // This header lists left, top, right, bottom, so x comes before y here, the reverse of the
    // extent records checked further down.
    EXPECT_EQ(I16(file, 10), page.cx);
    EXPECT_EQ(I16(file, 12), page.cy);
    EXPECT_EQ(U16(file, 14), 96) << "units per inch: one unit a dot of the screen";
    EXPECT_EQ(U32(file, 16), 0u);
    uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= U16(file, i);
    EXPECT_EQ(U16(file, 20), sum) << "checksum of the ten words before it";

    // After it, the standard metafile: window and viewport both the page's size.
    const QByteArray standard = file.mid(22);
    EXPECT_EQ(U16(standard, 0), 1);
    EXPECT_EQ(qsizetype(U32(standard, 6)) * 2, standard.size());
    int extents = 0;
    for (const WmfRecord& r : WalkWmf(standard)) {
        if (r.function == 0x020C || r.function == 0x020E) {
            ++extents;
            // y before x, as every point record holds them
            EXPECT_EQ(I16(standard, r.at + 2), page.cx);
            EXPECT_EQ(I16(standard, r.at), page.cy);
        }
    }
    EXPECT_EQ(extents, 2);
    // The records are those the recorder writes for the page mapping.
    WmfSurface plain(kScreen);
    // Uses the measured page, one dot wider than the drawer's extent. With the drawer's own width
    // the extent records would differ, and with them the comparison of all the bytes.
    plain.SetPageMapping(page);
    doc.DrawPage(plain);
    EXPECT_EQ(standard, plain.Finish());
}

TEST(EmfSurface, HollowBrushIsTheStockObject) {
    DrawingFakeDocument doc;
    const QByteArray file = RecordEmf(doc);
    bool stockSelected = false;
    int framesAfterStock = 0;
    for (const EmfRecord& r : WalkEmf(file)) {
        if (r.type == 39) { // CreateBrushIndirect: solid only; a hollow one would be an empty object
            EXPECT_NE(U32(file, r.at + 12), 1u) << "a hollow brush object was created";
        }
        // A stock object needs no creating record. The selection must come before the rectangle,
        // as a player draws with whatever is selected at that moment.
        if (r.type == 37 && U32(file, r.at + 8) == 0x80000005u)
            stockSelected = true;
        if (r.type == 43 && stockSelected)
            ++framesAfterStock;
    }
    EXPECT_TRUE(stockSelected);
    EXPECT_GE(framesAfterStock, 1) << "the frame is drawn with the stock hollow brush selected";
}

// A placement read from a file can put an answer line at the edge of the 32-bit range: the bounds
// take it in, a pen's half width beyond it included, without wrapping round.
TEST(MetafileSurface, LinesAtTheEdgeOfTheRangeStayInTheBounds) {
    EmfSurface emf;
    // A pen 9 wide reaches 4 dots to either side. On the left that gives INT32_MAX - 1 - 4 =
    // INT32_MAX - 5; on the right INT32_MAX + 4 would not fit and has to stop at INT32_MAX.
    emf.SelectPen(0, 9);
    emf.MoveTo(INT32_MAX - 1, 0);
    emf.LineTo(INT32_MAX, 10);
    ASSERT_TRUE(emf.HasDrawn());
    EXPECT_EQ(emf.Bounds().right, INT32_MAX);
    EXPECT_EQ(emf.Bounds().left, INT32_MAX - 5);
    // Bounds gather over all calls, so this rectangle pushes only the left side further out, to
    // the other end of the range, and the next one the bottom.
    emf.FrameRect(PageRect{INT32_MIN, 0, INT32_MAX, 10});
    EXPECT_EQ(emf.Bounds().left, INT32_MIN);
    emf.FillRect(PageRect{0, 0, INT32_MAX, INT32_MAX}, 0);
    EXPECT_EQ(emf.Bounds().bottom, INT32_MAX);
}

// An exported enhanced metafile of a crossword, new or from a file: its header's bounds and frame are
// the page (players size the picture from them), and every line's pen is chosen before the move
// that starts it (players that make one path of a move and its lines lose the lines otherwise).
TEST(EmfFile, HeaderIsThePageAndEveryPenComesBeforeItsMove) {
    CXWordDoc fresh;
    fresh.OnNewDocument(false);
    CXWordDoc small;
    ASSERT_TRUE(small.OnOpenDocument(QStringLiteral(TEST_FIXTURES_DIR "/crossword/small.xwd")));
    for (CXWordDoc* doc : {&fresh, &small}) {
        SCOPED_TRACE(doc == &fresh ? "new" : "small.xwd");
        QByteArray file;
        ASSERT_FALSE(PageExport::RecordMetafile(PageExport::Format::Emf, *doc, {}, file, kScreen));
        const PageSize page = PageExport::PictureExtent(*doc, {}, kScreen);
        EXPECT_EQ(I32(file, 8), 0);
        EXPECT_EQ(I32(file, 12), 0);
        EXPECT_EQ(I32(file, 16), page.cx - 1);
        EXPECT_EQ(I32(file, 20), page.cy - 1);
        EXPECT_EQ(I32(file, 24), 0);
        EXPECT_EQ(I32(file, 28), 0);
        EXPECT_EQ(I32(file, 32), std::lround(page.cx * 2540.0 / 96) - 1);
        EXPECT_EQ(I32(file, 36), std::lround(page.cy * 2540.0 / 96) - 1);

        int lines = 0;
        bool inPath = false;
        for (const EmfRecord& r : WalkEmf(file)) {
            if (r.type == 27) { // MOVETOEX
                inPath = true;
            } else if (r.type == 54) { // LINETO
                ++lines;
                inPath = false;
            } else if (r.type == 38 || r.type == 37) { // CREATEPEN, SELECTOBJECT
                EXPECT_FALSE(inPath) << "a pen made or chosen between a move and its line, at " << r.at;
            }
        }
        EXPECT_GT(lines, 20);
    }
}
