/*
 * Turns crosswords and word searches into ipuz text, and ipuz text into an ExchangeCrossword. The
 * writers build the JSON by hand with Quoted, Header and Rows. The reader lets Qt parse it and
 * then walks the grid, the solution and the clues in that order, because letters are taken only
 * for squares the grid made white. HtmlText and PlainText are a pair: titles and clues are HTML in
 * the file and plain text in the program. What a crossword document cannot hold is refused, as
 * bars are, or dropped with a note, as colours are.
 */
#include "exchange/IpuzFile.h"

#include "crossword/CXWordGrid.h"
#include "wordsearch/CPuzzleDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>
#include <set>

namespace {
constexpr char kVersion[] = "http://ipuz.org/v2";
constexpr char kCrosswordKind[] = "http://ipuz.org/crossword#1";
constexpr char kWordSearchKind[] = "http://ipuz.org/wordsearch#1";

// --- Writing: the fields in a fixed order, one grid row a line, so the file reads well as text.

QString Quoted(const QString& text) {
    // Gives a complete JSON string, quotes included, so callers must not add their own. Characters
    // outside ASCII go out as they are, since the writers encode the whole text as UTF-8.
    QString out = QStringLiteral("\"");
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(int(ch.unicode()), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    return out + QLatin1Char('"');
}

// Opens the JSON object and ends with a comma, so the caller must add at least one more field and
// the closing brace. The title is quoted here but must already be HTML.
QString Header(const char* kind, const QString& title, int width, int height) {
    return QStringLiteral("{\n  \"version\": %1,\n  \"kind\": [%2],\n  \"title\": %3,\n"
                          "  \"dimensions\": {\"width\": %4, \"height\": %5},\n")
        .arg(Quoted(QString::fromLatin1(kVersion)), Quoted(QString::fromLatin1(kind)), Quoted(title))
        .arg(width)
        .arg(height);
}

// "  \"name\": [\n    [a, b],\n    [c, d]\n  ]" from rows of already written values.
QString Rows(const char* name, const std::vector<QStringList>& rows) {
    // The values go in unchanged, so a text must have been through Quoted. No comma follows the
    // closing bracket; the caller adds it when another field comes.
    QStringList lines;
    for (const QStringList& row : rows)
        lines << QStringLiteral("    [%1]").arg(row.join(QStringLiteral(", ")));
    return QStringLiteral("  \"%1\": [\n%2\n  ]")
        .arg(QString::fromLatin1(name), lines.join(QStringLiteral(",\n")));
}

// --- Reading

using Kind = ExchangeCrossword::Kind;

// For files that break the format itself. A readable file with something a crossword document
// cannot hold gets Refused and a sentence of its own.
ExchangeError NotIpuz(const QString& what) {
    return ExchangeError::Unreadable(
        QStringLiteral("This is not an ipuz crossword file that can be read: %1.").arg(what));
}

// A clue number or square number: a whole number as a number or a text.
bool WholeNumber(const QJsonValue& v, int& number) {
    // number counts only when the result is true. The text "12" gives 12, while 2.5, -1 and "12a"
    // give false. Zero passes, so callers that need at least 1 test for that themselves.
    if (v.isDouble()) {
        // The range first: a double beyond int (1e22, say) must not be converted to see if it is whole.
        const double d = v.toDouble();
        if (!(d >= 0 && d <= 1e6) || d != std::floor(d))
            return false;
        number = int(d);
        return true;
    }
    if (v.isString()) {
        bool ok = false;
        number = v.toString().trimmed().toInt(&ok);
        return ok && number >= 0;
    }
    return false;
}

QString TextOf(const QJsonValue& v) {
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble());
    return QString();
}

// What the file's styles say about one square.
struct StyleMarks {
    bool circle = false;
    bool coloured = false;
    bool barred = false;
};

// A style is an object written in the square or the name of one in the file's styles; an unknown
// name gives an empty object and so no marks. Marks are set here and never cleared, so the caller
// passes a fresh StyleMarks to learn about one square.
void ReadStyle(const QJsonValue& style, const QJsonObject& named, StyleMarks& marks) {
    QJsonObject s = style.toObject();
    if (style.isString())
        s = named.value(style.toString()).toObject();
    if (s.isEmpty())
        return;
    if (s.contains(QLatin1String("shapebg")))
        marks.circle = true;
    for (const char* key : {"color", "colortext", "colorborder", "highlight", "imagebg"})
        if (s.contains(QLatin1String(key)))
            marks.coloured = true;
    if (!s.value(QLatin1String("barred")).toString().isEmpty())
        marks.barred = true;
}

// How the file writes a block and an empty square. The initial values hold where the file does not
// say otherwise.
struct Conventions {
    QJsonValue block = QStringLiteral("#");
    QJsonValue empty = 0;
    QJsonObject styles;
};

// With a number on either side the texts are compared, so the number 0 matches the text "0".
// Otherwise type and value must both be equal.
bool SameValue(const QJsonValue& a, const QJsonValue& b) {
    if (a.isDouble() || b.isDouble())
        return TextOf(a) == TextOf(b) && !TextOf(a).isEmpty();
    return a == b;
}

// One cell of the puzzle grid into a square (its kind, number, label).
void ReadPuzzleCell(const QJsonValue& cell, const Conventions& conventions, ExchangeCrossword::Square& square,
                    StyleMarks& marks) {
    // The order of the tests matters: null, then block, then empty, and only what is left can be a
    // number or a label. The usual "#" and 0 are understood even when the file declares other
    // signs.
    QJsonValue value = cell;
    if (cell.isObject()) {
        const QJsonObject o = cell.toObject();
        ReadStyle(o.value(QLatin1String("style")), conventions.styles, marks);
        // A square given as an object may leave out its cell and then gets the file's empty value.
        value = o.contains(QLatin1String("cell")) ? o.value(QLatin1String("cell"))
                                                  : QJsonValue(conventions.empty);
    }
    square = ExchangeCrossword::Square{};
    if (value.isNull() || value.isUndefined() ||
        (value.isString() && value.toString() == QLatin1String("null"))) {
        square.kind = Kind::Void;
        return;
    }
    if (SameValue(value, conventions.block) || (value.isString() && value.toString() == QLatin1String("#"))) {
        square.kind = Kind::Block;
        return;
    }
    square.kind = Kind::White;
    if (SameValue(value, conventions.empty) || (value.isDouble() && value.toDouble() == 0) ||
        (value.isString() && (value.toString().isEmpty() || value.toString() == QLatin1String("0"))))
        return;
    // The text "12" becomes number 12. What is no whole number from 0 up, such as "A" or -3, is
    // kept as a label with number -1.
    int number = 0;
    if (WholeNumber(value, number)) {
        square.number = number;
    } else {
        square.number = -1;
        square.label = TextOf(value);
    }
}

// One cell of the solution: its letters, or nothing.
QString ReadSolutionCell(const QJsonValue& cell, const Conventions& conventions) {
    // Null, a block, the empty value and an object without "value" all end as an empty text. Of a
    // list only the first entry counts, and an empty list gives undefined, so nothing. Several
    // letters in one square stay together.
    QJsonValue value = cell;
    if (cell.isObject())
        value = cell.toObject().value(QLatin1String("value"));
    if (value.isArray())
        value = value.toArray().first();
    if (value.isNull() || value.isUndefined() || SameValue(value, conventions.block))
        return QString();
    const QString text = TextOf(value).trimmed();
    if (text == QLatin1String("#") || text == QLatin1String("null") || SameValue(value, conventions.empty))
        return QString();
    return text;
}

// The clues of one direction.
ExchangeError ReadClues(const QJsonValue& list, const QString& direction,
                        std::vector<ExchangeCrossword::Clue>& out) {
    // Appends in the file's order and stops at the first clue it cannot take. Those before it stay
    // in out, so after an error the whole read must be given up.
    if (!list.isArray())
        return NotIpuz(QStringLiteral("its %1 clues are not a list").arg(direction));
    for (const QJsonValue& item : list.toArray()) {
        QJsonValue number;
        QString text;
        bool several = false;
        if (item.isArray()) {
            // The short form is [number, text]. at() gives undefined beyond the end, so a missing
            // text is empty and a missing number fails the test below.
            const QJsonArray a = item.toArray();
            number = a.at(0);
            text = a.at(1).toString();
        } else if (item.isObject()) {
            const QJsonObject o = item.toObject();
            number = o.value(QLatin1String("number"));
            // A list of one number stands for that number. A list beside a "number", an empty list
            // or a list of two or more counts as spanning several answers.
            if (number.isUndefined() && o.value(QLatin1String("numbers")).toArray().size() == 1)
                number = o.value(QLatin1String("numbers")).toArray().at(0);
            else if (o.contains(QLatin1String("numbers")))
                several = true;
            if (!o.value(QLatin1String("continued")).toArray().isEmpty())
                several = true;
            text = o.value(QLatin1String("clue")).toString();
        } else {
            return NotIpuz(QStringLiteral("one of its %1 clues has no number").arg(direction));
        }
        int n = 0;
        if (number.isArray() || several)
            return ExchangeError::Refused(
                QStringLiteral("The clue \"%1\" spans several answers, and an answer box "
                               "of a crossword document has a clue of its own.")
                    .arg(IpuzFile::PlainText(text)));
        // WholeNumber accepts 0, but clue numbers start at 1.
        if (!WholeNumber(number, n) || n < 1)
            return ExchangeError::Refused(
                QStringLiteral("The %1 clue \"%2\" is numbered \"%3\", which is not a "
                               "number the crossword's own numbering gives.")
                    .arg(direction, IpuzFile::PlainText(text), TextOf(number)));
        out.push_back(ExchangeCrossword::Clue{n, IpuzFile::PlainText(text)});
    }
    return {};
}
} // namespace

