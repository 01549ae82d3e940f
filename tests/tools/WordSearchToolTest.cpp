// puzzletool wordsearch: the document the editor makes, written whole, refused with its messages.
#include "ToolProcess.h"

#include "framework/CommandIds.h"
#include "framework/CompoundFile.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
// The "Contents" stream of a file the tool wrote.
QByteArray ContentsOf(const QString& path) {
    const CompoundFile::ReadResult r = CompoundFile::ReadContents(path);
    EXPECT_EQ(r.status, CompoundFile::ReadStatus::Ok) << path.toStdString();
    EXPECT_TRUE(r.compound);
    return r.contents;
}

// Every listed word lies in the grid where its placement says, in capitals.
void ExpectWordsInGrid(const QJsonObject& info) {
    // Rows are indexed by y and the characters within a row by x.
    const QStringList grid = StringsOf(info["grid"]);
    for (const QJsonValue& v : info["words"].toArray()) {
        const QJsonObject w = v.toObject();
        const QString text = w["text"].toString();
        SCOPED_TRACE(text.toStdString());
        // The fatal checks leave this helper at the first bad word, so later words go unchecked,
        // but the calling test runs on.
        ASSERT_EQ(w["length"].toInt(), text.size());
        for (int i = 0; i < text.size(); ++i) {
            // Letter i lies i steps from the start: with x = 5 and dx = -1, the letter at i = 2 is
            // in column 3.
            const int x = w["x"].toInt() + i * w["dx"].toInt();
            const int y = w["y"].toInt() + i * w["dy"].toInt();
            // The test of y comes before grid.at(y), which must not be called with a row outside
            // the list.
            ASSERT_TRUE(y >= 0 && y < grid.size() && x >= 0 && x < grid.at(y).size());
            // The word keeps the case it was typed in while the grid holds capitals, so only the
            // word's letter is converted.
            EXPECT_EQ(grid.at(y).at(x), text.at(i).toUpper());
        }
    }
}
} // namespace

TEST_F(ToolTest, NewWordSearchIsTheEditorsNewDocument) {
    ASSERT_EQ(Run({"wordsearch", "-o", "new.pzl"}).exitCode, 0);
    const ToolRun info = Run({"info", "new.pzl"});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QJsonObject j = JsonOf(info);
    EXPECT_EQ(j["type"].toString(), "wordsearch");
    EXPECT_EQ(j["width"].toInt(), 10);
    EXPECT_EQ(j["height"].toInt(), 10);
    const QStringList grid = StringsOf(j["grid"]);
    ASSERT_EQ(grid.size(), 10);
    // Exact letters can be expected only because a new document's filling is the same on every
    // run; a change to how the letters are generated shows up here.
    EXPECT_EQ(ColumnOf(grid, 0), "AGQBHJGZIY");
    EXPECT_EQ(ColumnOf(grid, 1), "EWAAQMHUCL");
    EXPECT_EQ(StringsOf(j["shape"]), QStringList(10, QStringLiteral("1111111111")));
    EXPECT_TRUE(j["words"].toArray().isEmpty());
    const QJsonObject levels = j["levels"].toObject();
    EXPECT_EQ(levels["down"].toInt(), 1);
    EXPECT_EQ(levels["diag"].toInt(), 1);
    EXPECT_EQ(levels["reverse"].toInt(), 1);
    EXPECT_EQ(j["page"].toObject()["title"].toString(), "");
    // The default document's stream is 1260 bytes.
    EXPECT_EQ(ContentsOf(Path("new.pzl")).size(), 1260);
}

