#pragma once
// Where the built crossword goes in the main window's picture, in twips from the top-left corner
// of the picture at its design size (5175 twips square): the sides of one square box for every
// occupied cell of the used area, and the letter of every cell. LargerSpan + 1 boxes fill 4500
// twips along the longer side of the used area, and the used area is centred in the picture, as
// the printed grid is on paper (GridFit), so that every box is in sight. A picture shown larger
// scales the whole drawing with it.
#include <QString>

#include <vector>

class GeneratorState;

class PuzzleDisplay {
public:
    static constexpr int PictureSide = 5175;
    static constexpr int GridArea = 4500;
    // A letter's top-left corner lies this far left of and above the centre of its box.
    static constexpr int LetterLeft = 50;
    static constexpr int LetterUp = 100;

    struct Line {
        int x1, y1, x2, y2;
        bool operator==(const Line&) const = default;
    };
    struct Letter {
        int x, y; // top-left corner of the text
        QString text;
        bool operator==(const Letter&) const = default;
    };

    // The side of a box: floor(4500 / (LargerSpan + 1)).
    static int BoxSize(const GeneratorState& s);
    // Left and top edge of the box of the first used column and row.
    static int GridLeft(const GeneratorState& s);
    static int GridTop(const GeneratorState& s);
    // Top, bottom, left and right side of each occupied cell, row by row.
    static std::vector<Line> Boxes(const GeneratorState& s);
    // The letters of the occupied cells, row by row (empty cells print nothing).
    static std::vector<Letter> Letters(const GeneratorState& s);
};