QString IpuzFile::PlainText(const QString& html) {
    // Breaks and tags are dealt with before references are decoded, so an escaped less-than sign
    // stays visible text and is never taken for the start of a tag. Tags outside this list are
    // left in the text.
    static const QRegularExpression tags(
        QStringLiteral("</?(?:i|b|u|s|em|strong|big|small|sup|sub|span|font|strike)(?:\\s[^>]*)?>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression breaks(QStringLiteral("<br\\s*/?>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    QString text = html;
    text.replace(breaks, QStringLiteral(" "));
    text.remove(tags);
    // White space in the markup is a single space, as HTML shows it; white space written as a
    // character reference is kept.
    text = text.simplified();
    QString out;
    qsizetype at = 0;
    // One pass from left to right: the text before each reference is copied, then its character.
    // Decoded text is not looked at again, so &amp;lt; gives &lt; and not a less-than sign.
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString name = m.captured(1);
        uint code = 0;
        if (name.startsWith(QLatin1String("#x")) || name.startsWith(QLatin1String("#X")))
            code = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(QLatin1Char('#')))
            code = name.mid(1).toUInt();
        else if (name == QLatin1String("amp"))
            code = '&';
        else if (name == QLatin1String("lt"))
            code = '<';
        else if (name == QLatin1String("gt"))
            code = '>';
        else if (name == QLatin1String("quot"))
            code = '"';
        else if (name == QLatin1String("apos"))
            code = '\'';
        else if (name == QLatin1String("nbsp"))
            code = ' ';
        // Names not listed above leave code at 0. They, zero itself and values beyond the last
        // Unicode code point are copied unchanged, so &eacute; stays as it is.
        if (code == 0 || code > 0x10FFFF) {
            out += m.captured(0);
            continue;
        }
        const char32_t c32 = char32_t(code);
        out += QString::fromUcs4(&c32, 1);
    }
    return out + text.mid(at);
}

