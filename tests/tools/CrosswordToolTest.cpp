// puzzletool crossword: boxes checked as the layout dialogs check them, numbered as the editor does.
#include "ToolProcess.h"

#include "crossword/CXWordDoc.h"
#include "framework/CompoundFile.h"
#include "puzzle/OleFileReader.h"

#include <QJsonArray>
#include <QJsonObject>

// With no --box the tool still writes a complete document: ten by ten squares, and a clue list
// that keeps both headings and the blank line between them even with no clues to put under them.
TEST_F(ToolTest, NewCrosswordHasTheThreeClueLines) {
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd"}).exitCode, 0);
    const QJsonObject j = JsonOf(Run({"info", "a.xwd"}));
    EXPECT_EQ(j["type"].toString(), "crossword");
    EXPECT_EQ(j["width"].toInt(), 10);
    EXPECT_EQ(j["height"].toInt(), 10);
    EXPECT_TRUE(j["boxes"].toArray().isEmpty());
    EXPECT_EQ(StringsOf(j["clueLines"]), QStringList({"Across", "", "Down"}));
    // One string for each row, one character for each square: "." is a square no box covers, "#" a
    // covered one and "!" a clash. The grid below has the same shape but holds letters, with a
    // space where there is none.
    EXPECT_EQ(StringsOf(j["states"]), QStringList(10, QStringLiteral("..........")));
    EXPECT_EQ(StringsOf(j["grid"]), QStringList(10, QString(10, QLatin1Char(' '))));
    EXPECT_EQ(j["page"].toObject()["fillBackground"].toInt(), 1);
    EXPECT_EQ(j["page"].toObject()["fonts"].toObject()["number"].toObject()["height"].toInt(), -5);
}

TEST_F(ToolTest, BoxesAreNumberedInReadingOrder) {
    // Columns and rows from 1: (6,1) across, (1,2) across, (4,1) down are numbered 2, 3 and 1.
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--box", "6,1,3,across,Sixth", "--box",
                   "1,2,3,across,Second row", "--box", "4,1,3,down,Fourth\\, downwards"})
                  .exitCode,
              0);
    const QJsonObject j = JsonOf(Run({"info", "a.xwd"}));
    const QJsonArray boxes = j["boxes"].toArray();
    ASSERT_EQ(boxes.size(), 3);
    // The three arrays follow the order of the --box options, because the file keeps the boxes as
    // given and does not sort them by number. Positions are reported from 0, so the box given as
    // 6,1 has x 5 and y 0.
    const int numbers[] = {2, 3, 1};
    const int xs[] = {5, 0, 3};
    const int ys[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QJsonObject b = boxes.at(i).toObject();
        EXPECT_EQ(b["number"].toInt(), numbers[i]);
        EXPECT_EQ(b["x"].toInt(), xs[i]);
        EXPECT_EQ(b["y"].toInt(), ys[i]);
        EXPECT_EQ(b["length"].toInt(), 3);
    }
    EXPECT_TRUE(boxes.at(0).toObject()["across"].toBool());
    EXPECT_FALSE(boxes.at(2).toObject()["across"].toBool());
    // Clues are listed by number within their direction, each with its length in brackets. The
    // backslash before the comma keeps it in the clue text; a bare comma would start the next
    // field.
    EXPECT_EQ(StringsOf(j["clueLines"]), QStringList({"Across", "2. Sixth (3)", "3. Second row (3)", "",
                                                      "Down", "1. Fourth, downwards (3)"}));
    // The down box covers column 3 and the first across box columns 5 to 7. On the next row the
    // second across box covers columns 0 to 2 and the down box reaches its second square at column
    // 3, giving four in a row.
    EXPECT_EQ(StringsOf(j["states"]).at(0), "...#.###..");
    EXPECT_EQ(StringsOf(j["states"]).at(1), "####......");
}