TEST_F(ToolTest, WordSearchMatchesTheSameStepsInTheEditor) {
    // The words are given out of order on purpose: the result must equal a document whose list is
    // already sorted.
    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", "--size", "12x9", "--diag", "many", "--title", "Pets",
                   "--redo", "2", "rabbit", "Cat", "dog", "hamster"})
                  .exitCode,
              0);
    // File New, the properties sheet, the word list dialog and two Redo, done here directly.
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    // Starts from the new document's own values, so what the command line does not mention stays
    // at its default on both sides.
    CPageDocument::SheetValues v = doc.GetSheetValues();
    v.width = 12;
    v.height = 9;
    // The counterpart of "--diag many" in the command above.
    v.DiagWords = 2;
    v.page.Title = "Pets";
    doc.ApplySheetValues(v);
    // Stands in for the dialog while the WordList command runs, handing over the four words in the
    // order that sorting without regard to case gives.
    SetWordListRunner([](CPuzzleDoc& d, uint16_t& count) {
        d.SetWords({"Cat", "dog", "hamster", "rabbit"});
        count = 4;
        return true;
    });
    ASSERT_TRUE(doc.OnCommand(Cmd::WordList));
    SetWordListRunner({});
    doc.OnCommand(Cmd::Redo);
    doc.OnCommand(Cmd::Redo);
    // Compares the stream's bytes, not the whole file, because WriteContents gives only the
    // contents without the compound file around them.
    EXPECT_EQ(ContentsOf(Path("a.pzl")), doc.WriteContents());

    // The same command again gives the same file; one Redo more gives another layout.
    ASSERT_EQ(Run({"wordsearch", "-o", "b.pzl", "--size", "12x9", "--diag", "many", "--title", "Pets",
                   "--redo", "2", "rabbit", "Cat", "dog", "hamster"})
                  .exitCode,
              0);
    // Here the whole files are compared, so the compound file's wrapping must be repeatable too,
    // not just the puzzle.
    EXPECT_EQ(ReadFile("a.pzl"), ReadFile("b.pzl"));
    ASSERT_EQ(Run({"wordsearch", "-o", "c.pzl", "--size", "12x9", "--diag", "many", "--title", "Pets",
                   "--redo", "3", "rabbit", "Cat", "dog", "hamster"})
                  .exitCode,
              0);
    EXPECT_NE(ContentsOf(Path("a.pzl")), ContentsOf(Path("c.pzl")));
}

TEST_F(ToolTest, WordsAreTakenAsTheWordListDialogTakesThem) {
    // "APPLE" repeats "Apple" in another case. The duplicate is dropped with one line on standard
    // error, yet the run succeeds, unlike the refusals below that exit with 2.
    const ToolRun run = Run({"wordsearch", "-o", "a.pzl", "zebra", "Apple", "mango", "APPLE", "kiwi"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains("word \"APPLE\": That string is already used in the puzzle"))
        << run.err.toStdString();
    const QJsonObject j = JsonOf(Run({"info", "a.pzl"}));
    QStringList texts;
    for (const QJsonValue& w : j["words"].toArray())
        texts.append(w.toObject()["text"].toString());
    // Sorted ignoring case, kept as typed.
    EXPECT_EQ(texts, QStringList({"Apple", "kiwi", "mango", "zebra"}));
    ExpectWordsInGrid(j);
}

TEST_F(ToolTest, LevelsNoneGiveOnlyLeftToRightWords) {
    ASSERT_EQ(Run({"wordsearch", "-o", "a.pzl", "--size", "15x15", "--down", "none", "--diag", "none",
                   "--reverse", "none", "alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"})
                  .exitCode,
              0);
    const QJsonObject j = JsonOf(Run({"info", "a.pzl"}));
    EXPECT_EQ(j["levels"].toObject()["diag"].toInt(), 0);
    ASSERT_EQ(j["words"].toArray().size(), 7);
    for (const QJsonValue& w : j["words"].toArray()) {
        // A step of (1, 0) is left to right; a reversed word would have dx = -1, and a downward or
        // diagonal one a dy other than 0.
        EXPECT_EQ(w.toObject()["dx"].toInt(), 1);
        EXPECT_EQ(w.toObject()["dy"].toInt(), 0);
    }
    ExpectWordsInGrid(j);
}

namespace {
// One refused command: args follow the common "wordsearch -o out.pzl", and says is a part of the
// expected message, not all of it.
struct Refusal {
    const char* name;
    QStringList args;
    const char* says;
};

// Google Test finds this overload through the argument's namespace and prints the case's name
// instead of the struct's raw bytes.
void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

// Gives w00, w01 and so on. The numbers keep the words distinct, so none is dropped as a duplicate
// and the count reaching the tool is n.
QStringList ManyWords(int n) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words.append(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    return words;
}
} // namespace

class WordSearchRefusalTest : public ToolTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WordSearchRefusalTest, ExitsTwoAndLeavesTheOldFile) {
    const Refusal& c = GetParam();
    // Puts a file in the way first, so a tool that opened or truncated its output before checking
    // the arguments would be caught by the last comparison.
    WriteFile("out.pzl", "old contents");
    QStringList args = {"wordsearch", "-o", "out.pzl"};
    args += c.args;
    const ToolRun run = Run(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains(QLatin1String(c.says))) << run.err.toStdString();
    EXPECT_EQ(ReadFile("out.pzl"), "old contents");
}

