#pragma once
// Where the built crossword goes in the main window's picture, in twips from the picture's top-left
// corner: the sides of one square box for every occupied cell of the used area, and the letter of
// every cell. The used area is scaled so that LargerSpan cells fill 4500 twips.
#include <QString>

#include <vector>

class GeneratorState;

class PuzzleDisplay {
public:
    struct Line {
        int x1, y1, x2, y2;
        bool operator==(const Line&) const = default;
    };
    struct Letter {
        int x, y; // top-left corner of the text
        QString text;
        bool operator==(const Letter&) const = default;
    };

    // The side of a box: floor(4500 / LargerSpan); 0 when the letters all lie in one cell.
    static int BoxSize(const GeneratorState& s);
    // Top, bottom, left and right side of each occupied cell, row by row. Nothing when LargerSpan
    // is 0, which no cell size can be derived from.
    static std::vector<Line> Boxes(const GeneratorState& s);
    // The letters of the occupied cells, row by row (empty cells print nothing).
    static std::vector<Letter> Letters(const GeneratorState& s);

    // Division rounding towards minus infinity.
    static int FloorDiv(int a, int b);
};
