// puzzletool export to ipuz and .puz, and import of them: the editor's exchange files from the
// command line, with the exit statuses and one-line refusals of the other commands.
#include "ToolProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
const QString kFixtureRoot = QStringLiteral(TEST_FIXTURES_DIR);

// The box fields are column, row, length, direction, clue and answer. The four words close a ring:
// CAT runs along row 1 from column 1, CUP goes down from its C, TOP goes down from its T at column
// 3, and PAP joins the last letters of CUP and TOP in row 3. The shared corners agree, so no
// export is refused for a clash.
const QStringList kPetsBoxes{
    "--box", "1,1,3,across,Feline pet,CAT", "--box", "1,1,3,down,Drinking vessel,CUP",
    "--box", "3,1,3,down,Spinning toy,TOP", "--box", "1,3,3,across,Baby food,PAP"};
} // namespace

TEST_F(ToolTest, ACrosswordExportsAndImportsAsIpuzAndPuz) {
    // The grid is 4x3 while the boxes cover 3x3, so column 4 stays unused. The round trip must
    // keep that empty column, and a swap of width and height would show.
    ASSERT_EQ(Run(QStringList{"crossword", "-o", "a.xwd", "--size", "4x3", "--title", "Pets"} + kPetsBoxes)
                  .exitCode,
              0);
    // Taken once from the source document, so both formats are measured against the same values
    // and not against each other.
    const QJsonObject before = JsonOf(Run({"info", "a.xwd"}));
    for (const char* suffix : {"ipuz", "puz"}) {
        SCOPED_TRACE(suffix);
        const QString file = QStringLiteral("a.%1").arg(suffix);
        const ToolRun exported = Run({"export", "a.xwd", "-o", file});
        ASSERT_EQ(exported.exitCode, 0) << exported.Err().toStdString();
        EXPECT_TRUE(exported.err.isEmpty()) << exported.Err().toStdString();
        const ToolRun imported = Run({"import", file, "-o", "b.xwd"});
        ASSERT_EQ(imported.exitCode, 0) << imported.Err().toStdString();
        const QJsonObject after = JsonOf(Run({"info", "b.xwd"}));
        // These parts must survive the trip unchanged. The page object is not compared as a whole;
        // its title is checked on its own below.
        for (const char* key : {"width", "height", "boxes", "grid", "states", "clueLines"})
            EXPECT_EQ(after[key], before[key]) << key;
        EXPECT_EQ(after["page"].toObject()["title"], "Pets");
    }
}

TEST_F(ToolTest, AGeneratorPuzzleExportsAsItsEditorCrossword) {
    const QString qg3 = kFixtureRoot + "/quillgrove/zoo.qg3";
    ASSERT_EQ(Run({"export", qg3, "-o", "zoo.xwd"}).exitCode, 0);
    // The second route to the same ipuz: first to an editor crossword, then to the exchange
    // format. The direct export in the loop must give the same bytes.
    ASSERT_EQ(Run({"export", "zoo.xwd", "-o", "via-xwd.ipuz"}).exitCode, 0);
    for (const char* suffix : {"ipuz", "puz"}) {
        SCOPED_TRACE(suffix);
        const QString file = QStringLiteral("zoo.%1").arg(suffix);
        ASSERT_EQ(Run({"export", qg3, "-o", file}).exitCode, 0);
        // The .puz export is checked by its exit status alone; the byte comparison has a
        // counterpart for ipuz only.
        if (QLatin1String(suffix) == QLatin1String("ipuz")) {
            EXPECT_EQ(ReadFile(file), ReadFile("via-xwd.ipuz"));
        }
    }
    const QJsonObject ipuz = QJsonDocument::fromJson(ReadFile("zoo.ipuz")).object();
    EXPECT_EQ(ipuz["title"].toString(), "At the Zoo");
    EXPECT_EQ(ipuz["clues"].toObject()["Across"].toArray().size(), 5);
    EXPECT_EQ(ipuz["clues"].toObject()["Down"].toArray().size(), 5);
}

