/*
 * Turns the used area of the letter grid into line and letter positions in design twips, without
 * painting anything. BoxSize, GridLeft and GridTop supply the geometry that Boxes and Letters
 * share, so a letter always lines up with its box. PuzzlePicture stores the results and scales
 * them.
 */
#include "ui/PuzzleDisplay.h"

#include "core/GeneratorState.h"
#include "core/GridFit.h"

int PuzzleDisplay::BoxSize(const GeneratorState& s) {
    return GridFit::Cell(GridArea, s);
}

int PuzzleDisplay::GridLeft(const GeneratorState& s) {
    return GridFit::CentredStart(PictureSide, GridFit::Columns(s), BoxSize(s));
}

int PuzzleDisplay::GridTop(const GeneratorState& s) {
    return GridFit::CentredStart(PictureSide, GridFit::Rows(s), BoxSize(s));
}

std::vector<PuzzleDisplay::Line> PuzzleDisplay::Boxes(const GeneratorState& s) {
    std::vector<Line> lines;
    const int w = BoxSize(s);
    const int left = GridLeft(s);
    const int top = GridTop(s);
    for (int row = s.FirstRow; row <= s.LastRow; ++row) {
        for (int column = s.FirstColumn; column <= s.LastColumn; ++column) {
            // The used area may hold cells that are empty or outside the grid; Contains is tested
            // first so that Occupied is asked only about cells that exist.
            if (!s.LetterGrid.Contains(row, column) || s.LetterGrid.Occupied(row, column) != 1)
                continue;
            // With w = 450, the fourth used column starts 450 * 3 = 1350 twips right of left.
            // Neighbouring boxes share an edge, which is then listed twice at the same
            // coordinates.
            const int xL = left + w * (column - s.FirstColumn);
            const int yT = top + w * (row - s.FirstRow);
            lines.push_back({xL, yT, xL + w, yT});
            lines.push_back({xL, yT + w, xL + w, yT + w});
            lines.push_back({xL, yT, xL, yT + w});
            lines.push_back({xL + w, yT, xL + w, yT + w});
        }
    }
    return lines;
}

std::vector<PuzzleDisplay::Letter> PuzzleDisplay::Letters(const GeneratorState& s) {
    std::vector<Letter> letters;
    const int a = BoxSize(s);
    // For a box of 450 the letter starts 450 / 2 - 50 = 175 twips inside its left side and 225 -
    // 100 = 125 below its top.
    const int left = GridLeft(s) + a / 2 - LetterLeft;
    const int top = GridTop(s) + a / 2 - LetterUp;
    for (int row = s.FirstRow; row <= s.LastRow; ++row) {
        for (int column = s.FirstColumn; column <= s.LastColumn; ++column) {
            if (!s.LetterGrid.Contains(row, column))
                continue;
            const QString& letter = s.LetterGrid.Letter(row, column);
            if (letter.isEmpty())
                continue;
            letters.push_back({left + a * (column - s.FirstColumn), top + a * (row - s.FirstRow), letter});
        }
    }
    return letters;
}
