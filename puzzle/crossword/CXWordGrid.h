#pragma once
// The layout of a crossword: its size, up to 100 answer boxes in creation order, the outline of the
// grid, and what the recompute derives from them: clue numbers, the letters and states of the squares,
// the box that covers each square in each direction, and the lines of the clue list.
//
// Every 40 by 40 array is indexed [column][row] whatever the grid size, so a box left outside the
// grid after the grid was made smaller keeps its squares.
#include "crossword/ClueItem.h"
#include "framework/Archive.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

class CXWordGrid {
public:
    static constexpr int kMaxClues = 100;
    static constexpr int kSquares = 40; // side of the square arrays
    static constexpr int kMaxSize = 30; // largest grid the editors make
    static constexpr int kMaxClueLines = 105;

    template <class T> using Squares = std::array<std::array<T, kSquares>, kSquares>;

    struct NumberRow {
        int32_t across = -1; // item index, -1 none
        int32_t down = -1;
        bool Empty() const { return across < 0 && down < 0; }
        bool operator==(const NumberRow&) const = default;
    };

    int32_t NoClues = 0;
    int32_t XSize = 10;
    int32_t YSize = 10;
    std::array<ClueItem, kMaxClues> Items{};
    Squares<int8_t> Shape{};                       // 1 the square belongs to the crossword, 0 cut out
    std::array<NumberRow, kMaxClues> NumberRows{}; // pair k carries number k + 1
    Squares<char> Letters{};                       // derived: answer letter, ' ' when none
    Squares<int8_t> CellState{};                   // derived: 0 no box, 1 covered and agreeing, -1 conflict
    Squares<int8_t> DownOwner{};                   // derived: item index or -1
    Squares<int8_t> AcrossOwner{};
    std::array<QByteArray, kMaxClueLines> ClueLines{};
    int32_t ClueLineCount = 0;

    CXWordGrid();

    // New size, no boxes, no clue lines, every square in the outline.
    void Reset(int32_t columns, int32_t rows);

    // Numbering, squares and clue lines, in that order. Depends only on the sizes and the boxes.
    void Recompute();

    // Writes slot NoClues and counts it; the caller has checked capacity and bounds.
    void AppendItem(int32_t column, int32_t row, int32_t length, bool across);
    // Moves every later box down one slot; no recompute.
    void DeleteItem(int index);

    // "12 across", "3 down".
    QString ItemLabel(int index) const;
    // "5 letters, ?A???": letters only on squares shared with a crossing box.
    QString AnswerPattern(int index) const;

    // The checks of the layout editor for a box at 1-based column and row, in order; the message of the
    // first that fails, or an empty text when the box fits.
    QString LayoutProblem(int32_t column, int32_t row, int32_t length, bool across) const;
    // The answer check of the clue editor: an answer is empty or fills its box exactly. The message,
    // or an empty text when the answer fits.
    static QString AnswerProblem(int32_t length, qsizetype answerLength);

    bool InsideArrays(int32_t column, int32_t row) const {
        return column >= 0 && column < kSquares && row >= 0 && row < kSquares;
    }
    bool InsideGrid(int32_t column, int32_t row) const {
        return column >= 0 && column < XSize && row >= 0 && row < YSize;
    }
    // True when every square of the box lies inside the 40 by 40 arrays.
    static bool FitsArrays(const ClueItem& item);

    // The grid block of the crossword file, from its "NoClues" tag to its closing "end". Reading
    // shows "This is not a valid crossword file (bad tag)" for an unknown tag and "This is not a valid
    // crossword file" for a count, size or box the model cannot hold, then throws ArchiveFormatError.
    void Read(ArchiveReader& ar);
    void Write(ArchiveWriter& ar) const;

private:
    void Number();
    void FillSquares();
    void BuildClueLines();
    void AppendClueLine(const QByteArray& line);
    bool Before(int a, int b) const; // box a comes before box b in reading order
    bool SameStart(int a, int b) const;
};
