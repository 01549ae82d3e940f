// ipuz crosswords as other programs write them, read into crossword documents: the forms the
// format allows, what is left out with a note, and what is refused with the reason.
#include "exchange/IpuzFile.h"
#include "crossword/CXWordDoc.h"
#include "exchange/ExchangeFiles.h"

#include <gtest/gtest.h>

namespace {
// CAT across, CUP and TOP down, PAP across: a 3 by 3 grid with one block in the middle.
const char kBase[] = R"({
  "version": "http://ipuz.org/v2",
  "kind": ["http://ipuz.org/crossword#1"],
  "title": "Pets",
  "dimensions": {"width": 3, "height": 3},
  "puzzle": [[1, 0, 2], [0, "#", 0], [3, 0, 0]],
  "solution": [["C", "A", "T"], ["U", "#", "O"], ["P", "A", "P"]],
  "clues": {"Across": [[1, "Feline"], [3, "Baby food"]], "Down": [[1, "Vessel"], [2, "Spinning toy"]]}
})";

// Gives kBase with the changes made in order, each one seeing the result of those before it. A key
// is added by replacing a key name with the new pair and that name, as in "title" becoming
// "block": "X", "title".
QByteArray Base(std::initializer_list<std::pair<const char*, const char*>> changes = {}) {
    QByteArray text(kBase);
    for (const auto& [from, to] : changes) {
        // A text that is not found would leave the puzzle unchanged, and a case could then pass
        // without testing its change.
        EXPECT_TRUE(text.contains(from)) << from;
        // Replaces every occurrence, not just the first: "#" to "X" changes the block in the
        // puzzle grid and in the solution together.
        text.replace(from, to);
    }
    return text;
}

// What one import gave: the error, which tests false when the file was accepted, the notes on what
// was left out, and the document that was filled.
struct Read {
    ExchangeError error;
    QStringList notes;
    std::unique_ptr<CXWordDoc> doc = std::make_unique<CXWordDoc>();
};

Read ReadIpuz(const QByteArray& text) {
    Read r;
    // The document is set up as a new one before the import fills it, as MakeCrossword does before
    // it adds boxes.
    r.doc->OnNewDocument(false);
    r.error = ExchangeFiles::Import(ExchangeFiles::Format::Ipuz, text, *r.doc, r.notes);
    return r;
}

// "1 across Feline CAT" for each box, in index order.
QStringList Boxes(const CXWordDoc& doc) {
    // The closing simplified() folds the gap a missing part leaves: a box without an answer reads
    // "1 across Feline" with no space at the end, and one without a clue reads "3 across PAP" with
    // a single space.
    QStringList out;
    const CXWordGrid& g = doc.Grid();
    for (int i = 0; i < g.NoClues; ++i)
        out << QStringLiteral("%1 %2 %3")
                   .arg(g.ItemLabel(i), QString::fromLatin1(g.Items[size_t(i)].Clue),
                        QString::fromLatin1(g.Items[size_t(i)].Answer))
                   .simplified();
    return out;
}
} // namespace

