#pragma once
// A built generator puzzle as the web page shows it: the used area of its grid with a square for
// every letter (the generator draws no blocks), the words where the builder placed them, numbered as
// it numbered them, with the descriptions as clues, in black on white as it prints.
#include "web/WebPuzzle.h"

class GeneratorState;

namespace GeneratorWeb {
WebPuzzle Puzzle(const GeneratorState& state);
} // namespace GeneratorWeb