// Several cases sit just past a limit: size 31 against 30, 31 letters against 30, 40 words against
// 39 and a 33-character title against 32. "elephant" has 8 letters and would fit a row of 15, but
// is still refused because the other side is 5, even with down and diagonal words off. In
// CannotFit each word fits by itself, but four three-letter words running left to right need four
// rows and the grid has three. In Not8Bit the second word's character lies beyond U+00FF.
INSTANTIATE_TEST_SUITE_P(
    Tool, WordSearchRefusalTest,
    ::testing::Values(
        Refusal{"WordTooLong",
                {"--size", "15x5", "--down", "none", "--diag", "none", "elephant"},
                "The word [elephant] is too long to fit. Make the puzzle at least 8 in size"},
        Refusal{"CannotFit",
                {"--size", "3x3", "--down", "none", "--diag", "none", "--reverse", "none", "abc", "abd",
                 "abe", "abf"},
                "Failed to fit this puzzle into the grid Try Redo a few times, or make the puzzle larger"},
        Refusal{"SizeOutOfRange", {"--size", "31x5", "cat"}, "Please enter an integer between 1 and 30."},
        Refusal{"WordOver30", {QString(31, QLatin1Char('a'))}, "a word holds at most 30 characters"},
        Refusal{"FortyWords", ManyWords(40), "the word list holds at most 39 words"},
        Refusal{"EmptyWord", {"cat", ""}, "an empty word"},
        Refusal{"TitleOver32",
                {"--title", QString(33, QLatin1Char('T'))},
                "the title holds at most 32 characters"},
        Refusal{"Not8Bit", {"caf\u00e9", "\u732b"}, "cannot be stored in the file"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(ToolTest, ThirtyNineWordsFit) {
    QStringList args = {"wordsearch", "-o", "a.pzl", "--size", "30x30"};
    // The largest accepted count, one below the FortyWords refusal. The 30x30 grid has 900 cells
    // for 117 letters, so space is not what is tested.
    args += ManyWords(39);
    const ToolRun run = Run(args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject j = JsonOf(Run({"info", "a.pzl"}));
    EXPECT_EQ(j["words"].toArray().size(), 39);
    ExpectWordsInGrid(j);
}

TEST_F(ToolTest, WordSearchOutputIntoAMissingFolderIsRefused) {
    const ToolRun run = Run({"wordsearch", "-o", "no/such/folder/a.pzl", "cat"});
    // The folder is missing from the test's fresh directory, and the tool must report that rather
    // than create it. The message repeats the path as it was given.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(OneLine(run));
    EXPECT_TRUE(run.Err().contains("no/such/folder/a.pzl: cannot be written")) << run.err.toStdString();
}