TEST_F(ToolTest, CrossingAnswersAgreeOrClash) {
    // Both down answers start on the C of CAT. CUP brings the same letter, so the square is merely
    // covered; DOG brings a D, so it clashes.
    struct Case {
        const char* down;
        const char* state;
    } cases[] = {{"CUP", "#"}, {"DOG", "!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down);
        ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--box", "1,1,3,across,Pet,CAT", "--box",
                       QStringLiteral("1,1,3,down,Word,%1").arg(QLatin1String(c.down))})
                      .exitCode,
                  0);
        const QJsonObject j = JsonOf(Run({"info", "a.xwd"}));
        EXPECT_EQ(StringsOf(j["states"]).at(0).left(1), c.state);
        // The box with the lower index wrote its letter first.
        EXPECT_EQ(StringsOf(j["grid"]).at(0).left(3), "CAT");
        // An across and a down box starting on one square share its number, so the second box is
        // also 1.
        EXPECT_EQ(j["boxes"].toArray().at(1).toObject()["number"].toInt(), 1);
    }
}

// One number can stand for one across and one down box only, so a second across box on the same
// square takes the next number. Neither box has an answer here: sharing squares in the same
// direction is a clash even without letters.
TEST_F(ToolTest, TwoAcrossBoxesOnOneSquareClash) {
    ASSERT_EQ(
        Run({"crossword", "-o", "a.xwd", "--box", "2,2,3,across,One", "--box", "2,2,4,across,Two"}).exitCode,
        0);
    const QJsonObject j = JsonOf(Run({"info", "a.xwd"}));
    EXPECT_EQ(j["boxes"].toArray().at(0).toObject()["number"].toInt(), 1);
    EXPECT_EQ(j["boxes"].toArray().at(1).toObject()["number"].toInt(), 2);
    // The boxes cover columns 1 to 3 and 1 to 4 of this row. The first three squares are covered
    // twice and clash; column 4 belongs to the longer box alone.
    EXPECT_EQ(StringsOf(j["states"]).at(1), ".!!!#.....");
    EXPECT_EQ(StringsOf(j["clueLines"]), QStringList({"Across", "1. One (3)", "2. Two (4)", "", "Down"}));
}

TEST_F(ToolTest, CrosswordFileReadsBackInTheEditor) {
    // A box with too many fields ends with exit code 1, while a box whose values are refused ends
    // with 2, as in the refusal cases further down.
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--size", "15x12", "--title", "Garden", "--box",
                   "6,1,10,across,Pollinator,BUMBLEBEES", "--box", "15,1,12,down,Long clue, with,"})
                  .exitCode,
              1); // the second box has seven fields
    // Both boxes end exactly on the edge, which is allowed: 6 + 10 - 1 is column 15, and 1 + 12 -
    // 1 is row 12.
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--size", "15x12", "--title", "Garden", "--box",
                   "6,1,10,across,Pollinator,BUMBLEBEES", "--box", "15,1,12,down,Long clue\\, with comma"})
                  .exitCode,
              0);
    // The file is opened through the editor's own document class, so this checks the stored fields
    // themselves and not what the info command makes of them.
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("a.xwd")));
    const CXWordGrid& g = doc.Grid();
    EXPECT_EQ(g.XSize, 15);
    EXPECT_EQ(g.YSize, 12);
    EXPECT_EQ(doc.Page().Title, "Garden");
    // The lines below index both items, so a wrong count has to end the test here.
    ASSERT_EQ(g.NoClues, 2);
    EXPECT_EQ(g.Items[0].XPos, 5);
    EXPECT_EQ(g.Items[0].Answer, "BUMBLEBEES");
    EXPECT_EQ(g.Items[1].XPos, 14);
    EXPECT_EQ(g.Items[1].YPos, 0);
    EXPECT_EQ(g.Items[1].Length, 12);
    EXPECT_EQ(g.Items[1].Across, 0);
    EXPECT_EQ(g.Items[1].Clue, "Long clue, with comma");
    // Letters is indexed by column, then row. The tenth letter of BUMBLEBEES falls on column 5 + 9
    // = 14, where the down box also starts; that box has no answer, so the S stands.
    EXPECT_EQ(g.Letters[14][0], 'S');
}

