// puzzletool generate: the generator's builder on a word list, its data file and its exit statuses.
#include "ToolProcess.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// Columns, rows and word indexes count from 1, the index being the word's place in the stored
// list. Words that start in the same square share a clue number, as PUZZLE and PEN do at column
// 12, row 15. Numbers may have gaps: that case uses 1, 4 and 6.
struct Placed {
    int startColumn, startRow, wordIndex, clueNumber;
};

struct BuildCase {
    const char* name;
    QByteArray words; // the word list file
    QString picture;  // the used area as printed
    std::vector<Placed> across;
    std::vector<Placed> down;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BuildCase. A failure then shows the case name in place of the raw bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* os) {
    *os << c.name;
}

// Compares by position, so the order of the list counts too. A size mismatch ends this helper
// before at() could run past the list, but the calling test carries on.
void ExpectPlacements(const QJsonValue& value, const std::vector<Placed>& expected) {
    const QJsonArray list = value.toArray();
    ASSERT_EQ(list.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject p = list.at(qsizetype(i)).toObject();
        EXPECT_EQ(p["startColumn"].toInt(), expected[i].startColumn);
        EXPECT_EQ(p["startRow"].toInt(), expected[i].startRow);
        EXPECT_EQ(p["wordIndex"].toInt(), expected[i].wordIndex);
        EXPECT_EQ(p["clueNumber"].toInt(), expected[i].clueNumber);
    }
}
// The used area of the full grid that info shows, in the form generate prints it.
QString InfoPicture(const QJsonObject& j) {
    // Rows and columns of usedArea count from 1 and include both ends, hence the -1 for at() and
    // mid() and the +1 for the width. For CAT at column 13, row 15 this takes at(14).mid(12, 3).
    // The second loop condition keeps at() inside the grid if the area reaches below it.
    const QStringList grid = StringsOf(j["grid"]);
    const QJsonObject area = j["usedArea"].toObject();
    QString picture;
    for (int r = area["firstRow"].toInt(); r <= area["lastRow"].toInt() && r <= grid.size(); ++r)
        picture += grid.at(r - 1).mid(area["firstColumn"].toInt() - 1,
                                      area["lastColumn"].toInt() - area["firstColumn"].toInt() + 1) +
                   QLatin1Char('\n');
    return picture;
}
} // namespace