TEST_F(ToolTest, AWordSearchExportsAsIpuzOnly) {
    const QString pzl = kFixtureRoot + "/wordsearch/pond.pzl";
    ASSERT_EQ(Run({"export", pzl, "-o", "pond.ipuz"}).exitCode, 0);
    const QJsonObject j = QJsonDocument::fromJson(ReadFile("pond.ipuz")).object();
    EXPECT_EQ(j["kind"].toArray(), QJsonArray({"http://ipuz.org/wordsearch#1"}));
    // toObject() gives an empty object for a value of another type, so this also requires the
    // solution to be a JSON object.
    EXPECT_FALSE(j["solution"].toObject().isEmpty());

    const ToolRun puz = Run({"export", pzl, "-o", "pond.puz"});
    EXPECT_EQ(puz.exitCode, 2);
    EXPECT_TRUE(OneLine(puz));
    EXPECT_TRUE(puz.Err().contains("A .puz file holds crosswords only")) << puz.Err().toStdString();
    EXPECT_FALSE(Exists("pond.puz"));
}

TEST_F(ToolTest, ExchangeRefusalsAreOneLineAndWriteNothing) {
    // CAT and DOG both start at column 1, row 1, which would need C and D in one square. The
    // crossword command accepts this with status 0, and the clash is refused at export.
    ASSERT_EQ(
        Run({"crossword", "-o", "clash.xwd", "--box", "1,1,3,across,a,CAT", "--box", "1,1,3,down,b,DOG"})
            .exitCode,
        0);
    struct Case {
        QStringList args;
        int status;
        const char* text;
        const char* output;
    };
    // Status 2 goes with a file that is missing or whose content cannot be carried over, status 1
    // with a pair of suffixes the command does not handle. The last row uses the clashing document
    // again and still expects 1, so the suffix is judged before the answers.
    const Case cases[] = {
        {{"export", "clash.xwd", "-o", "clash.puz"}, 2, "The answers clash at column 1, row 1", "clash.puz"},
        {{"export", kFixtureRoot + "/crossword/small.xwd", "-o", "small.ipuz"},
         2,
         "2 down runs on into the white squares beyond its ends",
         "small.ipuz"},
        {{"import", kFixtureRoot + "/exchange/barred.ipuz", "-o", "barred.xwd"},
         2,
         "bars between squares (at column 2, row 1)",
         "barred.xwd"},
        {{"import", "missing.puz", "-o", "missing.xwd"}, 2, "missing.puz does not exist.", "missing.xwd"},
        {{"import", kFixtureRoot + "/exchange/cable.ipuz", "-o", "cable.pzl"},
         1,
         "import writes an editor crossword (.xwd)",
         "cable.pzl"},
        {{"import", "clash.xwd", "-o", "x.xwd"}, 1, "import reads .ipuz and .puz files", "x.xwd"},
        {{"export", "clash.xwd", "-o", "clash.jpz"}, 1, "a .xwd as .ipuz or .puz", "clash.jpz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun run = Run(c.args);
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_TRUE(OneLine(run));
        EXPECT_TRUE(run.Err().contains(QString::fromUtf8(c.text))) << run.Err().toStdString();
        // The rows have different output names, so a file left behind by one case cannot be
        // mistaken for the output of another.
        EXPECT_FALSE(Exists(c.output));
    }
}

TEST_F(ToolTest, ImportNotesWhatItLeftOut) {
    const ToolRun run = Run({"import", kFixtureRoot + "/exchange/orchard.ipuz", "-o", "orchard.xwd"});
    ASSERT_EQ(run.exitCode, 0);
    // Leaving something out is a note on stderr with status 0, not a refusal. The check is on the
    // end of the text because the path before the file name depends on TEST_FIXTURES_DIR.
    EXPECT_TRUE(run.Err().endsWith("orchard.ipuz: The circles and shapes in the squares were left out.\n"))
        << run.Err().toStdString();
    const QJsonObject j = JsonOf(Run({"info", "orchard.xwd"}));
    EXPECT_EQ(j["boxes"].toArray().size(), 6);
    EXPECT_EQ(j["page"].toObject()["title"].toString(), "Orchard & Hive");
}