TEST(IpuzFileTest, TheFormsOtherProgramsWriteAllOpen) {
    struct Case {
        const char* name;
        QByteArray text;
        QStringList boxes;
        const char* note; // a note expected among the notes, or none
    };
    // The boxes are expected by number, across before down where both start in one square,
    // whatever the order of the clues in the file: there all the across clues come first.
    const QStringList pets{"1 across Feline CAT", "1 down Vessel CUP", "2 down Spinning toy TOP",
                           "3 across Baby food PAP"};
    const Case cases[] = {
        {"as written here", Base(), pets, nullptr},
        {"version 1, numbers as texts, empty as a text",
         Base({{"v2", "v1"},
               {"[[1, 0, 2], [0, \"#\", 0], [3, 0, 0]]",
                "[[\"1\", \"0\", \"2\"], [\"0\", \"#\", \"0\"], [\"3\", \"0\", \"0\"]]"},
               {"\"title\"", "\"empty\": \"0\", \"title\""}}),
         pets, nullptr},
        {"wrapped in a script call", "ipuz(" + Base() + ");", pets, nullptr},
        {"cells as objects with styles",
         Base(
             {{"[[1, 0, 2]", "[[{\"cell\": 1, \"style\": {\"shapebg\": \"circle\"}}, {\"style\": {\"color\": "
                             "\"FF0000\"}}, 2]"}}),
         pets, "The circles and shapes in the squares were left out."},
        {"a block of its own and solution objects",
         Base({{"\"#\"", "\"X\""},
               {"\"title\"", "\"block\": \"X\", \"title\""},
               {"[\"C\", ", "[{\"value\": \"C\"}, "}}),
         pets, nullptr},
        {"clues as objects, HTML and typographic marks",
         Base({{"[1, \"Feline\"]",
                "{\"number\": 1, \"clue\": \"<i>Feline</i> &amp; co\", \"enumeration\": \"3\"}"},
               {"[2, \"Spinning toy\"]", "[\"2\", \"It\\u2019s \\u201cspinning\\u201d\"]"}}),
         {"1 across Feline & co CAT", "1 down Vessel CUP", "2 down It's \"spinning\" TOP",
          "3 across Baby food PAP"},
         nullptr},
        {"no solution",
         Base({{"\"solution\": [[\"C\", \"A\", \"T\"], [\"U\", \"#\", \"O\"], [\"P\", \"A\", \"P\"]],", ""}}),
         {"1 across Feline", "1 down Vessel", "2 down Spinning toy", "3 across Baby food"},
         "The file gives no solution: the answer boxes have no answers."},
        {"part of the solution",
         Base({{"[\"P\", \"A\", \"P\"]", "[\"P\", null, \"P\"]"}}),
         {"1 across Feline CAT", "1 down Vessel CUP", "2 down Spinning toy TOP", "3 across Baby food"},
         "The solution of the file leaves 1 answer(s) incomplete: those boxes have no answer."},
        {"a clue missing",
         Base({{", [3, \"Baby food\"]", ""}}),
         {"1 across Feline CAT", "1 down Vessel CUP", "2 down Spinning toy TOP", "3 across PAP"},
         "1 answer(s) have no clue in the file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = ReadIpuz(c.text);
        // ASSERT leaves the whole test, so the cases after a failing one are not run.
        ASSERT_FALSE(r.error) << r.error.text.toStdString();
        EXPECT_EQ(Boxes(*r.doc), c.boxes);
        // No case changes the title's text, so all of them share this check.
        EXPECT_EQ(r.doc->Page().Title, "Pets");
        // A case without a note demands an empty list, so a reader that starts to remark on a
        // harmless form fails here.
        if (c.note)
            EXPECT_TRUE(r.notes.contains(QString::fromUtf8(c.note))) << r.notes.join(" | ").toStdString();
        else
            EXPECT_TRUE(r.notes.isEmpty()) << r.notes.join(" | ").toStdString();
    }
}

TEST(IpuzFileTest, VoidSquaresAreCutOutOfTheOutline) {
    // The middle square is made null in the puzzle and in the solution alike, so that the two
    // grids agree.
    const Read r = ReadIpuz(
        Base({{"[0, \"#\", 0]", "[0, null, 0]"}, {"[\"U\", \"#\", \"O\"]", "[\"U\", null, \"O\"]"}}));
    ASSERT_FALSE(r.error) << r.error.text.toStdString();
    EXPECT_EQ(r.doc->Grid().Shape[1][1], 0);
    // The white square to its left stays in the outline, which shows that only the null square was
    // cut out.
    EXPECT_EQ(r.doc->Grid().Shape[0][1], 1);
}

TEST(IpuzFileTest, WhatADocumentCannotHoldIsRefusedSayingWhich) {
    struct Case {
        const char* name;
        QByteArray text;
        // In the cases below, Unreadable goes with text that breaks the format itself, such as a
        // missing version or impossible dimensions, and Refused with a puzzle that can be read but
        // that a document cannot hold.
        ExchangeError::Code code;
        // Only a part of the message, looked up with contains, so the words around it may change.
        const char* text_;
    };
    // Each case changes as little as it can, so some texts have a second mismatch and fix the
    // order of the checks. "too wide" leaves three squares in a row, so the size limit must be
    // reported before row lengths are compared. In "other numbers" the top row is 1, 2, 3 while
    // the grid's own numbering gives 1, none, 2: columns 2 and 3 both differ, and the first is
    // named. Positions in the messages count from 1. In the last case, column 5 of row 1 has a
    // block to its left and another below it, so no answer can run through it.
    const Case cases[] = {
        {"not JSON", "{\"version\": ", ExchangeError::Code::Unreadable, "it is not JSON"},
        {"no version", Base({{"\"version\"", "\"edition\""}}), ExchangeError::Code::Unreadable,
         "it names no ipuz version"},
        {"a word search", Base({{"crossword#1", "wordsearch#1"}}), ExchangeError::Code::Refused,
         "The ipuz file holds a puzzle of another kind (http://ipuz.org/wordsearch#1)"},
        {"too wide", Base({{"\"width\": 3", "\"width\": 31"}}), ExchangeError::Code::Refused,
         "The crossword is 31 by 3 squares; a crossword document holds at most 30 by 30."},
        // Beyond any int: found by the fuzz target, which saw it converted before its range was checked.
        {"a width of 1e22", Base({{"\"width\": 3", "\"width\": 1e22"}}), ExchangeError::Code::Unreadable,
         "its dimensions (1e+22 by 3) are no whole numbers of squares from 1 up"},
        {"a height of 2.5", Base({{"\"height\": 3", "\"height\": 2.5"}}), ExchangeError::Code::Unreadable,
         "its dimensions (3 by 2.5) are no whole numbers of squares from 1 up"},
        {"a width of -4", Base({{"\"width\": 3", "\"width\": -4"}}), ExchangeError::Code::Unreadable,
         "its dimensions (-4 by 3) are no whole numbers of squares from 1 up"},
        {"no height", Base({{"\"height\": 3", "\"depth\": 3"}}), ExchangeError::Code::Unreadable,
         "its dimensions are missing"},
        {"rows missing", Base({{", [3, 0, 0]]", "]"}}), ExchangeError::Code::Unreadable,
         "its puzzle grid has 2 rows, and its dimensions say 3"},
        {"a rebus square", Base({{"[\"P\", \"A\", \"P\"]", "[\"P\", \"AB\", \"P\"]"}}),
         ExchangeError::Code::Refused,
         "The square at column 2, row 3 holds several letters (a rebus square)"},
        {"bars", Base({{"[[1, 0, 2]", "[[1, {\"cell\": 0, \"style\": {\"barred\": \"R\"}}, 2]"}}),
         ExchangeError::Code::Refused, "bars between squares (at column 2, row 1)"},
        {"other numbers", Base({{"[[1, 0, 2]", "[[1, 2, 3]"}}), ExchangeError::Code::Refused,
         "The file numbers its squares differently from the crossword's own numbering: column 2, row 1 is "
         "numbered 2 in the file and starts no answer here."},
        {"a label", Base({{"[[1, 0, 2]", "[[\"A\", 0, 2]"}}), ExchangeError::Code::Refused,
         "column 1, row 1 is labelled \"A\" in the file and is 1 here."},
        {"a clue for no answer", Base({{"[3, \"Baby food\"]", "[4, \"Baby food\"]"}}),
         ExchangeError::Code::Refused, "The file has a clue for 4 across, and its grid has no such answer"},
        {"two clues for one answer", Base({{"[3, \"Baby food\"]", "[3, \"Baby food\"], [3, \"Mush\"]"}}),
         ExchangeError::Code::Refused, "The file has two clues for 3 across"},
        {"a clue over two answers",
         Base({{"[1, \"Feline\"]",
                "{\"number\": 1, \"clue\": \"Feline\", \"continued\": [{\"direction\": \"Down\", "
                "\"number\": 2}]}"}}),
         ExchangeError::Code::Refused, "The clue \"Feline\" spans several answers"},
        {"another direction", Base({{"\"Down\"", "\"Diagonal\": [[1, \"x\"]], \"Down\""}}),
         ExchangeError::Code::Refused, "The file has clues in the direction Diagonal"},
        {"a character beyond 8 bits", Base({{"Feline", "Feline \\u2605"}}), ExchangeError::Code::Refused,
         "The clue of 1 across holds a character (\u2605, U+2605) that a crossword document cannot hold."},
        // Beyond 16 bits: named whole, not by the first half of its pair.
        {"an emoji", Base({{"Feline", "Feline \\ud83d\\ude00"}}), ExchangeError::Code::Refused,
         "The clue of 1 across holds a character (\U0001F600, U+1F600) that a crossword document cannot "
         "hold."},
        {"a lonely white square",
         Base({{"\"width\": 3", "\"width\": 5"},
               {"[[1, 0, 2]", "[[1, 0, 2, \"#\", 0]"},
               {"[0, \"#\", 0]", "[0, \"#\", 0, \"#\", \"#\"]"},
               {"[3, 0, 0]", "[3, 0, 0, \"#\", \"#\"]"}}),
         ExchangeError::Code::Refused, "The white square at column 5, row 1 belongs to no answer"},
    };
    // Only EXPECT is used in this loop, so a failing case does not hide the ones after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Read r = ReadIpuz(c.text);
        EXPECT_EQ(r.error.code, c.code);
        EXPECT_TRUE(r.error.text.contains(QString::fromUtf8(c.text_))) << r.error.text.toStdString();
    }
}