// The text options take typographic quotes, dashes and spaces in their plain forms, as the
// editor's fields do, and name a character they cannot store.
TEST_F(ToolTest, TextOptionsTakeThePlainFormsOfTypographicText) {
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--title", QString::fromUtf16(u"Year 5\u2019s \u2013 Animals"),
                   "--box",
                   QString::fromUtf16(
                       u"1,1,7,across,\u201Cbird\u201D\u2009\u2014 caf\u00E9\u2026,\u2018ROBIN\u2019")})
                  .exitCode,
              0);
    CXWordDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Path("a.xwd")));
    EXPECT_EQ(doc.Page().Title, "Year 5's - Animals");
    // The thin space becomes a plain one, the long dash a hyphen and the ellipsis three full
    // stops. The accented letter can be stored, so it stays, as the single byte E9.
    EXPECT_EQ(doc.Grid().Items[0].Clue, "\"bird\" - caf\xE9...");
    // The quotes count as characters of the answer: 1 + 5 + 1 makes the 7 the box asks for.
    EXPECT_EQ(doc.Grid().Items[0].Answer, "'ROBIN'");

    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", QString::fromUtf16(u"it\u2019s")}).exitCode, 0);
    EXPECT_EQ(JsonOf(Run({"info", "a.pzl"}))["words"].toArray().first().toObject()["text"].toString(),
              "it's");

    const ToolRun refused = Run({"crossword", "-o", "b.xwd", "--box",
                                 QString::fromUtf16(u"1,1,5,across,\u0427\u0451\u0440\u043D\u0430\u044F")});
    EXPECT_EQ(refused.exitCode, 2);
    // The message names the first character that cannot be stored, with its code point.
    EXPECT_TRUE(refused.Err().contains(
        QString::fromUtf16(u"the character \u0427 (U+0427) cannot be stored in the file")))
        << refused.err.toStdString();
    EXPECT_FALSE(Exists("b.xwd"));

    // A generator puzzle's texts, exported as an editor crossword, the same way.
    WriteFile("birds.txt", QString::fromUtf16(u"robin\tA bird\u2019s \u201Cred\u201D breast\u2026\n"
                                              u"wren\tTiny \u2013 brown\n")
                               .toUtf8());
    ASSERT_EQ(
        Run({"generate", "birds.txt", "-o", "birds.qg3", "--title", QString::fromUtf16(u"Year 5\u2019s")})
            .exitCode,
        0);
    ASSERT_EQ(Run({"export", "birds.qg3", "-o", "birds.xwd"}).exitCode, 0);
    CXWordDoc birds;
    ASSERT_TRUE(birds.OnOpenDocument(Path("birds.xwd")));
    EXPECT_EQ(birds.Page().Title, "Year 5's");
    QByteArrayList clues;
    for (int i = 0; i < birds.Grid().NoClues; ++i)
        clues << birds.Grid().Items[size_t(i)].Clue;
    // The order of the items depends on where the generator placed the words, so the clues are
    // sorted before they are compared.
    std::sort(clues.begin(), clues.end());
    EXPECT_EQ(clues, (QByteArrayList{"A bird's \"red\" breast...", "Tiny - brown"}));

    WriteFile("cyrillic.txt",
              QString::fromUtf16(u"robin\t\u0427\u0451\u0440\u043D\u0430\u044F\nwren\tTiny\n").toUtf8());
    // The generator's own file takes the Cyrillic description; only the export to a crossword
    // refuses it.
    ASSERT_EQ(Run({"generate", "cyrillic.txt", "-o", "cyrillic.qg3"}).exitCode, 0);
    const ToolRun cyrillic = Run({"export", "cyrillic.qg3", "-o", "cyrillic.xwd"});
    EXPECT_EQ(cyrillic.exitCode, 2);
    EXPECT_TRUE(cyrillic.Err().contains("U+0427")) << cyrillic.err.toStdString();
    EXPECT_FALSE(Exists("cyrillic.xwd"));
}

namespace {
// One refused command line: args follow the common start of the command, and says is a part of the
// expected error text. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BoxRefusal {
    const char* name;
    QStringList args;
    const char* says;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// BoxRefusal. Without it a failing case would be printed as raw bytes.
void PrintTo(const BoxRefusal& c, std::ostream* os) {
    *os << c.name;
}

QStringList BoxArgs(int n) {
    QStringList args;
    for (int i = 0; i < n; ++i)
        args << "--box"
             << "1,1,2,across";
    return args;
}
} // namespace

