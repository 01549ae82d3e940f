/*
 * Converts a built GeneratorState into a WebPuzzle. The letters are copied from the used area,
 * then the across and down placements become words, with positions shifted so that the used area
 * starts at 0,0. Finally the words are sorted into clue order and the look is set.
 */
#include "GeneratorWeb.h"

#include "core/GeneratorState.h"

#include <algorithm>

namespace GeneratorWeb {

WebPuzzle Puzzle(const GeneratorState& s) {
    WebPuzzle p;
    p.kind = WebPuzzle::Kind::Crossword;
    p.title = s.PuzzleTitle;
    // Without a valid used area the puzzle gets a 1 by 1 grid and no letter is read.
    const bool built =
        s.FirstRow >= 1 && s.FirstColumn >= 1 && s.LastRow >= s.FirstRow && s.LastColumn >= s.FirstColumn;
    p.Resize(built ? s.LastColumn - s.FirstColumn + 1 : 1, built ? s.LastRow - s.FirstRow + 1 : 1);
    if (built) {
        for (int r = 0; r < p.height; ++r) {
            for (int c = 0; c < p.width; ++c) {
                const int row = s.FirstRow + r, column = s.FirstColumn + c;
                if (!s.LetterGrid.Contains(row, column) || s.LetterGrid.Occupied(row, column) != 1)
                    continue;
                const QString& letter = s.LetterGrid.Letter(row, column);
                p.squares[size_t(p.Index(c, r))] = WebPuzzle::Square::Letter;
                if (!letter.isEmpty())
                    p.letters[p.Index(c, r)] = letter.at(0);
            }
        }
    }
    auto add = [&](const WordPlacement& placement, bool across) {
        WebPuzzle::Word w;
        w.text = s.Descriptions[placement.WordIndex];
        w.number = placement.ClueNumber;
        w.across = across;
        // With FirstColumn 5, a word that starts in column 7 gets 2.
        w.column = placement.StartColumn - s.FirstColumn;
        w.row = placement.StartRow - s.FirstRow;
        w.length = int(s.Words[placement.WordIndex].size());
        // A start outside the grid gets no number in a square, but the word is still listed.
        if (p.Inside(w.column, w.row))
            p.numbers[size_t(p.Index(w.column, w.row))] = w.number;
        p.words.push_back(w);
    };
    for (int i = 1; i <= s.AcrossCount; ++i)
        add(s.AcrossPlacements[i], true);
    for (int i = 1; i <= s.DownCount; ++i)
        add(s.DownPlacements[i], false);
    // Orders by number, across before down where both share one: 1 across, 1 down, 2 down.
    std::stable_sort(p.words.begin(), p.words.end(), [](const WebPuzzle::Word& a, const WebPuzzle::Word& b) {
        return a.number != b.number ? a.number < b.number : a.across && !b.across;
    });

    WebPuzzle::Look& look = p.look;
    look.letters = look.clues = look.title = look.outline = QStringLiteral("#000000");
    look.background = QStringLiteral("#ffffff");
    look.titleFont = s.TitleFontName;
    look.letterFont = look.clueFont = s.CluesFontName;
    look.showGrid = false;
    look.fillBackground = false;
    return p;
}

} // namespace GeneratorWeb
