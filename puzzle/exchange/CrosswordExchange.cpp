#include "exchange/CrosswordExchange.h"

#include "crossword/CXWordDoc.h"
#include "page/DocumentText.h"

#include <map>
#include <set>
#include <tuple>

namespace {

// A character as a message names it: itself and its code point, "😀, U+1F600".
QString CharacterNamed(char32_t bad) {
    // Pads the hexadecimal code to at least four digits: 0x3A9 becomes "3a9", then "3A9", then
    // "03A9". Longer codes keep all their digits.
    return QStringLiteral("%1, U+%2")
        .arg(QString::fromUcs4(&bad, 1),
             QString::number(uint(bad), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

using Entry = ExchangeCrossword::Entry;
using Kind = ExchangeCrossword::Kind;

QString EntryName(int number, bool across) {
    return QStringLiteral("%1 %2").arg(number).arg(across ? QStringLiteral("across")
                                                          : QStringLiteral("down"));
}

// The tail of a refusal: it starts in lower case and brings its own full stop, so the text before
// it must end in a comma or a bracket.
QString NotWritable(const QString& format) {
    return QStringLiteral("so the crossword cannot be written as %1.").arg(format);
}

// Identifies an answer by start square, length and direction. Boxes and runs are compared by this
// key, so both must build it in the same order.
std::tuple<int, int, int, bool> KeyOf(int column, int row, int length, bool across) {
    return {column, row, length, across};
}

// The file's mark on a square, for messages.
QString FileMark(const ExchangeCrossword::Square& s) {
    if (s.number < 0)
        return QStringLiteral("is labelled \"%1\" in the file").arg(s.label);
    if (s.number == 0)
        return QStringLiteral("has no number in the file");
    return QStringLiteral("is numbered %1 in the file").arg(s.number);
}
} // namespace

// Refuses unless every box is a run and every run has a box. Use out only when no error comes
// back, since a refusal after the box checks can leave it partly filled.
ExchangeError CrosswordExchange::FromDocument(const CXWordDoc& doc, const QString& format,
                                              ExchangeCrossword& out) {
    const CXWordGrid& g = doc.Grid();
    if (g.NoClues <= 0)
        return ExchangeError::Refused(
            QStringLiteral("The crossword has no answer boxes, so there is nothing to write as %1.")
                .arg(format));
    // Keeps the loops over the boxes within kMaxClues even if NoClues is larger.
    const int count = std::min<int>(g.NoClues, CXWordGrid::kMaxClues);
    for (int i = 0; i < count; ++i) {
        const ClueItem& item = g.Items[size_t(i)];
        // Must come before the edge check, which looks at square Length - 1: a length of 0 would
        // ask for square -1.
        if (item.Length < 2)
            return ExchangeError::Refused(QStringLiteral("%1 is shorter than two squares, %2")
                                              .arg(g.ItemLabel(i), NotWritable(format)));
        if (!g.InsideGrid(item.SquareColumn(0), item.SquareRow(0)) ||
            !g.InsideGrid(item.SquareColumn(item.Length - 1), item.SquareRow(item.Length - 1)))
            return ExchangeError::Refused(QStringLiteral("%1 reaches beyond the edge of the grid, %2")
                                              .arg(g.ItemLabel(i), NotWritable(format)));
    }

    out = ExchangeCrossword{};
    out.Resize(g.XSize, g.YSize);
    for (int r = 0; r < g.YSize; ++r) {
        for (int c = 0; c < g.XSize; ++c) {
            const int state = g.CellState[size_t(c)][size_t(r)];
            // The state is negative for a clash, positive for a square that a box covers and 0 for
            // one that none covers.
            if (state < 0)
                return ExchangeError::Refused(
                    QStringLiteral(
                        "The answers clash at %1 (a red square: two boxes disagree on its letter or "
                        "overlap there), %2 Mend the clash first.")
                        .arg(ExchangeCrossword::SquareName(c, r), NotWritable(format)));
            ExchangeCrossword::Square& s = out.At(c, r);
            if (state > 0) {
                s.kind = Kind::White;
                const char letter = g.Letters[size_t(c)][size_t(r)];
                // A space stands for a square without a letter, and its solution stays empty. The
                // cast to uchar keeps accented letters right where char is signed: the byte 0xC9
                // must become U+00C9, not a negative number.
                if (letter != ' ')
                    s.solution = QString(QChar(uchar(letter)));
            } else {
                s.kind = g.Shape[size_t(c)][size_t(r)] != 0 ? Kind::Block : Kind::Void;
            }
        }
    }

    // The boxes must be the grid's answers, one for one.
    const std::vector<Entry> entries = out.Entries();
    // First every box is looked up among the runs, then every run among the boxes. Two boxes of
    // three squares end to end in a row, for example, form one run of six: the key with length 3
    // is not in runs, and the first box is refused.
    std::set<std::tuple<int, int, int, bool>> runs;
    for (const Entry& e : entries)
        runs.insert(KeyOf(e.column, e.row, e.length, e.across));
    std::map<std::tuple<int, int, int, bool>, int> boxes;
    for (int i = 0; i < count; ++i) {
        const ClueItem& item = g.Items[size_t(i)];
        const auto key = KeyOf(item.XPos, item.YPos, item.Length, item.Across != 0);
        if (!runs.count(key))
            return ExchangeError::Refused(
                QStringLiteral(
                    "Crossword files end every answer at a block or at the edge of the grid: %1 runs "
                    "on into the white squares beyond its ends, which a reader would take for one "
                    "longer answer, %2")
                    .arg(g.ItemLabel(i), NotWritable(format)));
        // Keeps the box's index, so that the clue can be fetched from the run further down.
        boxes.emplace(key, i);
    }
    for (const Entry& e : entries) {
        if (!boxes.count(KeyOf(e.column, e.row, e.length, e.across)))
            return ExchangeError::Refused(
                QStringLiteral(
                    "Crossword files take every run of two or more white squares for an answer: the "
                    "%1 squares %2 from %3 make one that no answer box covers, %4")
                    .arg(e.length)
                    .arg(e.across ? QStringLiteral("across") : QStringLiteral("down"),
                         ExchangeCrossword::SquareName(e.column, e.row), NotWritable(format)));
    }

    out.NumberSquares();
    for (const Entry& e : entries) {
        // at() finds its key, because the loop above has refused any run without a box.
        const ClueItem& item = g.Items[size_t(boxes.at(KeyOf(e.column, e.row, e.length, e.across)))];
        ExchangeCrossword::Clue clue{e.number, QString::fromLatin1(item.Clue)};
        (e.across ? out.across : out.down).push_back(clue);
    }
    out.title = QString::fromLatin1(doc.Page().Title);
    return {};
}

// Checks size, squares, numbering and clue numbers before it touches doc. Characters are converted
// only while the boxes are filled, so a refusal there comes after doc has been reset, and the
// caller must not count on its former contents after an error. notes is replaced, not added to.
ExchangeError CrosswordExchange::ToDocument(const ExchangeCrossword& x, CXWordDoc& doc, QStringList& notes) {
    notes = x.notes;
    if (x.width > CXWordGrid::kMaxSize || x.height > CXWordGrid::kMaxSize)
        return ExchangeError::Refused(ExchangeCrossword::TooLargeText(x.width, x.height));
    // At() does not check its index, so the number of squares must match the size before any loop
    // below reads them.
    if (x.width < 1 || x.height < 1 || x.squares.size() != size_t(x.width) * size_t(x.height))
        return ExchangeError::Unreadable(QStringLiteral("The crossword has no squares."));

    for (int r = 0; r < x.height; ++r) {
        for (int c = 0; c < x.width; ++c) {
            if (x.IsWhite(c, r) && x.At(c, r).solution.size() > 1)
                return ExchangeError::Refused(
                    QStringLiteral("The square at %1 holds several letters (a rebus square), and a crossword "
                                   "document holds one letter a square.")
                        .arg(ExchangeCrossword::SquareName(c, r)));
        }
    }

    const std::vector<Entry> entries = x.Entries();
    // One flag for each square, row by row like squares: in a grid 5 wide, column 2 of row 1 is
    // flag 1 * 5 + 2 = 7. A white square still unset after the loop lies in no run, across or
    // down.
    std::vector<bool> covered(x.squares.size(), false);
    for (const Entry& e : entries) {
        for (int p = 0; p < e.length; ++p) {
            const int c = e.across ? e.column + p : e.column;
            const int r = e.across ? e.row : e.row + p;
            covered[size_t(r) * size_t(x.width) + size_t(c)] = true;
        }
    }
    for (int r = 0; r < x.height; ++r) {
        for (int c = 0; c < x.width; ++c) {
            if (x.IsWhite(c, r) && !covered[size_t(r) * size_t(x.width) + size_t(c)])
                return ExchangeError::Refused(
                    QStringLiteral(
                        "The white square at %1 belongs to no answer of two or more squares, and a "
                        "crossword document has only answer boxes.")
                        .arg(ExchangeCrossword::SquareName(c, r)));
        }
    }
    // Must precede the filling, which appends one box for each entry.
    if (entries.size() > size_t(CXWordGrid::kMaxClues))
        return ExchangeError::Refused(
            QStringLiteral("The crossword has %1 answers; a crossword document holds at "
                           "most %2.")
                .arg(entries.size())
                .arg(CXWordGrid::kMaxClues));

    // The file's numbers must be the document's own.
    std::map<std::pair<int, int>, int> starts;
    // An across and a down answer from the same square share one number, so the second assignment
    // changes nothing.
    for (const Entry& e : entries)
        starts[{e.column, e.row}] = e.number;
    for (int r = 0; r < x.height; ++r) {
        for (int c = 0; c < x.width; ++c) {
            const ExchangeCrossword::Square& s = x.At(c, r);
            if (s.kind != Kind::White)
                continue;
            const auto it = starts.find({c, r});
            // 0 means that no answer starts here, which matches a square without a number. If the
            // file shows 5 where the run is numbered 4, or has a label (-1), the two differ and
            // the file is refused. Numbers on blocks and voids are not compared.
            const int own = it == starts.end() ? 0 : it->second;
            if (s.number == own)
                continue;
            const QString here =
                own == 0 ? QStringLiteral("starts no answer here") : QStringLiteral("is %1 here").arg(own);
            // The three texts go into a single arg() call, so a "%2" inside a label from the file
            // is not taken for a placeholder.
            return ExchangeError::Refused(QStringLiteral("The file numbers its squares differently from the "
                                                         "crossword's own numbering: %1 %2 and %3.")
                                              .arg(ExchangeCrossword::SquareName(c, r), FileMark(s), here));
        }
    }

    // Clues by answer.
    std::map<std::pair<int, bool>, QString> clues;
    // The key holds the direction too, since 1 across and 1 down are different clues.
    for (const bool across : {true, false}) {
        for (const ExchangeCrossword::Clue& clue : across ? x.across : x.down) {
            const bool exists = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) {
                return e.number == clue.number && e.across == across;
            });
            if (!exists)
                return ExchangeError::Refused(
                    QStringLiteral(
                        "The file has a clue for %1, and its grid has no such answer, so its numbering "
                        "differs from the crossword's own.")
                        .arg(EntryName(clue.number, across)));
            // emplace leaves an existing clue alone and reports false, which is how a second clue
            // for the same answer shows up.
            if (!clues.emplace(std::make_pair(clue.number, across), clue.text).second)
                return ExchangeError::Refused(
                    QStringLiteral("The file has two clues for %1, and an answer box holds one.")
                        .arg(EntryName(clue.number, across)));
        }
    }

    // From here on doc is changed. The grid gets its size and outline before any box is appended.
    doc.ResetDocument();
    CXWordGrid& g = doc.Grid();
    g.Reset(x.width, x.height);
    for (int r = 0; r < x.height; ++r)
        for (int c = 0; c < x.width; ++c)
            g.Shape[size_t(c)][size_t(r)] = x.At(c, r).kind == Kind::Void ? 0 : 1;

    int withoutClue = 0;
    int withoutAnswer = 0;
    for (const Entry& e : entries) {
        g.AppendItem(e.column, e.row, e.length, e.across);
        // The box just appended is the last one, and the reference is used only until the next is
        // appended.
        ClueItem& item = g.Items[size_t(g.NoClues - 1)];
        const auto clue = clues.find({e.number, e.across});
        // A clue that is absent and one that is empty count alike, and the box's clue is not set.
        if (clue == clues.end() || clue->second.isEmpty()) {
            ++withoutClue;
        } else {
            char32_t bad = 0;
            if (!DocumentText::ToLatin1(clue->second, item.Clue, &bad))
                return ExchangeError::Refused(
                    QStringLiteral("The clue of %1 holds a character (%2) that a "
                                   "crossword document cannot hold.")
                        .arg(EntryName(e.number, e.across), CharacterNamed(bad)));
        }
        QString answer;
        for (int p = 0; p < e.length; ++p) {
            const QString& letter =
                x.At(e.across ? e.column + p : e.column, e.across ? e.row : e.row + p).solution;
            // One missing letter drops the whole answer: C, A and an empty square give no answer
            // rather than "CA", which would not fill a box of three.
            if (letter.isEmpty()) {
                answer.clear();
                break;
            }
            answer += letter;
        }
        if (answer.isEmpty()) {
            ++withoutAnswer;
            continue;
        }
        char32_t bad = 0;
        // The converted answer must have exactly one byte for each square of its box.
        if (!DocumentText::ToLatin1(answer, item.Answer, &bad) || item.Answer.size() != e.length)
            return ExchangeError::Refused(
                QStringLiteral("The answer of %1 holds a letter (%2) that a crossword "
                               "document cannot hold.")
                    .arg(EntryName(e.number, e.across), bad ? QString::fromUcs4(&bad, 1) : QString()));
    }

    QByteArray title;
    char32_t bad = 0;
    // simplified() trims the ends and turns each run of white space, line breaks included, into
    // one space, so the title is a single line.
    if (!DocumentText::ToLatin1(x.title.simplified(), title, &bad))
        return ExchangeError::Refused(
            QStringLiteral("The title holds a character (%1) that a crossword document cannot hold.")
                .arg(CharacterNamed(bad)));
    doc.Page().SetTitleFromFile(title);
    if (title.size() > PageSettings::kTitleCapacity)
        notes << QStringLiteral("The title was cut to %1 characters.").arg(PageSettings::kTitleCapacity);

    // With 20 answers, 20 without letters give the first note and 3 give the second with its
    // count.
    if (withoutAnswer == int(entries.size()))
        notes << QStringLiteral("The file gives no solution: the answer boxes have no answers.");
    else if (withoutAnswer > 0)
        notes << QStringLiteral(
                     "The solution of the file leaves %1 answer(s) incomplete: those boxes have no "
                     "answer.")
                     .arg(withoutAnswer);
    if (withoutClue > 0)
        notes << QStringLiteral("%1 answer(s) have no clue in the file.").arg(withoutClue);

    // Comes last, once the outline and all boxes with their answers are in place.
    g.Recompute();
    return {};
}