class CrosswordRefusalTest : public ToolTest, public ::testing::WithParamInterface<BoxRefusal> {};

// Each case must fail with one line of error text and leave no output file behind.
TEST_P(CrosswordRefusalTest, ExitsTwoWithTheDialogsMessage) {
    const BoxRefusal& c = GetParam();
    QStringList args = {"crossword", "-o", "out.xwd"};
    args += c.args;
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
    EXPECT_FALSE(Exists("out.xwd"));
}

// On the default ten by ten grid, 7 + 5 - 1 and 8 + 4 - 1 both give 11, one past the edge. RowZero
// also has a length below 2, yet the position message is expected, so the position is checked
// before the length. The function at the end names the cases; without it they would be numbered.
INSTANTIATE_TEST_SUITE_P(
    Tool, CrosswordRefusalTest,
    ::testing::Values(
        BoxRefusal{"Beyond",
                   {"--box", "7,1,5,across"},
                   "--box 7,1,5,across: This clue would extend beyond the crossword boundaries"},
        BoxRefusal{
            "BeyondDown", {"--box", "1,8,4,down"}, "This clue would extend beyond the crossword boundaries"},
        BoxRefusal{"RowZero",
                   {"--box", "1,0,1,across"},
                   "The row and column must be within the crossword boundaries"},
        BoxRefusal{"ColumnOutside",
                   {"--size", "12x12", "--box", "13,1,2,down"},
                   "The row and column must be within the crossword boundaries"},
        BoxRefusal{"TooShort", {"--box", "1,1,1,across"}, "The clue length must be at least 2 letters"},
        BoxRefusal{
            "AnswerLength", {"--box", "1,1,5,across,Clue,ABCD"}, "This clue needs an answer with 5 letters"},
        BoxRefusal{
            "LineBreakInClue", {"--box", "1,1,2,across,Two\nlines"}, "holds a control character (U+000a)"},
        BoxRefusal{"NotAnInteger", {"--box", "one,1,5,across"}, "Please enter an integer."},
        BoxRefusal{"Full", BoxArgs(101), "The crossword is full, you cannot add more clues"},
        BoxRefusal{"SizeRange", {"--size", "10x0"}, "Please enter an integer between 1 and 30."}),
    [](const ::testing::TestParamInfo<BoxRefusal>& info) { return std::string(info.param.name); });

TEST_F(ToolTest, AHundredBoxesFit) {
    // Boxes may overlap (their squares then clash); only the hundred-and-first is refused.
    QStringList args = {"crossword", "-o", "a.xwd"};
    // Columns run from 1 to 9, so a box of two squares ends at column 10 at the latest. Rows wrap
    // after ten: box 90 falls on 1,1 again, exactly over box 0, and box 99 on 1,2, over box 9.
    for (int i = 0; i < 100; ++i)
        args << "--box" << QStringLiteral("%1,%2,2,across").arg(i % 9 + 1).arg(i / 9 % 10 + 1);
    const ToolRun run = Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(JsonOf(Run({"info", "a.xwd"}))["boxes"].toArray().size(), 100);
}

TEST_F(ToolTest, FilesOpenInAnIndependentReader) {
    ASSERT_EQ(Run({"crossword", "-o", "a.xwd", "--box", "1,1,3,across,Pet,CAT"}).exitCode, 0);
    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", "cat", "dog"}).exitCode, 0);
    for (const char* name : {"a.xwd", "a.pzl"}) {
        SCOPED_TRACE(name);
        QString whyNot;
        const std::optional<QByteArray> stream = ReadStreamWithOlefile(Path(name), "Contents", &whyNot);
        // The stream is read through the optional on the next line, so a failed read must stop the
        // test here, giving the reader's reason.
        ASSERT_TRUE(stream) << whyNot.toStdString();
        // The outside reader and the program's own must get the same bytes from the file.
        EXPECT_EQ(*stream, CompoundFile::ReadContents(Path(name)).contents);
    }
}
