#pragma once
// One placed word of the generator's crossword: where its first letter stands, which word of the
// list it is, and the number printed in its first cell and in front of its clue.
#include <cstdint>

struct WordPlacement {
    int16_t StartColumn = 0;
    int16_t StartRow = 0;
    int16_t WordIndex = 0;
    int16_t ClueNumber = 0;

    bool operator==(const WordPlacement&) const = default;
};