TEST(IpuzFileTest, MoreAnswersThanADocumentHoldsAreRefused) {
    // Every even row of a 30 by 30 grid is pairs of white squares between blocks: 150 answers.
    QStringList rows;
    // Counts the answers in reading order, from 1 to 150, so the numbers in the file match the
    // grid's own and give no other reason to refuse it.
    int number = 0;
    for (int r = 0; r < 30; ++r) {
        QStringList cells;
        for (int c = 0; c < 30; ++c) {
            // Columns 2, 5, 8 and so on to 29 are blocks, which leaves 10 pairs in each of the 15
            // even rows: 15 times 10 is 150. The odd rows are all blocks, so no answer runs down.
            if (r % 2 == 1 || c % 3 == 2)
                cells << "\"#\"";
            else
                cells << QString::number(c % 3 == 0 ? ++number : 0);
        }
        rows << "[" + cells.join(", ") + "]";
    }
    const QByteArray text =
        QStringLiteral("{\"version\": \"http://ipuz.org/v2\", \"kind\": "
                       "[\"http://ipuz.org/crossword#1\"], \"dimensions\": {\"width\": 30, "
                       "\"height\": 30}, \"puzzle\": [%1]}")
            .arg(rows.join(", "))
            .toUtf8();
    const Read r = ReadIpuz(text);
    EXPECT_EQ(r.error.code, ExchangeError::Code::Refused);
    EXPECT_EQ(r.error.text, "The crossword has 150 answers; a crossword document holds at most 100.");
}

