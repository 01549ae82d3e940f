#pragma once
// A crossword as the exchange formats carry it: a rectangle of squares, each a block, a void (no
// square at all) or a white square with its solution letter; the numbers the file puts on its
// squares; the clues of each direction by number; the title. Readers fill it from a file, writers
// write it, and CrosswordExchange turns it into a crossword document and back.
//
// Squares are kept row by row, (0, 0) the top-left one. The answers are the usual ones of a
// printed grid: every run of two or more white squares across or down, numbered in reading order.
#include <QString>
#include <QStringList>
#include <vector>

class ExchangeCrossword {
public:
    enum class Kind { Void, Block, White };
    struct Square {
        Kind kind = Kind::Block;
        QString solution; // empty: not given; more than one character: a rebus square
        int number = 0;   // the number the file shows here, 0 none, -1 a label that is not a number
        QString label;    // that label, for messages
    };
    struct Clue {
        int number = 0;
        QString text;
    };
    // One answer of the grid.
    struct Entry {
        int number = 0;
        int column = 0;
        int row = 0;
        int length = 0;
        bool across = true;
    };

    int width = 0;
    int height = 0;
    std::vector<Square> squares; // width * height, row by row
    std::vector<Clue> across;    // in the order the file gives them
    std::vector<Clue> down;
    QString title;
    // Things of the file left out on reading that change nothing of the puzzle (circles, colours, a
    // damaged checksum), one sentence each.
    QStringList notes;

    void Resize(int columns, int rows);
    Square& At(int column, int row) { return squares[size_t(row) * size_t(width) + size_t(column)]; }
    const Square& At(int column, int row) const {
        return squares[size_t(row) * size_t(width) + size_t(column)];
    }
    bool IsWhite(int column, int row) const;

    // Every run of two or more white squares, numbered in reading order: a square that starts an
    // Across run, a Down run or both takes the next number. Across runs come before Down runs of
    // the same number.
    std::vector<Entry> Entries() const;
    // Sets every square's number to the one Entries() gives it (formats that store none).
    void NumberSquares();

    // "The crossword is 31 by 20 squares; a crossword document holds at most 30 by 30."
    static QString TooLargeText(int columns, int rows);
    // "column 3, row 2", counted from 1 as the dialogs count.
    static QString SquareName(int column, int row);
};