class GenerateBuildTest : public ToolTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(GenerateBuildTest, PrintsTheGridAndWritesAFileThatBuildsTheSame) {
    const BuildCase& c = GetParam();
    WriteFile("words.txt", c.words);
    const ToolRun run = Run({"generate", "words.txt", "-o", "out.qg3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // When every word fits, stdout holds the picture and nothing else, so the comparison is exact.
    EXPECT_EQ(run.Out(), c.picture);

    const ToolRun info = Run({"info", "out.qg3"});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject j = JsonOf(info);
    EXPECT_EQ(j["type"].toString(), "generator");
    // The data file stores words and descriptions but no positions, so info has to build the
    // puzzle again. Equal placements therefore show that the stored word order leads to the same
    // grid.
    ExpectPlacements(j["across"], c.across);
    ExpectPlacements(j["down"], c.down);
    EXPECT_TRUE(j["unplaced"].toArray().isEmpty());
    const QStringList grid = StringsOf(j["grid"]);
    // info gives the full 30 by 30 grid, where generate prints just the used part. The size is
    // asserted before InfoPicture cuts into the rows.
    ASSERT_EQ(grid.size(), 30);
    for (const QString& row : grid)
        EXPECT_EQ(row.size(), 30);
    // The used area of the full grid is what generate printed.
    EXPECT_EQ(InfoPicture(j), c.picture);
}

// The first word lies across row 15 and starts at column (30 - length) / 2, rounded down: 13 for
// CAT, 12 for HELLO and PUZZLE, 10 for CROSSWORD. In RetryPlacesMaze, MAZE shares no letter with
// CROSSWORD and can join only after ZEBRA has brought in a Z. The cases also cover lower-case
// input and CRLF line ends. GoogleTest makes test names from the case names, so these must be
// unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Tool, GenerateBuildTest,
    ::testing::Values(BuildCase{"Cat", "CAT\n", "CAT\n", {{13, 15, 1, 1}}, {}},
                      BuildCase{"OneLetterWord", "CAT\nA\n", "CAT\n", {{13, 15, 1, 1}}, {{14, 15, 2, 2}}},
                      BuildCase{"HelloWorld",
                                "hello\nworld\n",
                                "..W..\n..O..\n..R..\nHELLO\n..D..\n",
                                {{12, 15, 1, 1}},
                                {{14, 12, 2, 2}}},
                      BuildCase{"PuzzlePenZooExtra",
                                "PUZZLE\nPEN\nZOO\nEXTRA\n",
                                "PUZZLE\nE.O..X\nN.O..T\n.....R\n.....A\n",
                                {{12, 15, 1, 1}},
                                {{12, 15, 2, 1}, {14, 15, 3, 4}, {17, 15, 4, 6}}},
                      BuildCase{"RetryPlacesMaze",
                                "CROSSWORD\r\nMAZE\r\nZEBRA\r\n",
                                "MAZE......\n..E.......\n..B.......\n.CROSSWORD\n..A.......\n",
                                {{9, 12, 2, 1}, {10, 15, 1, 3}},
                                {{11, 12, 3, 2}}}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

TEST_F(ToolTest, WordsThatDoNotFitAreKeptOrDropped) {
    // A tab separates a word from its description. FIX has no letter in common with the other
    // three words, so it has nothing to cross, while ZEBRA comes without a description to show
    // that an empty one is stored.
    WriteFile("words.txt", "CROSSWORD\tA puzzle\nMAZE\tA labyrinth\nFIX\tMend\nZEBRA\n");
    const ToolRun kept = Run({"generate", "words.txt", "-o", "kept.qg3"});
    // Status 3 is a partial success: the file is still written, with the unplaced word in it, as
    // the info call below shows.
    EXPECT_EQ(kept.exitCode, 3);
    EXPECT_TRUE(kept.Out().endsWith("Did not fit: FIX\n")) << kept.out.toStdString();
    EXPECT_TRUE(OneLine(kept));
    EXPECT_TRUE(kept.Err().contains("did not fit")) << kept.err.toStdString();
    QJsonObject j = JsonOf(Run({"info", "kept.qg3"}));
    EXPECT_EQ(StringsOf(j["words"]), QStringList({"CROSSWORD", "MAZE", "FIX", "ZEBRA"}));
    EXPECT_EQ(StringsOf(j["descriptions"]), QStringList({"A puzzle", "A labyrinth", "Mend", ""}));
    ASSERT_EQ(j["unplaced"].toArray().size(), 1);
    // The index counts from 1 in the stored list, so 3 means FIX.
    EXPECT_EQ(j["unplaced"].toArray().at(0).toInt(), 3);

    const ToolRun dropped = Run({"generate", "words.txt", "-o", "dropped.qg3", "--drop-unplaced"});
    // With --drop-unplaced the same list ends in status 0. The word left out is named on stdout
    // under another label.
    EXPECT_EQ(dropped.exitCode, 0);
    EXPECT_TRUE(dropped.Out().endsWith("Dropped: FIX\n")) << dropped.out.toStdString();
    j = JsonOf(Run({"info", "dropped.qg3"}));
    EXPECT_EQ(StringsOf(j["words"]), QStringList({"CROSSWORD", "MAZE", "ZEBRA"}));
    // The description of FIX must go together with the word. If it stayed, the two lists would no
    // longer line up and ZEBRA would be shown with "Mend".
    EXPECT_EQ(StringsOf(j["descriptions"]), QStringList({"A puzzle", "A labyrinth", ""}));
    EXPECT_TRUE(j["unplaced"].toArray().isEmpty());
    // ZEBRA was word 4 in the typed list and is word 3 once FIX is gone, so the index refers to
    // the file as written.
    ExpectPlacements(j["down"], {{11, 12, 3, 2}});
}

TEST_F(ToolTest, GeneratorFileIsQuillgrovesDataFile) {
    // The blank line is skipped, the blanks around dog are trimmed and both words are stored in
    // capitals. CAT and DOG share no letter, so DOG stays unplaced and the expected status is 3.
    WriteFile("words.txt", "cat\n\n  dog  \n");
    ASSERT_EQ(Run({"generate", "words.txt", "-o", "pets.qg3", "--title", "Pets, \"mostly\""}).exitCode, 3);
    // The lines are header, title, title font, word count between blanks, the words, then one
    // description per word. The two empty lines at the end are the descriptions of CAT and DOG, so
    // they belong to the format. Quotes and commas in the title are stored as they are.
    EXPECT_EQ(ReadFile("pets.qg3"),
              "Quillgrove 3.x data file\r\nPets, \"mostly\"\r\nTimes New Roman\r\n 2 \r\nCAT\r\n"
              "DOG\r\n\r\n\r\n");
    const QJsonObject j = JsonOf(Run({"info", "pets.qg3"}));
    EXPECT_EQ(j["title"].toString(), "Pets, \"mostly\"");
    EXPECT_EQ(j["titleFont"].toString(), "Times New Roman");
}

namespace {
struct ListRefusal {
    const char* name;
    QByteArray words;
    const char* says;
};

void PrintTo(const ListRefusal& c, std::ostream* os) {
    *os << c.name;
}

// One word more than the list may hold. The last letter wraps after Z, so words 27 to 31 repeat
// WORDA to WORDE; the refusal expected for this list is about the count, not about the repeats.
QByteArray ThirtyOneWords() {
    QByteArray b;
    for (int i = 0; i < 31; ++i)
        b += QByteArray("WORD") + char('A' + i % 26) + '\n';
    return b;
}
} // namespace

class GenerateRefusalTest : public ToolTest, public ::testing::WithParamInterface<ListRefusal> {};

TEST_P(GenerateRefusalTest, ExitsTwoAndWritesNothing) {
    const ListRefusal& c = GetParam();
    WriteFile("words.txt", c.words);
    const ToolRun run = Run({"generate", "words.txt", "-o", "out.qg3"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_FALSE(Exists("out.qg3"));
}

// A fault in a certain line is reported with the file name and line number, while a list without
// words has no line to point at. FirstWordTooLong gets past the reading and fails in the builder:
// 29 letters are refused although the grid has 30 columns.
INSTANTIATE_TEST_SUITE_P(
    Tool, GenerateRefusalTest,
    ::testing::Values(
        ListRefusal{"Digit", "CAT\nc4t\n", "words.txt:2: \"c4t\": a word holds only the letters A to Z"},
        ListRefusal{"InnerBlank", "ICE CREAM\n", "words.txt:1:"},
        ListRefusal{"ThirtyOne", ThirtyOneWords(), "words.txt:31: the word list holds at most 30 words"},
        ListRefusal{"Empty", "\n\n", "words.txt: no words"},
        ListRefusal{"DescriptionAlone", "CAT\n\tA clue\n", "words.txt:2: a description without a word"},
        ListRefusal{"FirstWordTooLong", QByteArray(29, 'A') + "\nCAT\n",
                    "Unspecified error occured during puzzle building.  Perhaps close unnecessary programs "
                    "and retry."}),
    [](const ::testing::TestParamInfo<ListRefusal>& info) { return std::string(info.param.name); });

TEST_F(ToolTest, GenerateMissingWordList) {
    const ToolRun run = Run({"generate", "absent.txt", "-o", "out.qg3"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.Err().contains("absent.txt: no such file")) << run.err.toStdString();
}

// --arrange: the 30 hard words, of which the typed order fits 8, all fit; the file stores them
// (with their descriptions) in the arranged order and info builds the grid that was printed.
TEST_F(ToolTest, ArrangeFitsEveryHardWordAndTheFileOpensAsPrinted) {
    const QStringList hard =
        QStringLiteral("QUILL GROVE PUZZLE RHYTHM JAZZ LYNX SPHINX QUARTZ WALTZ FJORD GLYPH "
                       "CRYPT NYMPH KIWI ONYX VEX JINX BUZZ FUZZ HYMN GYM MYTH WRY SHY "
                       "PYGMY ZIG ZAG QUIZ OXBOW FEZ")
            .split(QLatin1Char(' '));
    QByteArray list;
    // Each clue repeats its word, so the check at the end can tell whether a description moved
    // along with its word when the list was reordered.
    for (const QString& w : hard)
        list += w.toLatin1() + "\tclue of " + w.toLatin1() + "\n";
    WriteFile("hard.txt", list);
    // The control run: in the typed order some words are left over. Without it the success of
    // --arrange below would prove little.
    EXPECT_EQ(Run({"generate", "hard.txt", "-o", "typed.qg3"}).exitCode, 3);

    const ToolRun run = Run({"generate", "hard.txt", "-o", "arranged.qg3", "--arrange", "--budget", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList out = run.Out().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(out.last().startsWith("Arranged: 30 of 30 words fit, ")) << out.last().toStdString();
    // Puts the picture back together without the summary line. SkipEmptyParts dropped the piece
    // after the final newline, so one is added again to match the form InfoPicture returns.
    const QString printed = out.mid(0, out.size() - 1).join(QLatin1Char('\n')) + QLatin1Char('\n');

    const QJsonObject j = JsonOf(Run({"info", "arranged.qg3"}));
    EXPECT_TRUE(j["unplaced"].toArray().isEmpty());
    EXPECT_EQ(InfoPicture(j), printed);
    const QStringList words = StringsOf(j["words"]);
    const QStringList descriptions = StringsOf(j["descriptions"]);
    ASSERT_EQ(words.size(), 30);
    // The typed order does not fit, so a file that stored it would open with words unplaced. The
    // order in the file has to differ.
    EXPECT_NE(words, hard);
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(hard.contains(words[i]));
        EXPECT_EQ(descriptions[i], "clue of " + words[i]);
    }
}

TEST_F(ToolTest, ArrangeKeepsTheExitStatusesAndTheBudgetBelongsToIt) {
    WriteFile("words.txt", "CROSSWORD\nMAZE\nFIX\nZEBRA\n");
    const ToolRun partly = Run({"generate", "words.txt", "-o", "out.qg3", "--arrange"});
    // FIX shares no letter with the other words, so no order can place it. Arranging must still
    // report it and end in status 3.
    EXPECT_EQ(partly.exitCode, 3);
    EXPECT_TRUE(partly.Out().contains("Did not fit: FIX\nArranged: 3 of 4 words fit, "))
        << partly.out.toStdString();

    // A first word too long for the grid fails the typed order only.
    WriteFile("long.txt", QByteArray(29, 'A') + "\nCAT\nTEA\n");
    EXPECT_EQ(Run({"generate", "long.txt", "-o", "long.qg3"}).exitCode, 2);
    // Another order can start with a word that fits, so the build succeeds and the file is written
    // with something left over. That turns the failure of the typed order, status 2, into status
    // 3.
    EXPECT_EQ(Run({"generate", "long.txt", "-o", "long.qg3", "--arrange"}).exitCode, 3);

    const ToolRun alone = Run({"generate", "words.txt", "-o", "out2.qg3", "--budget", "100"});
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_TRUE(alone.Err().contains("--budget is the time budget of --arrange")) << alone.err.toStdString();
    // A budget that is not a number counts as a usage error, status 1, like a budget without
    // --arrange. Both runs name out2.qg3, so one check at the end covers them.
    EXPECT_EQ(Run({"generate", "words.txt", "-o", "out2.qg3", "--arrange", "--budget", "soon"}).exitCode, 1);
    EXPECT_FALSE(Exists("out2.qg3"));
}

// Without MARKET the retry passes of the remaining list take another course: the file lists the
// words so that info builds the grid that was printed.
TEST_F(ToolTest, DroppedWordsLeaveAFileThatOpensAsPrinted) {
    WriteFile("words.txt", "LION\nCRYPT\nMARKET\nQUEST\nTIGER\nCELLAR\nSPHINX\n");
    const ToolRun run = Run({"generate", "words.txt", "-o", "out.qg3", "--drop-unplaced"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // An assertion, not an expectation, because the next line cuts off exactly this text by its
    // length. With another ending the picture would be cut in the wrong place.
    ASSERT_TRUE(run.Out().endsWith("Dropped: MARKET\n")) << run.out.toStdString();
    const QString printed = run.Out().chopped(int(qstrlen("Dropped: MARKET\n")));
    const QJsonObject j = JsonOf(Run({"info", "out.qg3"}));
    EXPECT_EQ(InfoPicture(j), printed);
    EXPECT_EQ(StringsOf(j["words"]).size(), 6);
}