QString IpuzFile::HtmlText(const QString& text) {
    // Escapes so that PlainText gives the same text back. Quotation marks are left alone, since
    // Quoted escapes them for JSON.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == QLatin1Char('&')) {
            out += QStringLiteral("&amp;");
        } else if (ch == QLatin1Char('<')) {
            out += QStringLiteral("&lt;");
        } else if (ch == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (ch.isSpace()) {
            // A reader of HTML keeps one plain space between other characters as it is.
            const bool single = ch == QLatin1Char(' ') && i > 0 && i + 1 < text.size() &&
                                !text[i - 1].isSpace() && !text[i + 1].isSpace();
            // Two spaces between a and b become a&#32;&#32;b, because PlainText would shrink plain
            // ones to a single space. Spaces at either end are written the same way, as
            // simplified() would trim them.
            out += single ? QString(ch) : QStringLiteral("&#%1;").arg(int(ch.unicode()));
        } else {
            out += ch;
        }
    }
    return out;
}

QByteArray IpuzFile::WriteCrossword(const ExchangeCrossword& x) {
    std::vector<QStringList> puzzle, solution;
    bool anyLetter = false;
    for (int r = 0; r < x.height; ++r) {
        QStringList p, s;
        for (int c = 0; c < x.width; ++c) {
            const ExchangeCrossword::Square& q = x.At(c, r);
            switch (q.kind) {
            case Kind::Void:
                p << QStringLiteral("null");
                s << QStringLiteral("null");
                break;
            case Kind::Block:
                p << QStringLiteral("\"#\"");
                s << QStringLiteral("\"#\"");
                break;
            case Kind::White:
                // A negative number, which the reader gives a labelled square, is written as 0,
                // the file's empty value.
                p << QString::number(std::max(q.number, 0));
                // A white square without an answer is null only in the solution; its 0 in the
                // puzzle grid keeps it white when read back.
                s << (q.solution.isEmpty() ? QStringLiteral("null") : Quoted(q.solution));
                anyLetter = anyLetter || !q.solution.isEmpty();
                break;
            }
        }
        puzzle.push_back(p);
        solution.push_back(s);
    }
    auto clues = [](const std::vector<ExchangeCrossword::Clue>& list) {
        QStringList items;
        for (const ExchangeCrossword::Clue& c : list)
            items << QStringLiteral("      [%1, %2]").arg(c.number).arg(Quoted(HtmlText(c.text)));
        return QStringLiteral("[\n%1\n    ]").arg(items.join(QStringLiteral(",\n")));
    };
    QString json = Header(kCrosswordKind, HtmlText(x.title), x.width, x.height);
    // These must match the "#" and 0 written into the grid above, since a reader goes by them.
    json += QStringLiteral("  \"block\": \"#\",\n  \"empty\": 0,\n");
    json += Rows("puzzle", puzzle) + QStringLiteral(",\n");
    // A document without any answer typed has no solution to give.
    if (anyLetter)
        json += Rows("solution", solution) + QStringLiteral(",\n");
    json += QStringLiteral("  \"clues\": {\n    \"Across\": %1,\n    \"Down\": %2\n  }\n}\n")
                .arg(clues(x.across), clues(x.down));
    return json.toUtf8();
}

