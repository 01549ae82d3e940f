/*
 * Copies what a web page needs out of a crossword or word search document into a WebPuzzle, a
 * value that the page code can alter without touching the document. FromDocument picks the reader
 * by kind; each reader sets the size first, then fills the squares, the words and the look. Sizes
 * and counts from the document are clamped before they are used as loop bounds. HasAnswers and
 * WithoutAnswers work on the finished copy and decide between them what a page may show.
 */
#include "web/WebPuzzle.h"

#include "crossword/CXWordDoc.h"
#include "wordsearch/CPuzzleDoc.h"

#include <algorithm>

namespace {

QString CssColour(ColourRef c) {
    return ToQColor(c).name(QColor::HexRgb);
}

WebPuzzle::Look LookOf(const PageSettings& page, const FontRecord& letters, const FontRecord& clues) {
    WebPuzzle::Look look;
    look.title = CssColour(page.TitleColour);
    look.letters = CssColour(page.PuzzleTextColour);
    look.clues = CssColour(page.ClueTextColour);
    look.outline = CssColour(page.OutlineColour);
    look.grid = CssColour(page.GridColour);
    look.background = CssColour(page.BackgroundColour);
    look.titleFont = QString::fromLatin1(page.titlefont.FaceName());
    look.letterFont = QString::fromLatin1(letters.FaceName());
    look.clueFont = QString::fromLatin1(clues.FaceName());
    look.showGrid = page.ShowGrid != 0;
    look.fillBackground = page.FillBackGround != 0;
    look.showBorder = page.ShowBorder != 0;
    return look;
}

} // namespace

// Sets up three arrays of width times height entries and clears them, so it must run before any
// square is written. The readers then only touch squares that hold something.
void WebPuzzle::Resize(int columns, int rows) {
    width = columns;
    height = rows;
    const size_t n = size_t(width) * size_t(height);
    squares.assign(n, Square::None);
    letters = QString(qsizetype(n), QLatin1Char(' '));
    numbers.assign(n, 0);
}

// A word search has answers once any word has a place and a direction. A crossword needs a letter
// in every letter square: one blank, or no letter square at all, means no. Clash squares are not
// counted.
bool WebPuzzle::HasAnswers() const {
    if (kind == Kind::WordSearch)
        return std::any_of(words.begin(), words.end(),
                           [](const Word& w) { return w.placed && (w.dx != 0 || w.dy != 0); });
    bool any = false;
    for (size_t i = 0; i < squares.size(); ++i) {
        if (squares[i] != Square::Letter)
            continue;
        if (letters[qsizetype(i)] == QLatin1Char(' '))
            return false;
        any = true;
    }
    return any;
}

// Crossword words keep their position and length, which a solver needs to fill them in. A word
// search keeps its grid letters and the placed flag and loses only where the words lie, so
// HasAnswers is false for either result.
WebPuzzle WebPuzzle::WithoutAnswers() const {
    WebPuzzle out = *this;
    if (kind == Kind::Crossword) {
        out.letters.fill(QLatin1Char(' '));
    } else {
        for (Word& w : out.words) {
            w.column = w.row = w.dx = w.dy = 0;
            w.length = int(w.text.size());
        }
    }
    return out;
}

QString WebPuzzle::KindName() const {
    return kind == Kind::Crossword ? QStringLiteral("Crossword") : QStringLiteral("Word search");
}

WebPuzzle WebPuzzle::FromDocument(const CPageDocument& doc) {
    // DocKind is all that backs the unchecked casts, so it has to agree with the document's class.
    if (doc.DocKind() == CPageDocument::Kind::Crossword)
        return FromCrossword(static_cast<const CXWordDoc&>(doc));
    return FromWordSearch(static_cast<const CPuzzleDoc&>(doc));
}

