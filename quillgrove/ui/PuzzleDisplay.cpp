#include "ui/PuzzleDisplay.h"

#include "core/GeneratorState.h"

int PuzzleDisplay::FloorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

int PuzzleDisplay::BoxSize(const GeneratorState& s) {
    return s.LargerSpan > 0 ? FloorDiv(4500, s.LargerSpan) : 0;
}

std::vector<PuzzleDisplay::Line> PuzzleDisplay::Boxes(const GeneratorState& s) {
    std::vector<Line> lines;
    const int w = BoxSize(s);
    if (w <= 0)
        return lines;
    const int x0 = FloorDiv(4500 - s.ColumnSpan * w, 2);
    for (int row = s.FirstRow; row <= s.LastRow; ++row) {
        for (int column = s.FirstColumn; column <= s.LastColumn; ++column) {
            if (!s.LetterGrid.Contains(row, column) || s.LetterGrid.Occupied(row, column) != 1)
                continue;
            const int i = row - s.FirstRow;
            const int j = column - s.FirstColumn;
            const int xL = x0 + w * (j + 1) - FloorDiv(w, 2);
            const int yT = 250 + w * (i + 1) - FloorDiv(w, 2);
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
    if (a <= 0)
        return letters;
    const int c = FloorDiv(4400 - s.ColumnSpan * a, 2);
    for (int row = s.FirstRow; row <= s.LastRow; ++row) {
        for (int column = s.FirstColumn; column <= s.LastColumn; ++column) {
            if (!s.LetterGrid.Contains(row, column))
                continue;
            const QString& letter = s.LetterGrid.Letter(row, column);
            if (letter.isEmpty())
                continue;
            const int i = row - s.FirstRow;
            const int j = column - s.FirstColumn;
            letters.push_back({c + a * (j + 1), 150 + a * (i + 1), letter});
        }
    }
    return letters;
}
