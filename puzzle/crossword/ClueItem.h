#pragma once
// One answer box of a crossword: a straight run of squares going across or down, with its clue and
// answer. Positions are 0-based squares of the grid.
#include <QByteArray>
#include <cstdint>

struct ClueItem {
    int32_t XPos = 0;
    int32_t YPos = 0;
    int32_t Length = 6;  // what a slot that was never used holds
    int32_t Across = 0;  // non-zero: runs to the right; 0: runs down
    int32_t Number = -1; // given by the numbering; -1 until the next recompute
    QByteArray Clue;     // 8-bit characters, as the file keeps them
    QByteArray Answer;   // empty, or Length characters as typed

    // Square p of the box (p from 0 to Length - 1).
    int32_t SquareColumn(int32_t p) const { return Across != 0 ? XPos + p : XPos; }
    int32_t SquareRow(int32_t p) const { return Across != 0 ? YPos : YPos + p; }

    bool operator==(const ClueItem&) const = default;
};