ExchangeError IpuzFile::WriteWordSearch(const CPuzzleDoc& doc, QByteArray& out) {
    // Every word is checked against the grid first, and out is assigned only at the end, so a
    // refusal leaves it untouched. The sizes are clamped because they bound the indexes into the
    // letter and mask arrays.
    const int width = std::clamp(int(doc.Width), 1, CPuzzleDoc::kMaxSize);
    const int height = std::clamp(int(doc.Height), 1, CPuzzleDoc::kMaxSize);
    const int words = std::min(int(doc.NoWords), CPuzzleDoc::kMaxWords);
    if (words == 0)
        return ExchangeError::Refused(
            QStringLiteral("The word search has no words, so there is nothing to write as an ipuz file."));
    // The arrays take the column first. Without uchar a letter above 0x7F would be negative where
    // char is signed and give another character.
    auto letterAt = [&](int c, int r) {
        return QString(QChar(uchar(doc.GridLetters[size_t(c)][size_t(r)])));
    };

    QStringList solution;
    std::set<QString> seen;
    for (int k = 0; k < words; ++k) {
        const QString typed = QString::fromLatin1(doc.Word(k));
        // Words from index PlacedWords on have no place in the grid, so this comes before their
        // position is used.
        if (k >= doc.PlacedWords)
            return ExchangeError::Refused(
                QStringLiteral("The word %1 is not in the grid (the last layout could not "
                               "fit it); Redo, or make the grid larger, first.")
                    .arg(typed));
        const int len = int(doc.Word(k).size());
        const int x = doc.WordX[size_t(k)], y = doc.WordY[size_t(k)];
        const int dx = doc.WordDX[size_t(k)], dy = doc.WordDY[size_t(k)];
        QString word;
        QStringList cells;
        for (int i = 0; i < len; ++i) {
            // Letter i lies i steps from the start: from [2, 5] with dx 1 and dy -1, three letters
            // take [2, 5], [3, 4] and [4, 3]. The bounds are tested before the mask is read; a
            // mask of 0 is a square outside the shape.
            const int c = x + i * dx, r = y + i * dy;
            if (c < 0 || r < 0 || c >= width || r >= height || doc.ShapeMask[size_t(c)][size_t(r)] == 0)
                return ExchangeError::Refused(
                    QStringLiteral("The word %1 runs outside the grid; Redo first.").arg(typed));
            word += letterAt(c, r);
            cells << QStringLiteral("[%1, %2]").arg(c).arg(r);
        }
        // Case is ignored here, but the file gets the grid's spelling, so its word list and its
        // letters agree.
        if (word.compare(typed, Qt::CaseInsensitive) != 0)
            return ExchangeError::Refused(
                QStringLiteral("The grid does not hold the word %1 where its place says; Redo first.")
                    .arg(typed));
        // word becomes a key of the JSON object "solution", where keys must differ. Words typed as
        // "Cat" and "CAT" also clash here when the grid spells both alike.
        if (!seen.insert(word).second)
            return ExchangeError::Refused(
                QStringLiteral("The word list holds %1 twice, and an ipuz word search "
                               "names each word once.")
                    .arg(typed));
        solution << QStringLiteral("    %1: [%2]").arg(Quoted(word), cells.join(QStringLiteral(", ")));
    }

    std::vector<QStringList> puzzle;
    for (int r = 0; r < height; ++r) {
        QStringList row;
        for (int c = 0; c < width; ++c)
            row << (doc.ShapeMask[size_t(c)][size_t(r)] == 0 ? QStringLiteral("null")
                                                             : Quoted(letterAt(c, r)));
        puzzle.push_back(row);
    }
    QString json = Header(kWordSearchKind, HtmlText(QString::fromLatin1(doc.Page().Title)), width, height);
    json += Rows("puzzle", puzzle) + QStringLiteral(",\n");
    json += QStringLiteral("  \"solution\": {\n%1\n  }\n}\n").arg(solution.join(QStringLiteral(",\n")));
    out = json.toUtf8();
    return {};
}

