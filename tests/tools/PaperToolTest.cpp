// puzzletool render to paper: PDF sheets of A4 or Letter with embedded fonts and the document's
// title, answer key sheets, booklets of several documents, the generator's pages; its pictures as
// thumbnails; and puzzletool export of a built generator puzzle as an editor crossword. The PDFs
// are read back with poppler's tools.
#include "RequiredTool.h"
#include "ToolProcess.h"
#include "puzzle/PdfLines.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

namespace {
// Runs one of poppler's tools on a file of the test's folder; a failure naming the package when
// the tool is missing.
QString Poppler(const QString& program, const QStringList& args) {
    if (const testing::AssertionResult have = HaveTool(qPrintable(program), "poppler-utils"); !have) {
        ADD_FAILURE() << have.message();
        return {};
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        ADD_FAILURE() << program.toStdString() << " did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct PdfFacts {
    int pages = 0;
    QString paper; // as pdfinfo names it: "A4", "letter"
    QSizeF points;
    QString title;
};

PdfFacts Facts(const QString& path) {
    PdfFacts f;
    for (const QString& line : Poppler("pdfinfo", {path}).split('\n')) {
        if (line.startsWith("Pages:"))
            f.pages = line.mid(6).trimmed().toInt();
        if (line.startsWith("Title:"))
            f.title = line.mid(6).trimmed();
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^Page size:\s+([0-9.]+) x ([0-9.]+) pts(?: \((\w+)\))?)").match(line);
        if (m.hasMatch()) {
            f.points = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
            f.paper = m.captured(3);
        }
    }
    return f;
}

// The text of page n (from 1).
QString PdfPageText(const QString& path, int n) {
    return Poppler("pdftotext", {"-f", QString::number(n), "-l", QString::number(n), "-layout", path, "-"});
}

// Every font of the PDF is embedded; false when there is none.
bool FontsEmbedded(const QString& path) {
    const QStringList lines = Poppler("pdffonts", {path}).split('\n', Qt::SkipEmptyParts);
    if (lines.size() < 3)
        return false;
    for (const QString& line : lines.mid(2)) {
        // name, type..., encoding, emb, sub, uni, object, id: "emb" is the fifth field from the end.
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f.size() < 6 || f.at(f.size() - 5) != "yes")
            return false;
    }
    return true;
}
} // namespace

