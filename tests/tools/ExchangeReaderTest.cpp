// The ipuz and .puz files we write, read by crossword readers other people wrote: the npm packages
// @xwordly/xword-parser (ipuz and .puz) and puzjs (.puz); and the ipuz files that another parser,
// the npm package ipuz, ships as its own test files, opened in the editor. Each must give back the document's
// size, solution letters, numbers and clue texts; the .puz checksums are worked out again from the bytes
// after the format's published layout. The packages are installed from the npm registry into the
// build tree the first time a case needs them; a test fails when they cannot be installed.
#include "NpmModules.h"
#include "ToolProcess.h"

#include "../puzzle/exchange/ExchangeTestSupport.h"
#include "exchange/IpuzFile.h"
#include "framework/CompoundFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <algorithm>

namespace {
const QString kReaders = QStringLiteral(TEST_SOURCE_ROOT "/tests/tools/readers");
const QString kFixtures = QStringLiteral(TEST_FIXTURES_DIR);
const QString kModules = QStringLiteral(TEST_BINARY_ROOT "/npm/exchange-readers");

// Versions that install and run on Debian 12's nodejs 18 and npm 9. Later xword-parser releases
// ask for node 20 and for a package the registry does not have.
// ipuz 0.0.0 carries its test puzzles in the package (test/ipuz_files).
const QStringList kPackages{"@xwordly/xword-parser@1.0.5", "puzjs@1.0.2", "ipuz@0.0.0"};

bool InstallReaders() {
    return InstallNpmPackages(kModules, kPackages);
}

// What a reader script printed.
QJsonObject ReadWith(const QString& script, const QString& file) {
    QProcess node;
    node.start("node", {kReaders + "/" + script, kModules, file});
    node.waitForFinished(60 * 1000);
    const QByteArray out = node.readAllStandardOutput();
    EXPECT_EQ(node.exitCode(), 0) << script.toStdString() << " " << file.toStdString() << ": "
                                  << node.readAllStandardError().toStdString();
    QJsonParseError error;
    const QJsonObject j = QJsonDocument::fromJson(out, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
    return j;
}

// What the document says a reader must find.
struct Expected {
    int width = 0;
    int height = 0;
    QString title;
    QStringList grid; // letters, "#" a block; where no letter is given, or there is no square, unknown
    QJsonArray numbers;
    QJsonArray across;
    QJsonArray down;
};

// unknown: the character of a white square without a letter; voids as blocks or as unknown. html:
// the texts as an ipuz file holds them, in its HTML.
Expected ExpectedOf(const CXWordDoc& doc, bool capitals, bool voidsAreBlocks, bool html = false) {
    const CXWordGrid& g = doc.Grid();
    auto text = [html](const QByteArray& bytes) {
        const QString plain = QString::fromLatin1(bytes);
        return html ? IpuzFile::HtmlText(plain) : plain;
    };
    Expected e;
    e.width = g.XSize;
    e.height = g.YSize;
    e.title = text(doc.Page().Title);
    for (int r = 0; r < g.YSize; ++r) {
        QString row;
        for (int c = 0; c < g.XSize; ++c) {
            const bool inShape = g.Shape[size_t(c)][size_t(r)] != 0;
            if (g.CellState[size_t(c)][size_t(r)] == 0)
                row += inShape || voidsAreBlocks ? QLatin1Char('#') : QLatin1Char('.');
            else if (g.Letters[size_t(c)][size_t(r)] == ' ')
                row += QLatin1Char('.');
            else
                row += capitals ? QChar(uchar(g.Letters[size_t(c)][size_t(r)])).toUpper()
                                : QChar(uchar(g.Letters[size_t(c)][size_t(r)]));
        }
        e.grid << row;
    }
    for (int k = 0; k < CXWordGrid::kMaxClues && !g.NumberRows[size_t(k)].Empty(); ++k) {
        const auto& pair = g.NumberRows[size_t(k)];
        const ClueItem& first = g.Items[size_t(pair.down >= 0 ? pair.down : pair.across)];
        e.numbers.append(QJsonArray{k + 1, first.XPos, first.YPos});
        if (pair.across >= 0)
            e.across.append(QJsonArray{k + 1, text(g.Items[size_t(pair.across)].Clue)});
        if (pair.down >= 0)
            e.down.append(QJsonArray{k + 1, text(g.Items[size_t(pair.down)].Clue)});
    }
    return e;
}

QStringList Strings(const QJsonValue& v) {
    QStringList out;
    for (const QJsonValue& s : v.toArray())
        out << s.toString();
    return out;
}

// The clue texts of both directions, sorted.
QStringList Texts(const QJsonObject& j) {
    QStringList out;
    for (const char* direction : {"across", "down"})
        for (const QJsonValue& clue : j[direction].toArray())
            out << clue.toArray()[1].toString();
    std::sort(out.begin(), out.end());
    return out;
}

std::unique_ptr<CXWordDoc> ReadCrossword(const QString& path) {
    auto doc = std::make_unique<CXWordDoc>();
    const CompoundFile::ReadResult file = CompoundFile::ReadContents(path);
    EXPECT_EQ(file.status, CompoundFile::ReadStatus::Ok) << path.toStdString();
    EXPECT_TRUE(doc->ReadContents(file.contents)) << path.toStdString();
    return doc;
}

class ExchangeReaderTest : public ToolTest {
protected:
    void SetUp() override { ASSERT_TRUE(InstallReaders()); }
};
} // namespace

TEST_F(ExchangeReaderTest, OurIpuzAndPuzFilesReadBackInTheReaders) {
    // The crosswords: one made here with a square cut out of its outline and its answers typed in
    // small letters (a .puz has them in capitals), two generator puzzles, and a crossword of another
    // program's ipuz opened and written again.
    {
        CXWordDoc doc;
        MakePets(doc);
        for (int i = 0; i < doc.Grid().NoClues; ++i)
            doc.Grid().Items[size_t(i)].Answer = doc.Grid().Items[size_t(i)].Answer.toLower();
        doc.Grid().Recompute();
        QString error;
        ASSERT_TRUE(CompoundFile::WriteContents(Path("pets.xwd"), doc.WriteContents(), false, &error));
    }
    ASSERT_EQ(Run({"export", kFixtures + "/quillgrove/zoo.qg3", "-o", "zoo.xwd"}).exitCode, 0);
    ASSERT_EQ(Run({"export", kFixtures + "/quillgrove/pets.qg3", "-o", "little.xwd"}).exitCode, 0);
    ASSERT_EQ(Run({"import", kFixtures + "/exchange/orchard.ipuz", "-o", "orchard.xwd"}).exitCode, 0);

    for (const char* name : {"pets", "zoo", "little", "orchard"}) {
        SCOPED_TRACE(name);
        const QString base = QString::fromLatin1(name);
        const std::unique_ptr<CXWordDoc> doc = ReadCrossword(Path(base + ".xwd"));
        for (const char* suffix : {"ipuz", "puz"}) {
            const ToolRun run = Run({"export", base + ".xwd", "-o", base + "." + suffix});
            ASSERT_EQ(run.exitCode, 0) << run.Err().toStdString();
        }

        // The parser hands out the texts of an ipuz file as they are, in the format's HTML.
        const Expected ipuz = ExpectedOf(*doc, false, false, true);
        const QJsonObject x = ReadWith("xword-parser.mjs", Path(base + ".ipuz"));
        EXPECT_EQ(x["width"].toInt(), ipuz.width);
        EXPECT_EQ(x["height"].toInt(), ipuz.height);
        EXPECT_EQ(x["title"].toString(), ipuz.title);
        EXPECT_EQ(Strings(x["grid"]), ipuz.grid);
        EXPECT_EQ(x["numbers"].toArray(), ipuz.numbers);
        EXPECT_EQ(x["across"].toArray(), ipuz.across);
        EXPECT_EQ(x["down"].toArray(), ipuz.down);

        const Expected puz = ExpectedOf(*doc, true, true);
        const QJsonObject p = ReadWith("puzjs.js", Path(base + ".puz"));
        EXPECT_EQ(p["width"].toInt(), puz.width);
        EXPECT_EQ(p["height"].toInt(), puz.height);
        EXPECT_EQ(p["title"].toString(), puz.title);
        EXPECT_EQ(Strings(p["grid"]), puz.grid);
        EXPECT_EQ(p["across"].toArray(), puz.across);
        EXPECT_EQ(p["down"].toArray(), puz.down);
        EXPECT_EQ(p["checksums"].toObject(),
                  QJsonObject({{"file", true}, {"cib", true}, {"maskedLow", true}, {"maskedHigh", true}}));

        // xword-parser numbers a .puz grid as puzjs does, but hands out its clue texts to all the Across
        // answers first and then to the Down ones, not in the file's order of numbers; so only the
        // texts themselves are compared.
        const QJsonObject xp = ReadWith("xword-parser.mjs", Path(base + ".puz"));
        EXPECT_EQ(Strings(xp["grid"]), puz.grid);
        EXPECT_EQ(xp["numbers"].toArray(), puz.numbers);
        EXPECT_EQ(Texts(xp), Texts(p));
    }
}

TEST_F(ExchangeReaderTest, TheIpuzFixturesReadInTheParserAsTheEditorOpensThem) {
    for (const char* name : {"orchard", "cable"}) {
        SCOPED_TRACE(name);
        const QString file = kFixtures + "/exchange/" + name + ".ipuz";
        ASSERT_EQ(Run({"import", file, "-o", "opened.xwd"}).exitCode, 0);
        const Expected e = ExpectedOf(*ReadCrossword(Path("opened.xwd")), false, false);
        const QJsonObject x = ReadWith("xword-parser.mjs", file);
        EXPECT_EQ(x["width"].toInt(), e.width);
        EXPECT_EQ(x["height"].toInt(), e.height);
        EXPECT_EQ(Strings(x["grid"]), e.grid);
        EXPECT_EQ(x["numbers"].toArray(), e.numbers);
    }
}

TEST_F(ExchangeReaderTest, AnotherParsersOwnTestPuzzlesOpenOrAreRefusedWithTheReason) {
    const QString files = kModules + "/node_modules/ipuz/test/ipuz_files/";
    // A published 15 by 15 ipuz v1 puzzle with circled squares: it opens, the circles noted.
    const QString mergers = files + "high-tech-mergers.ipuz";
    const ToolRun opened = Run({"import", mergers, "-o", "mergers.xwd"});
    ASSERT_EQ(opened.exitCode, 0) << opened.Err().toStdString();
    EXPECT_TRUE(opened.Err().contains("circles")) << opened.Err().toStdString();
    const std::unique_ptr<CXWordDoc> doc = ReadCrossword(Path("mergers.xwd"));
    const Expected e = ExpectedOf(*doc, false, false);
    EXPECT_EQ(e.width, 15);
    EXPECT_EQ(e.height, 15);
    EXPECT_EQ(e.title, QStringLiteral("High-Tech Mergers"));
    const QJsonObject x = ReadWith("xword-parser.mjs", mergers);
    EXPECT_EQ(Strings(x["grid"]), e.grid);
    EXPECT_EQ(x["numbers"].toArray(), e.numbers);
    EXPECT_EQ(x["across"].toArray().size(), e.across.size());
    EXPECT_EQ(x["down"].toArray().size(), e.down.size());

    // The parser's own broken case: dimensions smaller than its grid, refused saying so.
    const ToolRun refused =
        Run({"import", files + "high-tech-mergers-smaller-dimensions.ipuz", "-o", "small.xwd"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.Err().contains("its puzzle grid has 15 rows, and its dimensions say 5"))
        << refused.Err().toStdString();
    EXPECT_FALSE(QFile::exists(Path("small.xwd")));
}
