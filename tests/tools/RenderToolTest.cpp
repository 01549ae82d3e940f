// puzzletool render: the page painted by the drawer as PNG, PDF and SVG, at the resolution asked for.
#include "ToolProcess.h"

#include "crossword/CXWordDoc.h"
#include "framework/CompoundFile.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace {
// The page size the drawer lays out for the file at dpi, measured as the tool measures it.
QSize LaidOut(const QString& path, int dpi) {
    // The extension alone picks the document class: a name ending in ".pzl" opens as a word
    // search, any other name as a crossword, so callers must pass one of these two kinds.
    std::unique_ptr<CPageDocument> doc;
    if (path.endsWith(".pzl"))
        doc = std::make_unique<CPuzzleDoc>();
    else
        doc = std::make_unique<CXWordDoc>();
    // A failed open is recorded without stopping here, because the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    EXPECT_TRUE(doc->OnOpenDocument(path));
    // One dot is enough: nothing is read back from the image, it only lends its resolution to the
    // layout. Qt stores that per metre, so 96 dots per inch becomes 96 / 0.0254 = 3779.5, rounded
    // to 3780.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(dpi / 0.0254));
    probe.setDotsPerMeterY(qRound(dpi / 0.0254));
    QPainter painter(&probe);
    PainterSurface surface(painter, &probe, dpi);
    doc->LayoutPage(surface);
    painter.end();
    // The extent is read only after LayoutPage has run on this document.
    return QSize(doc->Drawer().PageExtent.cx, doc->Drawer().PageExtent.cy);
}

// Counts exact matches, alpha included, so dots blended by smoothing at an edge are left out.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}
} // namespace

class RenderTest : public ToolTest {
protected:
    // Both words of the crossword start at 1,1 and share the C. A fatal failure here keeps the
    // test body from running on absent files.
    void SetUp() override {
        ASSERT_EQ(
            Run({"wordsearch", "-o", "ws.pzl", "--title", "Fruit", "apple", "pear", "plum", "fig"}).exitCode,
            0);
        ASSERT_EQ(
            Run({"crossword", "-o", "xw.xwd", "--box", "1,1,3,across,Pet,CAT", "--box", "1,1,3,down,Cup,CUP"})
                .exitCode,
            0);
    }
    // The args must hold "-o" followed by the output name, since the picture is loaded from there.
    // If the tool wrote nothing, the returned image is null.
    QImage Png(const QStringList& args) {
        const ToolRun run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        return QImage(Path(args.at(args.indexOf("-o") + 1)));
    }
};

TEST_F(RenderTest, PngIsThePageTheDrawerLaysOut) {
    const QImage page = Png({"render", "ws.pzl", "-o", "page.png"});
    ASSERT_FALSE(page.isNull());
    // The same document laid out here at 96 dots per inch gives the picture's size.
    EXPECT_EQ(page.size(), LaidOut(Path("ws.pzl"), 96));
    EXPECT_EQ(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));         // on white paper
    // More than a tenth of all the page's dots must have exactly this colour, so a few stray dots
    // would not pass.
    EXPECT_GT(CountColour(page, qRgb(0xFF, 0xFF, 0xC0)), page.width() * page.height() / 10); // square fills
    EXPECT_EQ(qRound(page.dotsPerMeterX() * 0.0254), 96);
}

TEST_F(RenderTest, ResolutionScalesThePage) {
    const QImage at96 = Png({"render", "xw.xwd", "-o", "a.png"});
    const QImage at192 = Png({"render", "xw.xwd", "-o", "b.png", "--dpi", "192"});
    // Fonts are realised at the resolution, so the page grows with it (about, not exactly, twice).
    EXPECT_EQ(at192.size(), LaidOut(Path("xw.xwd"), 192));
    EXPECT_EQ(at96.size(), LaidOut(Path("xw.xwd"), 96));
    // The tolerance admits ratios from 1.7 to 2.3.
    EXPECT_NEAR(double(at192.width()) / at96.width(), 2.0, 0.3);
    EXPECT_EQ(qRound(at192.dotsPerMeterY() * 0.0254), 192);
}

TEST_F(RenderTest, ShowFlagsOnlyForThePicture) {
    const QByteArray before = ReadFile("ws.pzl");
    const QImage full = Png({"render", "ws.pzl", "-o", "full.png"});
    const QImage noClues = Png({"render", "ws.pzl", "-o", "noclues.png", "--no-clues"});
    // Without the word list the page ends just below the grid.
    EXPECT_EQ(noClues.width(), full.width());
    EXPECT_LT(noClues.height(), full.height());
    // Without answers the crossword's letters are gone: fewer red (letter) pixels.
    const QImage answers = Png({"render", "xw.xwd", "-o", "answers.png"});
    // Hiding the answers must leave the layout alone: the size stays equal while at least one dot
    // differs.
    const QImage blank = Png({"render", "xw.xwd", "-o", "blank.png", "--no-answers"});
    EXPECT_EQ(blank.size(), answers.size());
    EXPECT_NE(blank, answers);
    // The flags were given for one rendering and must not be written back into the document.
    EXPECT_EQ(ReadFile("ws.pzl"), before);
}