TEST(IpuzFileTest, PlainTextDropsTheFormatsHtml) {
    // A tag goes without leaving a space, so the comma stays next to the word before it.
    EXPECT_EQ(IpuzFile::PlainText("<i>Il</i> <b>Trovatore</b>, e.g."), "Il Trovatore, e.g.");
    // Covers named, decimal and hexadecimal references: &#33; is an exclamation mark and &#x41; is
    // A.
    EXPECT_EQ(IpuzFile::PlainText("Fish &amp; chips&#33; &lt;3 &#x41;"), "Fish & chips! <3 A");
    // A line break is the exception: it turns into a space, or the two words would run together.
    EXPECT_EQ(IpuzFile::PlainText("One<br/>two"), "One two");
    // A < with a space after it starts no tag, and a reference with an unknown name is kept as
    // written.
    EXPECT_EQ(IpuzFile::PlainText("a < b and &unknown; stay"), "a < b and &unknown; stay");
}

// Clue texts that look like the format's HTML, or that HTML would fold, come back from an exported
// file as they were, byte for byte; so does the title.
TEST(IpuzFileTest, ExportedCluesComeBackByteForByte) {
    // These are 8-bit texts, compared as bytes. A \x escape takes in every hexadecimal digit that
    // follows it, so a new entry must not put a letter from a to f or a digit straight after one.
    const QByteArray clues[] = {
        "fish & chips",
        "<b>bold</b>",
        "<i>Il</i> <br/> Trovatore",
        "a < b > c",
        "&amp; &lt;3 &#33; &nbsp; &unknown;",
        "1 < 2 && 3 > 2;",
        "<script>alert('x')</script>",
        "  leading spaces",
        "trailing spaces  ",
        "two  spaces   three",
        "tab\there\nand a line",
        "Tom's \"quoted\" back\\slash /slash",
        "caf\xE9 \xA0no-break\xA0 \xBFqu\xE9?",
        "&",
        " ",
        "<",
        "a&b;c &#x41; &#65",
    };
    // With 17 clues the grid gets 2 * 9 - 1 = 17 rows. A document holds at most 30, so the list
    // can grow to 30 clues (29 rows); a 31st would need 31 rows.
    const int count = int(std::size(clues));
    CXWordDoc doc;
    doc.OnNewDocument(false);
    CXWordGrid& g = doc.Grid();
    // Two across boxes a row, every other row, blocks between them.
    g.Reset(5, 2 * ((count + 1) / 2) - 1);
    // Box i goes to row 2 * (i / 2), in columns 0 and 1 when i is even and in columns 3 and 4 when
    // it is odd. Column 2 and the odd rows stay empty, so no two boxes touch.
    for (int i = 0; i < count; ++i) {
        g.AppendItem(i % 2 == 0 ? 0 : 3, 2 * (i / 2), 2, true);
        // The box just appended is the last one, so its index is i. The answers are left empty, as
        // only clues and title are compared; the notes of the import are not checked.
        g.Items[size_t(i)].Clue = clues[i];
    }
    // Runs once all boxes are in place, as in MakeCrossword, and before the export.
    g.Recompute();
    doc.Page().Title = "Fish & <chips> \"x\" 'y'";

    QByteArray bytes;
    // Export returns an error that tests false on success.
    ASSERT_FALSE(ExchangeFiles::Export(doc, ExchangeFiles::Format::Ipuz, bytes));
    const Read back = ReadIpuz(bytes);
    ASSERT_FALSE(back.error) << back.error.text.toStdString();
    // Must stop the test when the counts differ, since the loop below uses i as an index into the
    // boxes read back.
    ASSERT_EQ(back.doc->Grid().NoClues, count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(clues[i].toStdString());
        // The boxes come back in number order, which is the order they were made in.
        EXPECT_EQ(back.doc->Grid().Items[size_t(i)].Clue, clues[i]);
    }
    // The title has angle brackets, an ampersand and both kinds of quotes, so it needs the same
    // care as the clues on the way out and back.
    EXPECT_EQ(back.doc->Page().Title, doc.Page().Title);
}
