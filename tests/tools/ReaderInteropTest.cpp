// The files we write, opened by the programs people use: every metafile of a word search and of a
// crossword converts in LibreOffice and in Inkscape to a picture of the page's size whose dots agree
// with our own PNG of the page (within what their smoothing changes), and the PDF renders in
// poppler on its paper with the same page. These readers are slow to start, so the cases are few.
#include "RequiredTool.h"
#include "ToolProcess.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {
// Runs a reader; a test failure naming the Debian package when it is missing.
QString RunReader(const QString& program, const QString& package, const QStringList& args, const QString& dir,
                  int seconds = 120) {
    if (const testing::AssertionResult have = HaveTool(qPrintable(program), qPrintable(package)); !have) {
        ADD_FAILURE() << have.message();
        return {};
    }
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(seconds * 1000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not finish";
    }
    const QString out = QString::fromUtf8(p.readAll());
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << out.toStdString();
    return out;
}

QString Magick(const QString& program, const QStringList& args, const QString& dir) {
    return RunReader(program, QStringLiteral("imagemagick"), args, dir);
}

// Root-mean-square difference (0 to 1) of two pictures over a region, both put on white and softened
// a little first, so that smoothing of edges and letters does not count but a missing or moved
// part does.
double Difference(const QString& dir, const QString& a, const QRect& inA, const QString& b,
                  const QRect& inB) {
    auto prepare = [&](const QString& in, const QRect& r, const QString& out) {
        Magick("convert",
               {in, "-background", "white", "-alpha", "remove", "-alpha", "off", "-crop",
                QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()), "+repage",
                "-blur", "0x1.5", out},
               dir);
    };
    prepare(a, inA, "diff-a.png");
    prepare(b, inB, "diff-b.png");
    QProcess p; // compare reports on standard error and exits 1 when the pictures differ at all
    p.setWorkingDirectory(dir);
    p.start("compare", {"-metric", "RMSE", "diff-a.png", "diff-b.png", "null:"});
    p.waitForFinished(60000);
    const QRegularExpressionMatch m =
        QRegularExpression(R"(\(([0-9.e-]+)\))").match(QString::fromUtf8(p.readAllStandardError()));
    EXPECT_TRUE(m.hasMatch()) << "compare (imagemagick) gave no figure";
    return m.hasMatch() ? m.captured(1).toDouble() : 1.0;
}

// Pictures that agree differ by about 0.01 to 0.06 (their readers smooth edges and letters and place
// the picture at a fraction of a dot); a page mirrored, a list missing or a block of colour over
// the grid differ by 0.2 or more.
constexpr double kAgree = 0.1;
constexpr double kCmPerDot = 2.54 / 96;

struct Frame {
    QRectF dots; // where LibreOffice placed the picture on its page, in dots at 96 per inch
};

// The first picture frame of a LibreOffice drawing: its place and size.
Frame FrameOf(const QString& odg) {
    QProcess p;
    p.start("python3",
            {"-c",
             "import sys,zipfile;sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('content.xml')."
             "decode())",
             odg});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    Frame f;
    const QRegularExpressionMatch m =
        QRegularExpression(
            R"(<draw:frame[^>]*svg:width="([0-9.]+)cm" svg:height="([0-9.]+)cm" svg:x="([0-9.]+)cm" svg:y="([0-9.]+)cm")")
            .match(xml);
    EXPECT_TRUE(m.hasMatch()) << xml.left(2000).toStdString();
    if (m.hasMatch())
        f.dots = QRectF(m.captured(3).toDouble() / kCmPerDot, m.captured(4).toDouble() / kCmPerDot,
                        m.captured(1).toDouble() / kCmPerDot, m.captured(2).toDouble() / kCmPerDot);
    return f;
}
} // namespace

class ReaderTest : public ToolTest {
protected:
    void SetUp() override {
        // A word search whose title is wider than its grid, and a full crossword built by the generator.
        ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "--size", "16x16", "--title",
                       "Animals of the Forest and Field", "badger", "fox", "owl", "deer", "hare", "stoat",
                       "weasel", "vole"})
                      .exitCode,
                  0);
        QFile zoo(QStringLiteral(TEST_FIXTURES_DIR "/quillgrove/zoo.qg3"));
        ASSERT_TRUE(zoo.open(QIODevice::ReadOnly));
        WriteFile("zoo.qg3", zoo.readAll());
        ASSERT_EQ(Run({"export", "zoo.qg3", "-o", "xw.xwd"}).exitCode, 0);
        for (const char* name : {"ws", "xw"}) {
            const QString doc = QStringLiteral("%1.%2").arg(name, QString(name) == "ws" ? "pzl" : "xwd");
            for (const char* format : {"png", "wmf", "emf"}) {
                const QString out = QStringLiteral("%1-%2.%2").arg(name, format);
                const ToolRun run = Run({"render", doc, "-o", out});
                ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            }
        }
    }
    QSize PngSize(const QString& name) { return QImage(Path(name)).size(); }
};

