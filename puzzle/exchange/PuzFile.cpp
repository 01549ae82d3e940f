/*
 * Turns a crossword into the bytes of a .puz file and back. Write collects the solution and state
 * grids and the texts, refuses what the format cannot carry, then fills the header and its
 * checksums and joins the parts. Read finds the header, cuts out grids and texts by position,
 * rebuilds the squares, numbers them and pairs the clues with the answers by order. Both
 * directions use the same checksum helpers, and both depend on Entries() listing the answers in
 * the order of the clues in the file.
 */
#include "exchange/PuzFile.h"

#include "crossword/CXWordGrid.h"
#include "page/DocumentText.h"

#include <map>

namespace {
constexpr char kMagic[] = "ACROSS&DOWN"; // followed by its NUL
// The file checksum fills the two bytes before the magic, so the header starts two bytes ahead of
// it.
constexpr int kMagicAt = 2;
constexpr int kSizeAt = 44; // width, height, clue count, type, scrambled tag: 8 bytes
constexpr uint16_t kNormalPuzzle = 1;

using Kind = ExchangeCrossword::Kind;

void PutU16(QByteArray& b, qsizetype at, uint16_t v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// The casts to uint8_t matter where char is signed: a byte from 0x80 up would otherwise widen to a
// negative number and spoil the other half. Bytes 2C 01 give 0x012C, 300.
uint16_t U16(const QByteArray& b, qsizetype at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

struct Strings {
    QByteArray title, author, copyright, notes;
    std::vector<QByteArray> clues;
};

// The checksum of the texts: each of title, author, copyright and notes with its NUL when it is
// not empty, each clue without its NUL.
uint16_t TextChecksum(const Strings& s, uint16_t c) {
    auto withNul = [&c](const QByteArray& text) {
        // A NUL adds nothing but still rotates the sum, so including it for an empty text would
        // change the result.
        if (!text.isEmpty())
            c = PuzFile::Checksum(text + '\0', c);
    };
    withNul(s.title);
    withNul(s.author);
    withNul(s.copyright);
    for (const QByteArray& clue : s.clues)
        c = PuzFile::Checksum(clue, c);
    withNul(s.notes);
    return c;
}

QString EntryName(const ExchangeCrossword::Entry& e) {
    return QStringLiteral("%1 %2").arg(e.number).arg(e.across ? QStringLiteral("across")
                                                              : QStringLiteral("down"));
}

// Text of the 8-bit file; false when a character has no 8-bit form.
bool FileText(const QString& text, QByteArray& out) {
    if (!DocumentText::ToLatin1(text, out))
        return false;
    out.replace('\0', QByteArray()); // the format's strings end at a NUL
    return true;
}

ExchangeError NotPuz(const QString& what) {
    return ExchangeError::Unreadable(
        QStringLiteral("This is not an Across Lite .puz file that can be read: %1.").arg(what));
}
} // namespace

// Passing one result as the start of the next call gives the sum of the joined bytes, which is how
// the file checksum is built. Overflow wraps at 16 bits. Bytes 01 02 from 0: 0 plus 1 is 0x0001,
// rotated it is 0x8000, plus 2 is 0x8002.
uint16_t PuzFile::Checksum(const char* data, qsizetype n, uint16_t start) {
    uint16_t c = start;
    for (qsizetype i = 0; i < n; ++i) {
        c = uint16_t((c >> 1) | ((c & 1) << 15));
        c = uint16_t(c + uint8_t(data[i]));
    }
    return c;
}

ExchangeError PuzFile::Write(const ExchangeCrossword& x, QByteArray& out) {
    const std::vector<ExchangeCrossword::Entry> entries = x.Entries();
    // Finds an answer to name in a refusal: the first in entry order that covers the square, even
    // where two cross. An answer at column 3 of length 4 covers columns 3 to 6.
    auto entryThrough = [&](int column, int row) {
        for (const auto& e : entries) {
            if (e.across ? (row == e.row && column >= e.column && column < e.column + e.length)
                         : (column == e.column && row >= e.row && row < e.row + e.length))
                return e;
        }
        return ExchangeCrossword::Entry{};
    };

    QByteArray solution, state;
    for (int r = 0; r < x.height; ++r) {
        for (int c = 0; c < x.width; ++c) {
            const ExchangeCrossword::Square& s = x.At(c, r);
            // Any kind other than White is written as a block, so Read gives it back as Block.
            if (s.kind != Kind::White) {
                solution += '.';
                state += '.';
                continue;
            }
            if (s.solution.isEmpty())
                return ExchangeError::Refused(
                    QStringLiteral("The answer of %1 is not filled in, and a .puz file "
                                   "holds the whole solution.")
                        .arg(EntryName(entryThrough(c, r))));
            // The capital is taken only if it still fits one byte: ÿ stays as it is, because its
            // capital is U+0178.
            QChar letter = s.solution.at(0);
            if (letter.toUpper().unicode() < 0x100)
                letter = letter.toUpper();
            // "." and ":" would be read back as blocks, and "-" is the mark of an empty square.
            if (s.solution.size() > 1 || letter.unicode() >= 0x100 || letter == QLatin1Char('.') ||
                letter == QLatin1Char('-') || letter == QLatin1Char(':') || letter.unicode() < 0x21)
                return ExchangeError::Refused(
                    QStringLiteral("The answer of %1 has the letter \"%2\", which cannot "
                                   "stand in the solution of a .puz file.")
                        .arg(EntryName(entryThrough(c, r)), s.solution));
            solution += char(letter.unicode());
            state += '-';
        }
    }

    // The direction is part of the key because 1 across and 1 down share a number. An answer with
    // no clue gets an empty text from the lookup, so there is still one clue string per answer.
    std::map<std::pair<int, bool>, QString> clueOf;
    for (const auto& c : x.across)
        clueOf[{c.number, true}] = c.text;
    for (const auto& c : x.down)
        clueOf[{c.number, false}] = c.text;
    Strings strings;
    if (!FileText(x.title, strings.title))
        return ExchangeError::Refused(
            QStringLiteral("The title holds a character that a .puz file cannot hold."));
    for (const auto& e : entries) {
        QByteArray text;
        if (!FileText(clueOf[{e.number, e.across}], text))
            return ExchangeError::Refused(
                QStringLiteral("The clue of %1 holds a character that a .puz file cannot hold.")
                    .arg(EntryName(e)));
        strings.clues.push_back(text);
    }
    // Must come before the casts below: width and height get one byte each and the clue count two,
    // so a width of 256 would be stored as 0.
    if (x.width > 255 || x.height > 255 || entries.size() > 0xFFFF)
        return ExchangeError::Refused(QStringLiteral("The crossword is larger than a .puz file can hold."));

    QByteArray header(kHeaderSize, '\0');
    header.replace(kMagicAt, int(sizeof kMagic), QByteArray(kMagic, sizeof kMagic));
    header.replace(24, 4, QByteArray("1.3\0", 4));
    header[kSizeAt] = char(x.width);
    header[kSizeAt + 1] = char(x.height);
    PutU16(header, 46, uint16_t(entries.size()));
    PutU16(header, 48, kNormalPuzzle);
    PutU16(header, 50, 0); // not scrambled

    // Sums the size fields set just above, so it has to follow them.
    const uint16_t cib = Checksum(header.constData() + kSizeAt, 8);
    const uint16_t cSolution = Checksum(solution);
    const uint16_t cState = Checksum(state);
    const uint16_t cText = TextChecksum(strings, 0);
    // Unlike the four separate sums, this one runs on from the header sum through solution, state
    // and texts, in file order.
    uint16_t file = cib;
    file = Checksum(solution, file);
    file = Checksum(state, file);
    file = TextChecksum(strings, file);
    PutU16(header, 0, file);
    PutU16(header, 14, cib);
    const uint16_t parts[4] = {cib, cSolution, cState, cText};
    const char low[] = "ICHE";
    const char high[] = "ATED";
    // Low bytes go to offsets 16 to 19 and high bytes to 20 to 23, each XORed with its mask
    // letter. A first sum of 0x1234 gives 0x34 ^ 'I' = 0x7D at 16 and 0x12 ^ 'A' = 0x53 at 20.
    for (int i = 0; i < 4; ++i) {
        header[16 + i] = char(low[i] ^ (parts[i] & 0xFF));
        header[20 + i] = char(high[i] ^ (parts[i] >> 8));
    }

    out = header + solution + state;
    // Here an empty text still gets its NUL, unlike in the checksum, since Read finds the texts by
    // counting NULs.
    for (const QByteArray* s : {&strings.title, &strings.author, &strings.copyright})
        out += *s + '\0';
    for (const QByteArray& clue : strings.clues)
        out += clue + '\0';
    out += strings.notes + '\0';
    return {};
}

ExchangeError PuzFile::Read(const QByteArray& bytes, ExchangeCrossword& out) {
    if (bytes.size() > kMaxFileSize)
        return NotPuz(QStringLiteral("it is larger than %1 MiB").arg(kMaxFileSize / (1024 * 1024)));
    // Some files carry a few bytes before the header; the magic tells where it starts.
    const qsizetype magic = bytes.left(1024).indexOf(QByteArray(kMagic, sizeof kMagic));
    // Also covers a magic that was not found, as indexOf then gives -1.
    if (magic < kMagicAt)
        return NotPuz(QStringLiteral("it does not start with the Across Lite header"));
    const QByteArray b = bytes.mid(magic - kMagicAt);
    if (b.size() < kHeaderSize)
        return NotPuz(QStringLiteral("its header is cut short"));

    const int width = uint8_t(b[kSizeAt]);
    const int height = uint8_t(b[kSizeAt + 1]);
    const int clueCount = U16(b, 46);
    const bool scrambled = U16(b, 50) != 0;
    if (width < 1 || height < 1)
        return NotPuz(QStringLiteral("its grid has no squares"));
    if (width > CXWordGrid::kMaxSize || height > CXWordGrid::kMaxSize)
        return ExchangeError::Refused(ExchangeCrossword::TooLargeText(width, height));
    const qsizetype squares = qsizetype(width) * height;
    if (b.size() < kHeaderSize + 2 * squares)
        return NotPuz(QStringLiteral("its grid is cut short"));
    const QByteArray solution = b.mid(kHeaderSize, squares);
    const QByteArray state = b.mid(kHeaderSize + squares, squares);

    // For a 15 by 15 grid the texts start at 52 + 2 * 225 = 502.
    qsizetype at = kHeaderSize + 2 * squares;
    // Takes the text up to the next NUL and steps past it. Without a NUL it returns false and
    // leaves both text and position unchanged.
    auto next = [&](QByteArray& text) {
        const qsizetype end = b.indexOf('\0', at);
        if (end < 0)
            return false;
        text = b.mid(at, end - at);
        at = end + 1;
        return true;
    };
    Strings strings;
    if (!next(strings.title) || !next(strings.author) || !next(strings.copyright))
        return NotPuz(QStringLiteral("its texts are cut short"));
    for (int i = 0; i < clueCount; ++i) {
        QByteArray clue;
        if (!next(clue))
            return NotPuz(QStringLiteral("it gives %1 clues and holds fewer").arg(clueCount));
        strings.clues.push_back(clue);
    }
    next(strings.notes); // files of old versions end without notes

    // Refusals above leave out untouched; those below can leave it partly filled, so use it only
    // on success.
    out = ExchangeCrossword{};
    out.Resize(width, height);
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            const char letter = solution[qsizetype(r) * width + c];
            ExchangeCrossword::Square& s = out.At(c, r);
            // ":" marks the blocks of diagramless puzzles.
            s.kind = letter == '.' || letter == ':' ? Kind::Block : Kind::White;
            if (s.kind == Kind::White && !scrambled)
                s.solution = QString(QChar(uchar(letter)));
        }
    }

