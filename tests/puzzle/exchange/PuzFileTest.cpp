// Across Lite .puz files: the format's checksum, and files read back whole, cut short, damaged or
// with what a crossword document cannot hold.
#include "exchange/PuzFile.h"
#include "ExchangeTestSupport.h"
#include "exchange/ExchangeFiles.h"

#include <gtest/gtest.h>

namespace {
// The starting file comes from the program's own export, so the byte positions changed in the
// tests below belong to this 5 by 4 grid with 4 clues.
QByteArray PetsPuz() {
    CXWordDoc doc;
    MakePets(doc);
    QByteArray bytes;
    EXPECT_FALSE(ExchangeFiles::Export(doc, ExchangeFiles::Format::Puz, bytes));
    return bytes;
}

// Reads into the caller's document when one is given, else into a local one that is thrown away.
// The notes are handed back even when the file is refused, and replace what the caller's list
// held.
ExchangeError ReadPuz(const QByteArray& bytes, QStringList* notes = nullptr, CXWordDoc* into = nullptr) {
    CXWordDoc doc;
    CXWordDoc& target = into ? *into : doc;
    target.OnNewDocument(false);
    QStringList n;
    const ExchangeError e = ExchangeFiles::Import(ExchangeFiles::Format::Puz, bytes, target, n);
    if (notes)
        *notes = n;
    return e;
}

// An extra section: name, length, checksum, data, NUL.
QByteArray Section(const char* name, const QByteArray& data) {
    // Takes exactly four characters, so the name must have at least that many.
    QByteArray s(name, 4);
    // Length and checksum are written low byte first: 20 bytes of data give 14 00. Neither counts
    // the closing NUL.
    s += char(data.size() & 0xFF);
    s += char(data.size() >> 8);
    const uint16_t sum = PuzFile::Checksum(data);
    s += char(sum & 0xFF);
    s += char(sum >> 8);
    return s + data + '\0';
}
} // namespace

// The sum is 16 bits wide, and the bit that falls off the right comes in at the top. 0x41 is odd,
// so it becomes 0x20 plus 0x8000; 0x817E is even and is simply halved. The second argument is the
// sum to go on from.
TEST(PuzFileTest, TheChecksumRotatesRightAndAddsEachByte) {
    EXPECT_EQ(PuzFile::Checksum(QByteArray()), 0);
    EXPECT_EQ(PuzFile::Checksum(QByteArray(), 0x1234), 0x1234);
    // 0 -> 0x41; 0x41 rotated is 0x8020, plus 0x42.
    EXPECT_EQ(PuzFile::Checksum(QByteArray("AB")), 0x8062);
    // 0xFF; rotated 0x807F, plus 0xFF is 0x817E; rotated 0x40BF, plus 0xFF.
    EXPECT_EQ(PuzFile::Checksum(QByteArray(3, char(0xFF))), 0x41BE);
    // A sum taken in two parts is the sum of the whole.
    EXPECT_EQ(PuzFile::Checksum(QByteArray("CD"), PuzFile::Checksum(QByteArray("AB"))),
              PuzFile::Checksum(QByteArray("ABCD")));
}

TEST(PuzFileTest, AWrittenFileReadsBackWithoutNotes) {
    QStringList notes;
    CXWordDoc doc;
    const ExchangeError e = ReadPuz(PetsPuz(), &notes, &doc);
    ASSERT_FALSE(e) << e.text.toStdString();
    EXPECT_TRUE(notes.isEmpty()) << notes.join(" | ").toStdString();
    EXPECT_EQ(doc.Grid().NoClues, 4);
    // MakePets lists its boxes by number with across before down, so index 3 is still 3 across
    // after the round trip.
    EXPECT_EQ(doc.Grid().Items[3].Clue, "Baby food & such");
}

