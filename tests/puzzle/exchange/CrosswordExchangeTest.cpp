// Crossword and word search documents written as ipuz and .puz files and crosswords read back:
// what the files say of the grid, and the documents the formats cannot hold.
#include "ExchangeTestSupport.h"
#include "exchange/ExchangeFiles.h"
#include "puzzle/ScriptedPrompter.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <set>

namespace {
using Format = ExchangeFiles::Format;

// An ExchangeError counts as true when something went wrong. Text that does not parse gives an
// empty object, so the callers' checks then fail on missing keys without crashing.
QJsonObject IpuzOf(const CPageDocument& doc) {
    QByteArray bytes;
    const ExchangeError e = ExchangeFiles::Export(doc, Format::Ipuz, bytes);
    EXPECT_FALSE(e) << e.text.toStdString();
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << bytes.toStdString();
    return json.object();
}

// Lets a test write a row with numbers, strings and nulls mixed, as the grid and the clue lists
// have them.
QJsonArray Row(std::initializer_list<QJsonValue> values) {
    return QJsonArray(values);
}
} // namespace

TEST(CrosswordExchangeTest, IpuzHoldsTheGridNumbersSolutionAndCluesRowByRow) {
    CXWordDoc doc;
    MakePets(doc);
    const QJsonObject j = IpuzOf(doc);
    EXPECT_EQ(j["version"].toString(), "http://ipuz.org/v2");
    EXPECT_EQ(j["kind"].toArray(), QJsonArray({"http://ipuz.org/crossword#1"}));
    EXPECT_EQ(j["title"].toString(), "Small Pets");
    EXPECT_EQ(j["dimensions"].toObject()["width"].toInt(), 5);
    EXPECT_EQ(j["dimensions"].toObject()["height"].toInt(), 4);
    // A QJsonValue made without a value is JSON's null, which stands here for a place where the
    // grid has no square at all.
    const QJsonValue null;
    const QJsonArray puzzle = j["puzzle"].toArray();
    ASSERT_EQ(puzzle.size(), 4);
    // A number starts an answer, 0 is a white square without a number and "#" is a block. Square 1
    // starts both CAT across and CUP down, 2 starts TOP down and 3 starts PAP across.
    EXPECT_EQ(puzzle[0].toArray(), Row({1, 0, 2, "#", "#"}));
    EXPECT_EQ(puzzle[1].toArray(), Row({0, "#", 0, "#", "#"}));
    EXPECT_EQ(puzzle[2].toArray(), Row({3, 0, 0, "#", "#"}));
    EXPECT_EQ(puzzle[3].toArray(), Row({"#", "#", "#", "#", null})); // cut out of the outline
    const QJsonArray solution = j["solution"].toArray();
    ASSERT_EQ(solution.size(), 4);
    // Read downwards, the first column gives CUP and the third TOP, so the crossing answers share
    // their letters.
    EXPECT_EQ(solution[0].toArray(), Row({"C", "A", "T", "#", "#"}));
    EXPECT_EQ(solution[1].toArray(), Row({"U", "#", "O", "#", "#"}));
    EXPECT_EQ(solution[2].toArray(), Row({"P", "A", "P", "#", "#"}));
    const QJsonObject clues = j["clues"].toObject();
    // The texts are in the format's HTML.
    EXPECT_EQ(clues["Across"].toArray(),
              QJsonArray({Row({1, "Feline pet"}), Row({3, "Baby food &amp; such"})}));
    // Quotation marks stay as they are, while the ampersand in the clue for 3 across is escaped.
    EXPECT_EQ(clues["Down"].toArray(),
              QJsonArray({Row({1, "Drinking vessel"}), Row({2, "Spinning \"toy\""})}));
}

TEST(CrosswordExchangeTest, SquaresWithoutAnswersHaveNoSolutionLetter) {
    CXWordDoc doc;
    // Each box gives its column, row, length, whether it runs across, clue and answer. The down
    // box has no answer, so only its first letter is known, from CAT. The square below it is
    // written as null, not as an empty string.
    MakeCrossword(doc, 3, 3, {{0, 0, 3, true, "Across", "CAT"}, {0, 0, 3, false, "Down", ""}});
    EXPECT_EQ(IpuzOf(doc)["solution"].toArray()[1].toArray(), Row({QJsonValue(), "#", "#"}));

    CXWordDoc bare;
    MakeCrossword(bare, 3, 3, {{0, 0, 3, true, "No answer yet", ""}});
    // When not one letter is known, the whole key is left out; there is no grid of nulls.
    EXPECT_FALSE(IpuzOf(bare).contains("solution"));
}