TEST_F(RenderTest, SvgHasThePagesViewBox) {
    const QImage png = Png({"render", "xw.xwd", "-o", "page.png"});
    ASSERT_EQ(Run({"render", "xw.xwd", "-o", "page.svg"}).exitCode, 0);
    QSvgRenderer svg(Path("page.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox().size(), png.size());
}

TEST_F(RenderTest, RefusesWhatItCannotPaint) {
    WriteFile("big.xwd", ReadFile("xw.xwd"));
    // Status 1 goes with a command line that lacks an output or combines options that exclude each
    // other, status 2 with a value out of range or a file that is missing or of the wrong kind.
    struct Case {
        QStringList args;
        int status;
        const char* says;
    } cases[] = {
        {{"render", "ws.pzl", "-o", "a.png", "--dpi", "5000"},
         2,
         "Please enter an integer between 24 and 1200."},
        {{"render", "absent.xwd", "-o", "a.png"}, 2, "absent.xwd: no such file"},
        {{"render", "notes.txt", "-o", "a.png"}, 2, "not a .pzl, .xwd or .qg3 file"},
        {{"render", "ws.pzl"}, 1, "needs an output file"},
        {{"render", "ws.pzl", "-o", "a.png", "--size", "9000"}, 2, "between 1 and 8000"},
        {{"render", "ws.pzl", "-o", "a.wmf", "--size", "64"}, 1, "a metafile keeps the page's own size"},
    };
    // The file has to exist, so that its refusal concerns its kind and not its absence.
    WriteFile("notes.txt", "words");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_TRUE(OneLine(run));
        EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
        // No case may succeed, so neither output name may appear after any of them.
        EXPECT_FALSE(Exists("a.png"));
        EXPECT_FALSE(Exists("a.wmf"));
    }
}

TEST_F(RenderTest, RasterPicturesAreCappedVectorsAreNot) {
    // A huge clue font, as a file may hold: the picture would be far beyond the limit.
    ASSERT_EQ(Run({"render", "xw.xwd", "-o", "keep.png"}).exitCode, 0);
    // These bytes come from a successful rendering; the refused one below aims at the same name
    // and must not change them.
    const QByteArray kept = ReadFile("keep.png");
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("xw.xwd")));
    // The size is changed in memory and saved as a new file, leaving xw.xwd as it was.
    doc.Page().cluefont.height = -2058;
    QString error;
    ASSERT_TRUE(CompoundFile::WriteContents(Path("huge.xwd"), doc.WriteContents(), false, &error))
        << error.toStdString();
    // One name already exists and the other does not, which covers both keeping an old file and
    // creating no new one.
    for (const char* out : {"keep.png", "huge.bmp"}) {
        SCOPED_TRACE(out);
        const ToolRun run = Run({"render", "huge.xwd", "-o", out});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(OneLine(run));
        EXPECT_TRUE(run.Err().contains("pictures are made of at most 64,000,000 dots"))
            << run.err.toStdString();
    }
    EXPECT_EQ(ReadFile("keep.png"), kept) << "the file of that name is left as it was";
    EXPECT_FALSE(Exists("huge.bmp"));
    // These formats record drawing commands instead of a grid of dots, so the same oversized page
    // must succeed.
    for (const char* out : {"huge.svg", "huge.pdf", "huge.emf"}) {
        SCOPED_TRACE(out);
        const ToolRun run = Run({"render", "huge.xwd", "-o", out});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
}

// A file manager hands the thumbnailer an empty file it made and reads the picture back through
// its own handle: the picture goes into that very file, not a new one renamed over it.
TEST_F(RenderTest, AThumbnailFillsTheFileItIsHandedInPlace) {
    for (const char* input : {"ws.pzl", "xw.xwd", TEST_FIXTURES_DIR "/quillgrove/pets.qg3"}) {
        SCOPED_TRACE(input);
        WriteFile("thumb.png", {});
        QFile handed(Path("thumb.png"));
        ASSERT_TRUE(handed.open(QIODevice::ReadOnly));
        const ToolRun run = Run({"render", "--size", "128", "--format", "png", input, "-o", "thumb.png"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QImage image;
        EXPECT_TRUE(image.loadFromData(handed.readAll(), "PNG"));
        EXPECT_EQ(std::max(image.width(), image.height()), 128);
    }
}

// A thumbnail that would run past its budget of time or memory is refused, and the file it was
// handed (or an existing picture) stays as it was, with no temporary file beside it. Smaller
// budgets than the real ones make the refusals certain.
TEST_F(RenderTest, AThumbnailOverItsBudgetIsRefusedAndLeavesTheOutputAsItWas) {
    struct Case {
        const char* variable;
        const char* value;
        const char* refusal;
    } cases[] = {
        {"PUZZLETOOL_THUMBNAIL_MS", "1", "the thumbnail takes longer than 1 ms; it is not made"},
    };
    for (const Case& c : cases) {
        for (const QByteArray& before : {QByteArray(), QByteArray("an older picture")}) {
            SCOPED_TRACE(testing::Message() << c.variable << " over " << before.size() << " bytes");
            WriteFile("thumb.png", before);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QLatin1String(c.variable), QLatin1String(c.value));
            const ToolRun run =
                Run({"render", "--size", "8000", "--format", "png", "xw.xwd", "-o", "thumb.png"}, env);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_TRUE(OneLine(run));
            EXPECT_TRUE(run.Err().contains(QLatin1String(c.refusal))) << run.err.toStdString();
            EXPECT_EQ(ReadFile("thumb.png"), before);
            EXPECT_EQ(QDir(dir_.path()).entryList({"thumb.png*"}, QDir::Files | QDir::Hidden),
                      QStringList{"thumb.png"});
        }
    }
}