TEST(PuzFileTest, AFileCutShortAnywhereIsRefusedAsUnreadable) {
    // Every shorter length is tried, from the empty file up, so a cut in the header, the grids or
    // any of the texts must be caught without reading past the end.
    const QByteArray whole = PetsPuz();
    // The last byte is the notes' NUL, which files of old versions leave out.
    for (qsizetype n = 0; n < whole.size() - 1; ++n) {
        SCOPED_TRACE(n);
        const ExchangeError e = ReadPuz(whole.left(n));
        EXPECT_EQ(e.code, ExchangeError::Code::Unreadable) << e.text.toStdString();
    }
    EXPECT_FALSE(ReadPuz(whole.left(whole.size() - 1)));
}

TEST(PuzFileTest, DamagedOrForeignFilesAreRefusedOrNoted) {
    struct Case {
        const char* name;
        // Damages a good file in place; a case may overwrite a byte or append sections.
        std::function<void(QByteArray&)> change;
        ExchangeError::Code code;
        const char* text; // of the refusal, or of a note when code is None
    };
    // Byte 44 is the width, 45 the height, 46 the low byte of the clue count and 50 marks a
    // scrambled solution. Changing these also upsets the checksums, but a mismatch is only noted,
    // so the reader goes on to the fault each case is about. At 31 wide the file has too few bytes
    // for its grids, so the size must be judged before the squares are read.
    const Case cases[] = {
        {"not a .puz", [](QByteArray& b) { b[5] = 'X'; }, ExchangeError::Code::Unreadable,
         "it does not start with the Across Lite header"},
        {"more clues than answers", [](QByteArray& b) { b[46] = 3; }, ExchangeError::Code::Unreadable,
         "it has 3 clues for the 4 answers of its grid"},
        {"too wide", [](QByteArray& b) { b[44] = char(31); }, ExchangeError::Code::Refused,
         "The crossword is 31 by 4 squares"},
        {"no squares", [](QByteArray& b) { b[45] = 0; }, ExchangeError::Code::Unreadable,
         "its grid has no squares"},
        {"a rebus square",
         [](QByteArray& b) {
             // One byte for each of the 5 by 4 squares, row by row. Index 7 is 1 * 5 + 2, which
             // counted from 1 is column 3, row 2. The value is one more than the key in the RTBL
             // section, so 1 points to key 0, "AB".
             QByteArray table(20, '\0');
             table[7] = 1;
             b += Section("GRBS", table) + Section("RTBL", " 0:AB;");
         },
         ExchangeError::Code::Refused,
         "The square at column 3, row 2 holds several letters (a rebus square)"},
        {"a damaged checksum", [](QByteArray& b) { b[0] = char(b[0] ^ 1); }, ExchangeError::Code::None,
         "The checksums of the file do not match its contents; it may have been changed since it was made."},
        {"circles",
         [](QByteArray& b) {
             QByteArray marks(20, '\0');
             // The top bit marks a circled square, here the top-left one.
             marks[0] = char(0x80);
             b += Section("GEXT", marks);
         },
         ExchangeError::Code::None, "The circles in the squares were left out."},
        {"a scrambled solution", [](QByteArray& b) { b[50] = 4; }, ExchangeError::Code::None,
         "The solution of the file is locked (scrambled): the answer boxes have no answers."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh file for each case, so the damage of one does not carry over into the next.
        QByteArray bytes = PetsPuz();
        c.change(bytes);
        QStringList notes;
        CXWordDoc doc;
        const ExchangeError e = ReadPuz(bytes, &notes, &doc);
        EXPECT_EQ(e.code, c.code) << e.text.toStdString();
        if (c.code == ExchangeError::Code::None)
            EXPECT_TRUE(notes.contains(QString::fromUtf8(c.text))) << notes.join(" | ").toStdString();
        else
            EXPECT_TRUE(e.text.contains(QString::fromUtf8(c.text))) << e.text.toStdString();
    }
}

TEST(PuzFileTest, AScrambledSolutionOpensWithoutAnswers) {
    QByteArray bytes = PetsPuz();
    bytes[50] = 4;
    CXWordDoc doc;
    ASSERT_FALSE(ReadPuz(bytes, nullptr, &doc));
    // Boxes and clues are kept, since only the letters are locked. The count must hold before the
    // loop indexes the boxes.
    ASSERT_EQ(doc.Grid().NoClues, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(doc.Grid().Items[size_t(i)].Answer.isEmpty());
}