// Every format is found by its suffix in any case, has a File > Export command of its own, and
// holds crosswords or word searches; the Open dialog lists the formats with a reader.
TEST(CrosswordExchangeTest, TheFormatsAreKnownByTheirDescriptions) {
    std::set<int> commands;
    for (const Format format : ExchangeFiles::kFormats) {
        const ExchangeFiles::Description d = ExchangeFiles::Describe(format);
        SCOPED_TRACE(d.suffix);
        EXPECT_EQ(ExchangeFiles::FormatOfSuffix(QString::fromLatin1(d.suffix).toUpper()), format);
        // The insertion reports false for a value already in the set, so two formats sharing one
        // command fail here.
        EXPECT_TRUE(commands.insert(d.command).second);
        EXPECT_TRUE(ExchangeFiles::Holds(format, CPageDocument::Kind::Crossword) ||
                    ExchangeFiles::Holds(format, CPageDocument::Kind::WordSearch));
        // The list of readable suffixes has them with the dot, such as ".ipuz". Both directions
        // are checked: a format with a reader is listed and one without is not.
        EXPECT_EQ(ExchangeFiles::ReadSuffixes().contains(QStringLiteral(".") + d.suffix),
                  ExchangeFiles::Reads(format));
    }
    // The program's own crossword suffix is not an exchange format, so it finds none.
    EXPECT_EQ(ExchangeFiles::FormatOfSuffix("xwd"), std::nullopt);
    EXPECT_EQ(ExchangeFiles::OpenFilter(), "ipuz and Across Lite Crosswords (*.ipuz *.puz)");
    // The joining word comes only before the last entry, without a comma, and a single entry goes
    // without it.
    EXPECT_EQ(ExchangeFiles::Listed({"a", "b", "c"}, "or"), "a, b or c");
    EXPECT_EQ(ExchangeFiles::Listed({"a"}, "or"), "a");
}

TEST(CrosswordExchangeTest, WrittenAndReadBackTheDocumentKeepsItsBoxes) {
    for (const Format format : ExchangeFiles::kFormats) {
        // Formats that can only be written are passed over. One that gains a reader is tested here
        // without a change to this loop.
        if (!ExchangeFiles::Reads(format))
            continue;
        SCOPED_TRACE(ExchangeFiles::SuffixOf(format).toStdString());
        CXWordDoc doc;
        MakePets(doc);
        QByteArray bytes;
        ASSERT_FALSE(ExchangeFiles::Export(doc, format, bytes));
        CXWordDoc back;
        back.OnNewDocument(false);
        QStringList notes;
        const ExchangeError e = ExchangeFiles::Import(format, bytes, back, notes);
        ASSERT_FALSE(e) << e.text.toStdString();
        // These boxes fit both formats, so the import must have nothing to remark on.
        EXPECT_TRUE(notes.isEmpty()) << notes.join(" | ").toStdString();
        const CXWordGrid& a = doc.Grid();
        const CXWordGrid& b = back.Grid();
        EXPECT_EQ(b.XSize, 5);
        EXPECT_EQ(b.YSize, 4);
        // The count has to stop the test when it is wrong, because the loop below reads four items
        // by index.
        ASSERT_EQ(b.NoClues, 4);
        // The boxes come in number order, Across before Down, which is how MakePets made them.
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.Items[size_t(i)], a.Items[size_t(i)]);
        }
        EXPECT_EQ(b.ClueLineCount, a.ClueLineCount);
        EXPECT_EQ(back.Page().Title, "Small Pets");
        // A .puz has blocks only: the square cut out of the outline comes back as a block.
        EXPECT_EQ(b.Shape[4][3], format == Format::Ipuz ? 0 : 1);
    }
}