TEST_F(ReaderTest, MetafilesOpenInLibreOfficeAsThePage) {
    const QStringList files{"ws-wmf.wmf", "ws-emf.emf", "xw-wmf.wmf", "xw-emf.emf"};
    const QString profile = QStringLiteral("-env:UserInstallation=file://%1").arg(Path("lo-profile"));
    for (const char* to : {"odg", "png"})
        RunReader("soffice", "libreoffice-draw",
                  QStringList{profile, "--headless", "--convert-to", to, "--outdir", Path("lo")} + files,
                  Path(""), 240);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString base = file.section('.', 0, 0);
        const QSize page = PngSize(base.left(2) + "-png.png");
        ASSERT_FALSE(page.isEmpty());
        const Frame frame = FrameOf(Path("lo/" + base + ".odg"));
        // The picture is as large as the page: both headers give the page's extent.
        EXPECT_NEAR(frame.dots.width(), page.width(), 0.5);
        EXPECT_NEAR(frame.dots.height(), page.height(), 0.5);
        const QRect common(0, 0, std::min(page.width(), int(frame.dots.width())) - 1,
                           std::min(page.height(), int(frame.dots.height())) - 1);
        const QRect placed = common.translated(qRound(frame.dots.x()), qRound(frame.dots.y()));
        EXPECT_LT(Difference(Path(""), Path("lo/" + base + ".png"), placed, Path(base.left(2) + "-png.png"),
                             common),
                  kAgree);
    }
}

TEST_F(ReaderTest, MetafilesOpenInInkscapeAsThePage) {
    for (const char* file : {"ws-wmf.wmf", "ws-emf.emf", "xw-wmf.wmf", "xw-emf.emf"}) {
        SCOPED_TRACE(file);
        const QString base = QString(file).section('.', 0, 0);
        const QString said =
            RunReader("inkscape", "inkscape",
                      {"--export-type=png", "--export-filename=" + Path(base + "-ink.png"), file}, Path(""));
        // The lines of a path it could not make are lost (the grid of an enhanced metafile whose pen
        // came after the move).
        EXPECT_FALSE(said.contains("Malformed")) << said.toStdString();
        const QSize page = PngSize(base.left(2) + "-png.png");
        const QSize seen = PngSize(base + "-ink.png");
        ASSERT_FALSE(seen.isEmpty());
        EXPECT_NEAR(seen.width(), page.width(), 2);
        EXPECT_NEAR(seen.height(), page.height(), 2);
        const QRect common(0, 0, std::min(page.width(), seen.width()) - 1,
                           std::min(page.height(), seen.height()) - 1);
        EXPECT_LT(
            Difference(Path(""), Path(base + "-ink.png"), common, Path(base.left(2) + "-png.png"), common),
            kAgree);
    }
}

TEST_F(ReaderTest, PdfRendersInPopplerOnItsPaperWithThePage) {
    for (const char* name : {"ws", "xw"}) {
        SCOPED_TRACE(name);
        const QString doc = QStringLiteral("%1.%2").arg(name, QString(name) == "ws" ? "pzl" : "xwd");
        // At the picture's resolution, so that the fonts are realised alike.
        const ToolRun run =
            Run({"render", doc, "-o", QString(name) + ".pdf", "--paper", "letter", "--dpi", "96"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        RunReader("pdftoppm", "poppler-utils",
                  {"-r", "96", "-png", "-singlefile", QString(name) + ".pdf", QString(name) + "-pdf"},
                  Path(""));
        EXPECT_EQ(PngSize(QString(name) + "-pdf.png"), QSize(816, 1056)) << "Letter at 96 dots per inch";
        const QSize page = PngSize(QString(name) + "-png.png");
        // The page stands at the top-left corner of the printable area: 10 points in.
        const QRect onSheet(13, 13, page.width() - 1, page.height() - 1);
        EXPECT_LT(Difference(Path(""), Path(QString(name) + "-pdf.png"), onSheet,
                             Path(QString(name) + "-png.png"),
                             QRect(0, 0, page.width() - 1, page.height() - 1)),
                  kAgree);
        const QString fonts = RunReader("pdffonts", "poppler-utils", {QString(name) + ".pdf"}, Path(""));
        EXPECT_TRUE(fonts.contains("TrueType")) << fonts.toStdString();
        EXPECT_FALSE(fonts.contains(QRegularExpression(R"(\bno\s+(yes|no)\s+(yes|no)\s+\d+)")))
            << "a font is not embedded:\n"
            << fonts.toStdString();
    }
}