class PaperTest : public ToolTest {
protected:
    void SetUp() override {
        ASSERT_EQ(Run({"wordsearch", "-o", "ws.pzl", "--title", "Fruit", "apple", "pear", "plum"}).exitCode,
                  0);
        ASSERT_EQ(Run({"crossword", "-o", "xw.xwd", "--title", "Pets", "--box", "1,1,3,across,Feline,CAT",
                       "--box", "1,1,3,down,Drinking vessel,CUP"})
                      .exitCode,
                  0);
        WriteFile("zoo.qg3", Fixture("quillgrove/zoo.qg3"));
    }
    static QByteArray Fixture(const QString& name) {
        QFile f(QStringLiteral(TEST_FIXTURES_DIR "/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Render(const QStringList& args) {
        const ToolRun run = Run(QStringList{"render"} + args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }
};

TEST_F(PaperTest, PdfIsASheetOfThePaperAskedForWithEmbeddedFontsAndTheTitle) {
    struct Case {
        const char* paper;
        QSizeF points;
    };
    for (const Case c : {Case{"a4", {595.28, 841.89}}, Case{"letter", {612, 792}}}) {
        SCOPED_TRACE(c.paper);
        for (const char* file : {"ws.pzl", "xw.xwd"}) {
            SCOPED_TRACE(file);
            Render({file, "-o", "page.pdf", "--paper", c.paper});
            const PdfFacts f = Facts(Path("page.pdf"));
            EXPECT_EQ(f.pages, 1);
            EXPECT_EQ(f.paper.toLower(), c.paper);
            EXPECT_NEAR(f.points.width(), c.points.width(), 1);
            EXPECT_NEAR(f.points.height(), c.points.height(), 1);
            EXPECT_EQ(f.title, QString(file) == "ws.pzl" ? "Fruit" : "Pets");
            EXPECT_TRUE(FontsEmbedded(Path("page.pdf")));
        }
    }
    // The resolution changes how fine the fonts are realised, not the paper.
    Render({"ws.pzl", "-o", "fine.pdf", "--paper", "a4", "--dpi", "300"});
    EXPECT_EQ(Facts(Path("fine.pdf")).paper.toLower(), "a4");
}

TEST_F(PaperTest, KeySheetsShowTheAnswersAndBookletsKeepTheAskedOrder) {
    // A crossword's key has its letters filled in; the puzzle sheet before it has none.
    Render({"xw.xwd", "-o", "key.pdf", "--key"});
    ASSERT_EQ(Facts(Path("key.pdf")).pages, 2);
    const QRegularExpression letters(R"(\bC\s+A\s+T\b|\bCAT\b)");
    EXPECT_FALSE(PdfPageText(Path("key.pdf"), 1).contains(letters))
        << PdfPageText(Path("key.pdf"), 1).toStdString();
    EXPECT_TRUE(PdfPageText(Path("key.pdf"), 2).contains(letters))
        << PdfPageText(Path("key.pdf"), 2).toStdString();
    Render({"xw.xwd", "-o", "only.pdf", "--key-only"});
    ASSERT_EQ(Facts(Path("only.pdf")).pages, 1);
    EXPECT_TRUE(PdfPageText(Path("only.pdf"), 1).contains(letters));

    // A booklet: three documents, each followed by its key, or all keys at the end.
    struct Case {
        QStringList extra;
        QStringList titles; // of the pages in order
    };
    const Case cases[] = {
        {{"--key"}, {"Fruit", "Fruit", "Pets", "Pets", "At the Zoo", "At the Zoo"}},
        {{"--key", "--keys-last"}, {"Fruit", "Pets", "At the Zoo", "Fruit", "Pets", "At the Zoo"}},
        {{}, {"Fruit", "Pets", "At the Zoo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        for (const char* paper : {"a4", "letter"}) {
            SCOPED_TRACE(paper);
            Render(QStringList{"ws.pzl", "xw.xwd", "zoo.qg3", "-o", "book.pdf", "--paper", paper, "--title",
                               "My Puzzle Book"} +
                   c.extra);
            const PdfFacts f = Facts(Path("book.pdf"));
            ASSERT_EQ(f.pages, c.titles.size());
            EXPECT_EQ(f.title, "My Puzzle Book");
            EXPECT_EQ(f.paper.toLower(), paper);
            EXPECT_TRUE(FontsEmbedded(Path("book.pdf")));
            for (int n = 1; n <= f.pages; ++n)
                EXPECT_TRUE(PdfPageText(Path("book.pdf"), n).contains(c.titles[n - 1])) << n;
        }
    }
    // The generator's key is its solution: the letters of the words stand in the boxes.
    Render({"zoo.qg3", "-o", "zoo.pdf", "--key"});
    EXPECT_FALSE(
        PdfPageText(Path("zoo.pdf"), 1).contains(QRegularExpression(R"(K\s+A\s+N\s+G\s+A\s+R\s+O\s+O)")));
    EXPECT_TRUE(
        PdfPageText(Path("zoo.pdf"), 2).contains(QRegularExpression(R"(K\s+A\s+N\s+G\s+A\s+R\s+O\s+O)")));
    EXPECT_TRUE(PdfPageText(Path("zoo.pdf"), 1).contains("Australian animal that hops, with a pouch"));
}

// The full 30 by 30 crossword with its 90 clues is taller than A4 and Letter: it goes on over
// further sheets with every clue line whole on one of them, its key sheets too, alone and in a
// booklet with the keys at the end.
TEST_F(PaperTest, LongPageGoesOnOverSheetsWithEveryClueWhole) {
    const QString full = QStringLiteral(TEST_FIXTURES_DIR "/page/full30.xwd");
    const QStringList clues = PdfLines::ClueLines(full);
    ASSERT_EQ(clues.size(), 90);
    for (const char* paper : {"a4", "letter"}) {
        SCOPED_TRACE(paper);
        Render({full, "-o", "full.pdf", "--paper", paper});
        const QStringList sheets = PdfLines::SheetTexts(Path("full.pdf"));
        ASSERT_EQ(sheets.size(), Facts(Path("full.pdf")).pages);
        ASSERT_GE(sheets.size(), 2);
        EXPECT_TRUE(PdfLines::EachOnceWhole(sheets, clues));
        EXPECT_TRUE(sheets[0].contains(" Thirty by thirty "));

        // Puzzle sheets, then as many key sheets placed the same way.
        Render({full, "-o", "key.pdf", "--paper", paper, "--key"});
        const QStringList withKey = PdfLines::SheetTexts(Path("key.pdf"));
        ASSERT_EQ(withKey.size(), 2 * sheets.size());
        EXPECT_TRUE(PdfLines::EachOnceWhole(withKey.mid(0, sheets.size()), clues));
        EXPECT_TRUE(PdfLines::EachOnceWhole(withKey.mid(sheets.size()), clues));

        // A booklet: the crossword's sheets, the word search's, then the two keys.
        Render({full, "ws.pzl", "-o", "book.pdf", "--paper", paper, "--key", "--keys-last"});
        const QStringList book = PdfLines::SheetTexts(Path("book.pdf"));
        const qsizetype n = sheets.size();
        ASSERT_EQ(book.size(), 2 * n + 2);
        EXPECT_TRUE(PdfLines::EachOnceWhole(book.mid(0, n), clues));
        EXPECT_TRUE(book[n].contains(" Fruit ") && book[2 * n + 1].contains(" Fruit "));
        EXPECT_TRUE(PdfLines::EachOnceWhole(book.mid(n + 1, n), clues));
    }
}

TEST_F(PaperTest, GeneratorPuzzleIsPaintedAsItsPrintLayout) {
    // The notional page of the layout, 11500 by 15000 twips, at the resolution.
    Render({"zoo.qg3", "-o", "zoo.png"});
    QImage page(Path("zoo.png"));
    EXPECT_EQ(page.size(), QSize(767, 1000));
    Render({"zoo.qg3", "-o", "zoo.svg", "--dpi", "144"});
    EXPECT_TRUE(ReadFile("zoo.svg").contains("<title>At the Zoo</title>"));
    const ToolRun second = Run({"render", "zoo.qg3", "-o", "two.png", "--page", "2"});
    EXPECT_EQ(second.exitCode, 2);
    EXPECT_TRUE(second.Err().contains("the puzzle has 1 page(s)")) << second.err.toStdString();
    // A file name that looks like a placeholder is named as it is.
    WriteFile("zoo%1.qg3", ReadFile("zoo.qg3"));
    const ToolRun odd = Run({"render", "zoo%1.qg3", "-o", "two.png", "--page", "2"});
    EXPECT_TRUE(odd.Err().contains("zoo%1.qg3: --page 2: the puzzle has 1 page(s)")) << odd.err.toStdString();
    const ToolRun metafile = Run({"render", "zoo.qg3", "-o", "zoo.wmf"});
    EXPECT_EQ(metafile.exitCode, 2);
    EXPECT_FALSE(Exists("zoo.wmf"));
}

// The generator's two-page layout (boxes on page 1, clues on page 2) by --layout, or by default
// as the user's generator settings keep it.
TEST_F(PaperTest, GeneratorLayoutIsChosenOrTakenFromTheGeneratorSettings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", Path("config"));
    ASSERT_TRUE(QDir().mkpath(Path("config/quillgrove")));
    const QString settings = Path("config/quillgrove/Quillgrove ini.ini");
    struct Case {
        const char* saved; // the settings file's layout line; none when null
        QStringList args;
        int pages;
    };
    const Case cases[] = {
        {nullptr, {}, 1},
        {nullptr, {"--layout", "two"}, 2},
        {" 2 ", {}, 2},
        {" 2 ", {"--layout", "one"}, 1},
        {" 1 ", {"--layout", "Two"}, 2},
        {" 1 ", {}, 1},
        {"oops", {}, 1}, // a settings file the generator would refuse
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.saved ? c.saved : "no settings") << " " << c.args.join(' ').toStdString());
        QFile::remove(settings);
        if (c.saved)
            WriteFile("config/quillgrove/Quillgrove ini.ini",
                      QByteArray("Quillgrove 3_0 ini file\r\n") + c.saved +
                          "\r\nTimes New Roman\r\n 1 \r\n 6960 \r\n 9225 \r\n 210 \r\n 0 \r\n");
        const QByteArray before = ReadFile("config/quillgrove/Quillgrove ini.ini");
        const ToolRun run = Run(QStringList{"render", "zoo.qg3", "-o", "zoo.pdf"} + c.args, env);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(Facts(Path("zoo.pdf")).pages, c.pages);
        // The clues are on the last page, and on page 1 only with the one-page layout.
        EXPECT_TRUE(PdfPageText(Path("zoo.pdf"), c.pages).contains("Australian animal that hops"));
        EXPECT_EQ(PdfPageText(Path("zoo.pdf"), 1).contains("Australian animal that hops"), c.pages == 1);
        EXPECT_EQ(ReadFile("config/quillgrove/Quillgrove ini.ini"), before) << "the settings are only read";
    }
    // A picture of the second page of the two.
    const ToolRun second =
        Run({"render", "zoo.qg3", "-o", "clues.png", "--layout", "two", "--page", "2"}, env);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_FALSE(QImage(Path("clues.png")).isNull());
}

TEST_F(PaperTest, ThumbnailsFitTheSizeForEveryKindOfFile) {
    for (const char* file : {"ws.pzl", "xw.xwd", "zoo.qg3"}) {
        SCOPED_TRACE(file);
        // As a file manager calls it: the output's name need not end in .png.
        Render({"--size", "128", "--format", "png", file, "-o", "thumb.tmp"});
        QImage thumb(Path("thumb.tmp"), "PNG");
        ASSERT_FALSE(thumb.isNull());
        EXPECT_EQ(std::max(thumb.width(), thumb.height()), 128);
        EXPECT_GT(std::min(thumb.width(), thumb.height()), 40);
    }
}

TEST_F(PaperTest, GeneratorPuzzleExportsAsAnEditorCrossword) {
    const ToolRun run = Run({"export", "zoo.qg3", "-o", "zoo.xwd"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject xwd = JsonOf(Run({"info", "zoo.xwd"}));
    const QJsonObject qg3 = JsonOf(Run({"info", "zoo.qg3"}));
    const QJsonObject used = qg3["usedArea"].toObject();
    const int firstColumn = used["firstColumn"].toInt(), firstRow = used["firstRow"].toInt();
    EXPECT_EQ(xwd["width"].toInt(), used["lastColumn"].toInt() - firstColumn + 1);
    EXPECT_EQ(xwd["height"].toInt(), used["lastRow"].toInt() - firstRow + 1);
    EXPECT_EQ(xwd["page"].toObject()["title"].toString(), "At the Zoo");
    const QStringList words = StringsOf(qg3["words"]);
    const QStringList descriptions = StringsOf(qg3["descriptions"]);
    // Every placed word is a box where the builder put it, with its description and its letters.
    const QJsonArray boxes = xwd["boxes"].toArray();
    int n = 0;
    for (const char* direction : {"across", "down"}) {
        for (const QJsonValue& v : qg3[direction].toArray()) {
            const QJsonObject p = v.toObject();
            const int word = p["wordIndex"].toInt() - 1;
            SCOPED_TRACE(words[word].toStdString());
            ASSERT_LT(n, boxes.size());
            const QJsonObject box = boxes[n++].toObject();
            EXPECT_EQ(box["x"].toInt(), p["startColumn"].toInt() - firstColumn);
            EXPECT_EQ(box["y"].toInt(), p["startRow"].toInt() - firstRow);
            EXPECT_EQ(box["across"].toBool(), QString(direction) == "across");
            EXPECT_EQ(box["length"].toInt(), words[word].size());
            EXPECT_EQ(box["answer"].toString(), words[word]);
            EXPECT_EQ(box["clue"].toString(), descriptions[word]);
        }
    }
    EXPECT_EQ(n, boxes.size());
    // The letters agree everywhere: no square of the grid is a clash.
    for (const QJsonValue& row : xwd["states"].toArray())
        EXPECT_FALSE(row.toString().contains('!')) << row.toString().toStdString();
    // And the editor renders and prints it.
    Render({"zoo.xwd", "-o", "zoo.pdf", "--key"});
    EXPECT_EQ(Facts(Path("zoo.pdf")).pages, 2);
}