TEST(CrosswordExchangeTest, APuzSolutionIsInCapitalsAndItsCluesInNumberOrder) {
    CXWordDoc doc;
    // The boxes are given out of order and in small letters on purpose, so that neither the order
    // nor the capitals in the file can come from the input.
    MakeCrossword(doc, 3, 3,
                  {{0, 2, 3, true, "Third", "pap"},
                   {0, 0, 3, false, "First down", "cup"},
                   {2, 0, 3, false, "Second", "tap"},
                   {0, 0, 3, true, "First across", "cat"}});
    QByteArray bytes;
    ASSERT_FALSE(ExchangeFiles::Export(doc, Format::Puz, bytes));
    // The header takes 52 bytes, then come two grids of 3 by 3, 9 bytes each: the solution from 52
    // and the player's entries from 61. The texts start at 70.
    ASSERT_GT(bytes.size(), 52 + 18);
    // The length is given because the text ends in a zero byte, which would otherwise be taken for
    // the end of the string and left out.
    EXPECT_EQ(bytes.mid(2, 12), QByteArray("ACROSS&DOWN\0", 12));
    EXPECT_EQ(bytes.mid(24, 4), QByteArray("1.3\0", 4));
    EXPECT_EQ(uint8_t(bytes[44]), 3);
    EXPECT_EQ(uint8_t(bytes[45]), 3);
    // The number of clues is stored in two bytes, the low one first.
    EXPECT_EQ(uint8_t(bytes[46]) | uint8_t(bytes[47]) << 8, 4);
    // The rows follow each other without separators: CAT, U.A, PAP, with "." for the block in the
    // middle. In the entries after it "-" is a white square not yet filled in.
    EXPECT_EQ(bytes.mid(52, 9), "CATU.APAP");
    EXPECT_EQ(bytes.mid(61, 9), "----.----");
    // Title, author, copyright, then 1 across, 1 down, 2 down, 3 across, then the notes.
    const QList<QByteArray> strings = bytes.mid(70).split('\0');
    // Three heading texts, four clues and the notes make eight. Splitting after the last zero byte
    // leaves one more empty piece, so only the first eight are compared.
    EXPECT_EQ(strings.mid(0, 8),
              QList<QByteArray>({"", "", "", "First across", "First down", "Second", "Third", ""}));
}

TEST(CrosswordExchangeTest, CrosswordsTheFormatsCannotHoldAreRefusedNamingTheProblem) {
    struct Case {
        const char* name;
        std::function<void(CXWordDoc&)> make;
        bool ipuzToo; // refused as ipuz as well as .puz
        const char* text;
    };
    // The texts count columns and rows from 1, while the boxes count them from 0. Each is a part
    // of the message, so the wording around it may vary with the format.
    const Case cases[] = {
        {"no boxes", [](CXWordDoc& d) { MakeCrossword(d, 5, 5, {}); }, true,
         "The crossword has no answer boxes, so there is nothing to write as"},
        {"clash",
         [](CXWordDoc& d) {
             // Both answers start in the same square, one with C and the other with D.
             MakeCrossword(d, 5, 5, {{0, 0, 3, true, "a", "CAT"}, {0, 0, 3, false, "b", "DOG"}});
         },
         true, "The answers clash at column 1, row 1"},
        {"end to end",
         [](CXWordDoc& d) {
             // CAT fills columns 0 to 2 and DOG 3 to 5 with no block between them, so the file
             // would show one run of six squares.
             MakeCrossword(d, 6, 3, {{0, 0, 3, true, "a", "CAT"}, {3, 0, 3, true, "b", "DOG"}});
         },
         true, "1 across runs on into the white squares beyond its ends"},
        {"side by side",
         [](CXWordDoc& d) {
             // With the answers in rows 0 and 1, every column has two white squares in a line,
             // which a reader of the file would take for a down answer.
             MakeCrossword(d, 3, 3, {{0, 0, 3, true, "a", "CAT"}, {0, 1, 3, true, "b", "DOG"}});
         },
         true, "the 2 squares down from column 1, row 1 make one that no answer box covers"},
        {"beyond the grid",
         [](CXWordDoc& d) {
             // The box is made while the grid is 5 wide and covers columns 2 to 4. Narrowing the
             // grid to 4 then leaves its last square outside; Recompute brings the rest of the
             // grid's data into line.
             MakeCrossword(d, 5, 5, {{2, 0, 3, true, "a", "CAT"}});
             d.Grid().XSize = 4;
             d.Grid().Recompute();
         },
         true, "1 across reaches beyond the edge of the grid"},
        {"answer missing",
         [](CXWordDoc& d) {
             // As ipuz this is accepted, since it can write null for a letter that is not known.
             MakeCrossword(d, 3, 3, {{0, 0, 3, true, "a", "CAT"}, {0, 0, 3, false, "b", ""}});
         },
         false, "The answer of 1 down is not filled in, and a .puz file holds the whole solution."},
        {"reserved letter",
         [](CXWordDoc& d) {
             // In a .puz solution "." means a block, so an answer containing it could not be told
             // from one.
             MakeCrossword(d, 3, 3, {{0, 0, 3, true, "a", "A.B"}});
         },
         false,
         "The answer of 1 across has the letter \".\", which cannot stand in the solution of a .puz file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CXWordDoc doc;
        c.make(doc);
        for (const Format format : {Format::Ipuz, Format::Puz}) {
            QByteArray bytes;
            const ExchangeError e = ExchangeFiles::Export(doc, format, bytes);
            // These cases must succeed as ipuz, which shows that the refusal belongs to the .puz
            // format and not to the crossword.
            if (format == Format::Ipuz && !c.ipuzToo) {
                EXPECT_FALSE(e) << e.text.toStdString();
                continue;
            }
            EXPECT_EQ(e.code, ExchangeError::Code::Refused);
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.text))) << e.text.toStdString();
        }
    }
}