WebPuzzle WebPuzzle::FromCrossword(const CXWordDoc& doc) {
    const CXWordGrid& g = doc.Grid();
    const PageSettings& page = doc.Page();
    WebPuzzle p;
    p.kind = Kind::Crossword;
    p.title = QString::fromLatin1(page.Title);
    p.Resize(std::clamp(g.XSize, 1, CXWordGrid::kMaxSize), std::clamp(g.YSize, 1, CXWordGrid::kMaxSize));
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < p.width; ++c) {
            const int i = p.Index(c, r);
            // The document's arrays are indexed by column, then row. A positive state is a letter
            // and a negative one a clash, whose letter stays blank; at zero the shape decides
            // between a block and nothing.
            const int state = g.CellState[size_t(c)][size_t(r)];
            if (state > 0) {
                p.squares[size_t(i)] = Square::Letter;
                // Through uchar, so that a byte such as 0xE9 becomes U+00E9 even where char is
                // signed.
                p.letters[i] = QChar(uchar(g.Letters[size_t(c)][size_t(r)]));
            } else if (state < 0) {
                p.squares[size_t(i)] = Square::Clash;
            } else if (g.Shape[size_t(c)][size_t(r)] != 0) {
                p.squares[size_t(i)] = Square::Block;
            }
        }
    }
    const int count = std::clamp(g.NoClues, 0, CXWordGrid::kMaxClues);
    for (int k = 0; k < count; ++k) {
        const CXWordGrid::NumberRow& pair = g.NumberRows[size_t(k)];
        if (pair.Empty())
            continue;
        // Across and down words of one row share their first square, so either can give the
        // number's position. Row 6 yields number 7.
        const ClueItem& first = g.Items[size_t(pair.down >= 0 ? pair.down : pair.across)];
        if (p.Inside(first.XPos, first.YPos))
            p.numbers[size_t(p.Index(first.XPos, first.YPos))] = k + 1;
        // Row by row, across before down, which is what puts each clue list in number order.
        for (const int index : {pair.across, pair.down}) {
            if (index < 0 || index >= count)
                continue;
            const ClueItem& item = g.Items[size_t(index)];
            Word w;
            w.text = QString::fromLatin1(item.Clue);
            w.number = k + 1;
            w.across = item.Across != 0;
            w.column = item.XPos;
            w.row = item.YPos;
            w.length = item.Length;
            p.words.push_back(w);
        }
    }
    p.look = LookOf(page, page.crossfont, page.cluefont);
    return p;
}

WebPuzzle WebPuzzle::FromWordSearch(const CPuzzleDoc& doc) {
    const PageSettings& page = doc.Page();
    WebPuzzle p;
    p.kind = Kind::WordSearch;
    p.title = QString::fromLatin1(page.Title);
    p.Resize(std::clamp(int(doc.Width), 1, CPuzzleDoc::kMaxSize),
             std::clamp(int(doc.Height), 1, CPuzzleDoc::kMaxSize));
    for (int r = 0; r < p.height; ++r) {
        for (int c = 0; c < p.width; ++c) {
            if (doc.ShapeMask[size_t(c)][size_t(r)] == 0)
                continue;
            p.squares[size_t(p.Index(c, r))] = Square::Letter;
            p.letters[p.Index(c, r)] = QChar(uchar(doc.GridLetters[size_t(c)][size_t(r)]));
        }
    }
    const int count = std::clamp(int(doc.NoWords), 0, CPuzzleDoc::kMaxWords);
    // Only the first PlacedWords words can have a valid position; the others are still listed.
    const int placed = std::clamp(doc.PlacedWords, 0, count);
    for (int k = 0; k < count; ++k) {
        Word w;
        w.text = QString::fromLatin1(doc.Word(k));
        w.length = int(w.text.size());
        w.column = doc.WordX[size_t(k)];
        w.row = doc.WordY[size_t(k)];
        w.dx = std::clamp(doc.WordDX[size_t(k)], -1, 1);
        w.dy = std::clamp(doc.WordDY[size_t(k)], -1, 1);
        // The last letter's square: a word of 5 letters from column 2 with dx 1 ends in column 2 +
        // 4 = 6. Words run straight, so if both ends are inside, so is the rest.
        const int endColumn = w.column + (w.length - 1) * w.dx;
        const int endRow = w.row + (w.length - 1) * w.dy;
        // A word the last layout did not reach, or a placement a file made up, is not in the grid.
        w.placed = k < placed && (w.dx != 0 || w.dy != 0) && w.length > 0 && p.Inside(w.column, w.row) &&
                   p.Inside(endColumn, endRow);
        // Clears leftover positions, so that no caller can take them for a place in the grid.
        if (!w.placed)
            w.column = w.row = w.dx = w.dy = 0;
        p.words.push_back(w);
    }
    // Word searches use one font for the grid and the word list.
    p.look = LookOf(page, page.textfont, page.textfont);
    return p;
}