    // Extra sections: name, length, checksum, data, NUL.
    bool circles = false;
    // Eight bytes are the least a section header needs. A section that claims more data than
    // remains ends the scan without an error.
    while (at + 8 <= b.size()) {
        const QByteArray name = b.mid(at, 4);
        const int length = U16(b, at + 4);
        if (at + 8 + length > b.size())
            break;
        const QByteArray data = b.mid(at + 8, length);
        // The extra 1 skips the closing NUL: a section with 225 bytes of data takes 234 in all.
        at += 8 + length + 1;
        if (name == "GRBS") {
            // One byte per square, row by row; any nonzero byte marks a rebus. At width 15, index
            // 17 is column 2, row 1, counted from 0.
            for (qsizetype i = 0; i < data.size() && i < squares; ++i) {
                if (data[i] != 0)
                    return ExchangeError::Refused(
                        QStringLiteral(
                            "The square at %1 holds several letters (a rebus square), and a crossword "
                            "document holds one letter a square.")
                            .arg(ExchangeCrossword::SquareName(int(i % width), int(i / width))));
            }
        } else if (name == "GEXT") {
            for (const char flags : data)
                circles = circles || (uint8_t(flags) & 0x80) != 0;
        }
    }

    // Clues come without numbers, so the numbers are worked out from the grid first; clue i then
    // belongs to entry i.
    out.NumberSquares();
    const std::vector<ExchangeCrossword::Entry> entries = out.Entries();
    // This equality also keeps the index into strings.clues below within range.
    if (int(entries.size()) != clueCount)
        return NotPuz(QStringLiteral("it has %1 clues for the %2 answers of its grid")
                              .arg(clueCount)
                              .arg(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const ExchangeCrossword::Clue clue{entries[i].number, QString::fromLatin1(strings.clues[i])};
        (entries[i].across ? out.across : out.down).push_back(clue);
    }
    out.title = QString::fromLatin1(strings.title).simplified();

    const uint16_t cib = Checksum(b.constData() + kSizeAt, 8);
    uint16_t file = Checksum(solution, cib);
    file = Checksum(state, file);
    file = TextChecksum(strings, file);
    if (cib != U16(b, 14) || file != U16(b, 0))
        out.notes << QStringLiteral("The checksums of the file do not match its contents; it may have been "
                                    "changed since it was made.");
    if (scrambled)
        out.notes << QStringLiteral(
            "The solution of the file is locked (scrambled): the answer boxes have no "
            "answers.");
    if (circles)
        out.notes << QStringLiteral("The circles in the squares were left out.");
    return {};
}