TEST(CrosswordExchangeTest, AWordSearchIsAnIpuzWordSearchOfItsGridAndWords) {
    ScriptedPrompter prompt;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    doc.ShapeMask[9][9] = 0;
    doc.SetWords({"Cat", "horse", "Dog"});
    doc.PlaceWords();
    // The rest needs every word in the grid, as a word left out would make the export refuse.
    ASSERT_EQ(doc.PlacedWords, 3);

    const QJsonObject j = IpuzOf(doc);
    EXPECT_EQ(j["kind"].toArray(), QJsonArray({"http://ipuz.org/wordsearch#1"}));
    const QJsonArray puzzle = j["puzzle"].toArray();
    ASSERT_EQ(puzzle.size(), 10);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            // The file has rows first and GridLetters has columns first, so the indices change
            // places. The corner cut out above is null; every other square holds its letter.
            const QJsonValue cell = puzzle[r].toArray()[c];
            if (c == 9 && r == 9)
                EXPECT_TRUE(cell.isNull());
            else
                EXPECT_EQ(cell.toString(), QString(QChar(doc.GridLetters[size_t(c)][size_t(r)])));
        }
    }
    const QJsonObject solution = j["solution"].toObject();
    // QJsonObject returns its keys sorted, so this order says nothing about the order of the
    // words. The keys are in capitals whatever the case they were entered in.
    EXPECT_EQ(solution.keys(), QStringList({"CAT", "DOG", "HORSE"}));
    for (const QString& word : solution.keys()) {
        SCOPED_TRACE(word.toStdString());
        const QJsonArray cells = solution[word].toArray();
        ASSERT_EQ(cells.size(), word.size());
        QString read;
        for (int i = 0; i < cells.size(); ++i) {
            // Each cell is a pair of column and row, counted from 0, and the letter is looked up
            // in the exported grid, not in the document.
            const int c = cells[i].toArray()[0].toInt(), r = cells[i].toArray()[1].toInt();
            read += puzzle[r].toArray()[c].toString();
            if (i > 0) { // one straight step at a time
                const int dc = c - cells[i - 1].toArray()[0].toInt(),
                          dr = r - cells[i - 1].toArray()[1].toInt();
                // A step may go in any of the eight directions by one square; the last condition
                // rules out the same square twice.
                EXPECT_TRUE(std::abs(dc) <= 1 && std::abs(dr) <= 1 && (dc || dr));
            }
        }
        EXPECT_EQ(read, word);
    }

    QByteArray bytes;
    const ExchangeError puz = ExchangeFiles::Export(doc, Format::Puz, bytes);
    // Here the kind of document is the reason for the refusal, whatever the grid holds.
    EXPECT_EQ(puz.code, ExchangeError::Code::Refused);
    EXPECT_TRUE(puz.text.startsWith("A .puz file holds crosswords only")) << puz.text.toStdString();
}

TEST(CrosswordExchangeTest, AWordSearchWordOutsideTheGridIsRefused) {
    ScriptedPrompter prompt;
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    doc.SetWords({"cat", "elephantine"}); // longer than the grid is wide
    doc.PlaceWords();
    // Only cat has found a place: elephantine has 11 letters and the new grid is 10 by 10.
    ASSERT_EQ(doc.PlacedWords, 1);
    QByteArray bytes;
    const ExchangeError e = ExchangeFiles::Export(doc, Format::Ipuz, bytes);
    EXPECT_EQ(e.code, ExchangeError::Code::Refused);
    // One word without a place refuses the whole export, and the message names it as it was
    // entered, so that the user can find it.
    EXPECT_TRUE(e.text.startsWith("The word elephantine is not in the grid")) << e.text.toStdString();
}
