#pragma once
// A puzzle as the web page shows it: a crossword (squares with their numbers and solution letters,
// the answer boxes with their clues) or a word search (the letter grid with its outline, the word
// list and where each word is hidden), with the title and the look of the document's page. The
// editor's documents fill it here; other programs' puzzles are turned into it by their own code.
#include <QString>
#include <vector>

class CPageDocument;
class CPuzzleDoc;
class CXWordDoc;

struct WebPuzzle {
    enum class Kind { Crossword, WordSearch };
    // What a square of the grid is. Crossword: None is not drawn, Block is a filled block (drawn
    // only when fillBackground is on), Letter is an answer square, Clash an answer square on which
    // two boxes disagree (drawn red, with no solution). Word search: Letter is in the outline, None
    // cut out of it.
    enum class Square { None, Block, Letter, Clash };

    struct Word {
        // Crossword: the box's clue, number, direction, start square and length.
        // Word search: the word, and where it is hidden when placed (start, steps, length).
        QString text;
        int number = 0;
        bool across = true;
        int column = 0;
        int row = 0;
        int length = 0;
        int dx = 0;
        int dy = 0;
        bool placed = true; // word search: the grid holds it
    };

    // Colours as CSS writes them ("#rrggbb"), from the document's page.
    struct Look {
        QString title = QStringLiteral("#000000");
        QString letters = QStringLiteral("#ff0000");
        QString clues = QStringLiteral("#000000");
        QString outline = QStringLiteral("#000000");
        QString grid = QStringLiteral("#c0c0c0");
        QString background = QStringLiteral("#ffffc0");
        QString titleFont; // face names, empty for the page's own
        QString letterFont;
        QString clueFont;
        bool showGrid = true;
        bool fillBackground = true; // crossword
        bool showBorder = true;     // word search
    };

    Kind kind = Kind::Crossword;
    QString title;
    int width = 0;
    int height = 0;
    std::vector<Square> squares; // width * height, row by row
    // width * height, row by row. Crossword: the solution letter, a space where none is known;
    // word search: the grid's letters.
    QString letters;
    std::vector<int> numbers; // crossword: the number shown on each square, 0 none
    std::vector<Word> words;  // crossword: in number order, Across before Down of one number
    Look look;

    // width by height squares, every one None, with no letter and no number.
    void Resize(int columns, int rows);
    int Index(int column, int row) const { return row * width + column; }
    Square At(int column, int row) const { return squares[size_t(Index(column, row))]; }
    bool Inside(int column, int row) const {
        return column >= 0 && column < width && row >= 0 && row < height;
    }
    // True when the puzzle can be checked: a crossword with every answer square's letter, a word
    // search with every listed word's place.
    bool HasAnswers() const;
    // The same puzzle without anything that gives its answers away.
    WebPuzzle WithoutAnswers() const;
    // "Crossword" or "Word search", the page's name when it has no title.
    QString KindName() const;

    static WebPuzzle FromDocument(const CPageDocument& doc);
    static WebPuzzle FromCrossword(const CXWordDoc& doc);
    static WebPuzzle FromWordSearch(const CPuzzleDoc& doc);
};