ExchangeError IpuzFile::ReadCrossword(const QByteArray& bytes, ExchangeCrossword& out) {
    // The checks run from the outside in: size, JSON, version, kind, dimensions, number of rows.
    // out is replaced only after these; a refusal later on leaves it partly filled.
    if (bytes.size() > kMaxFileSize)
        return NotIpuz(QStringLiteral("it is larger than %1 MiB").arg(kMaxFileSize / (1024 * 1024)));
    QByteArray text = bytes.trimmed();
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.mid(3).trimmed();
    // Some sites serve the file as a script call.
    if (text.startsWith("ipuz(")) {
        if (text.endsWith(';'))
            text.chop(1);
        // ipuz({}) has 8 bytes: 5 go at the front and 1 at the end, which leaves the 2 from offset
        // 5. Without the closing bracket the text stays whole and fails as JSON.
        if (text.endsWith(')'))
            text = text.mid(5, text.size() - 6);
    }
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return NotIpuz(
            QStringLiteral("it is not JSON (%1 at byte %2)").arg(error.errorString()).arg(error.offset));
    if (!json.isObject())
        return NotIpuz(QStringLiteral("it is not a JSON object"));
    const QJsonObject root = json.object();
    if (!root.value(QLatin1String("version")).toString().startsWith(QLatin1String("http://ipuz.org/v")))
        return NotIpuz(QStringLiteral("it names no ipuz version"));

    QStringList kinds;
    for (const QJsonValue& k : root.value(QLatin1String("kind")).toArray())
        kinds << k.toString();
    // One crossword kind among several is enough. Only the beginning is compared, so variants and
    // other versions of the crossword kind pass.
    if (!std::any_of(kinds.begin(), kinds.end(), [](const QString& k) {
            return k.startsWith(QLatin1String("http://ipuz.org/crossword"));
        }))
        return ExchangeError::Refused(
            QStringLiteral("The ipuz file holds a puzzle of another kind (%1), and only "
                           "crosswords open as crossword documents.")
                .arg(kinds.isEmpty() ? QStringLiteral("none named") : kinds.join(QStringLiteral(", "))));

    const QJsonObject dimensions = root.value(QLatin1String("dimensions")).toObject();
    const QJsonValue widthValue = dimensions.value(QLatin1String("width"));
    const QJsonValue heightValue = dimensions.value(QLatin1String("height"));
    int width = 0, height = 0;
    if (widthValue.isUndefined() || heightValue.isUndefined())
        return NotIpuz(QStringLiteral("its dimensions are missing"));
    if (!WholeNumber(widthValue, width) || !WholeNumber(heightValue, height) || width < 1 || height < 1) {
        // As the file writes them: a number beyond any grid, a fraction, a text.
        const auto shown = [](const QJsonValue& v) {
            // A QJsonDocument holds a list or an object at the top, so the value is wrapped in a
            // list and the brackets are cut off again: 2.5 goes through [2.5].
            const QByteArray json = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
            return QString::fromUtf8(json.mid(1, json.size() - 2));
        };
        return NotIpuz(QStringLiteral("its dimensions (%1 by %2) are no whole numbers of squares from 1 up")
                           .arg(shown(widthValue), shown(heightValue)));
    }
    // WholeNumber lets numbers up to 1000000 through, so the grid's own limit is tested here,
    // before Resize.
    if (width > CXWordGrid::kMaxSize || height > CXWordGrid::kMaxSize)
        return ExchangeError::Refused(ExchangeCrossword::TooLargeText(width, height));

    Conventions conventions;
    if (root.contains(QLatin1String("block")))
        conventions.block = root.value(QLatin1String("block"));
    if (root.contains(QLatin1String("empty")))
        conventions.empty = root.value(QLatin1String("empty"));
    conventions.styles = root.value(QLatin1String("styles")).toObject();

    const QJsonArray puzzle = root.value(QLatin1String("puzzle")).toArray();
    // A missing puzzle, or one that is no list, counts as 0 rows and ends here, since height is at
    // least 1.
    if (puzzle.size() != height)
        return NotIpuz(QStringLiteral("its puzzle grid has %1 rows, and its dimensions say %2")
                           .arg(puzzle.size())
                           .arg(height));
    out = ExchangeCrossword{};
    out.Resize(width, height);
    StyleMarks marks;
    for (int r = 0; r < height; ++r) {
        const QJsonArray row = puzzle.at(r).toArray();
        if (row.size() != width)
            return NotIpuz(
                QStringLiteral("row %1 of its puzzle grid has %2 squares, and its dimensions say %3")
                    .arg(r + 1)
                    .arg(row.size())
                    .arg(width));
        for (int c = 0; c < width; ++c) {
            // Fresh for each square, so a bar is reported with the square that has it. The outer
            // marks only gather what the notes need, one note however many squares are concerned.
            StyleMarks square;
            ReadPuzzleCell(row.at(c), conventions, out.At(c, r), square);
            if (square.barred)
                return ExchangeError::Refused(
                    QStringLiteral(
                        "The grid marks the ends of its answers with bars between squares (at %1), and "
                        "a crossword document ends answers only at blocks.")
                        .arg(ExchangeCrossword::SquareName(c, r)));
            marks.circle = marks.circle || square.circle;
            marks.coloured = marks.coloured || square.coloured;
        }
    }

    const QJsonArray solution = root.value(QLatin1String("solution")).toArray();
    // The solution may be missing or short; squares it does not reach keep an empty answer. Voids
    // and blocks take none, whatever the file gives there.
    for (int r = 0; r < height && r < solution.size(); ++r) {
        const QJsonArray row = solution.at(r).toArray();
        for (int c = 0; c < width && c < row.size(); ++c) {
            ExchangeCrossword::Square& s = out.At(c, r);
            if (s.kind == Kind::White)
                s.solution = ReadSolutionCell(row.at(c), conventions);
        }
    }

    const QJsonObject clues = root.value(QLatin1String("clues")).toObject();
    for (auto it = clues.begin(); it != clues.end(); ++it) {
        // "Across", or "Across:Label" where the label is the heading to show.
        const QString direction = it.key().section(QLatin1Char(':'), 0, 0).trimmed();
        if (direction.compare(QLatin1String("Across"), Qt::CaseInsensitive) == 0) {
            if (ExchangeError e = ReadClues(it.value(), QStringLiteral("Across"), out.across))
                return e;
        } else if (direction.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0) {
            if (ExchangeError e = ReadClues(it.value(), QStringLiteral("Down"), out.down))
                return e;
        } else if (!it.value().toArray().isEmpty()) {
            // An empty list in another direction loses nothing, so only one with clues is refused.
            return ExchangeError::Refused(
                QStringLiteral("The file has clues in the direction %1, and a crossword "
                               "document has only Across and Down answers.")
                    .arg(direction));
        }
    }

    // Nothing can fail from here on, so notes are added only for a read that succeeds.
    out.title = PlainText(root.value(QLatin1String("title")).toString());
    if (marks.circle)
        out.notes << QStringLiteral("The circles and shapes in the squares were left out.");
    if (marks.coloured)
        out.notes << QStringLiteral("The colours of the squares were left out.");
    return {};
}
