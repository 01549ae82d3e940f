#pragma once
// The order of the word list is what rebuilds the grid: a data file stores only the words, and
// opening it runs the builder on them in file order. These routines reorder the list (words and
// descriptions together) and find, for a grid on screen, an order from which the plain builder
// gives exactly that grid and those clue numbers again.
//
// Why such an order exists: the builder tries the words of its first pass in list order, each on
// the grid its predecessors left, and the scan that places a word depends on nothing but that grid
// and the word. So when the placed words are listed in an order in which each one, tried on the
// grid of those before it, lands where it stands now (the order in which they were really placed
// is one), and the unplaced words follow and fit nowhere on the finished grid, the first pass
// places everything again as it stands, and the retry passes find nothing to place. After Done in
// Word Changes every unplaced word has just been tried on the finished grid (the last retry placed
// nothing); after No New Words none is left; a fresh build is its own list. The search below finds
// such an order and proves it by building it once more.
#include <optional>
#include <vector>

class GeneratorState;

class WordOrder {
public:
    // An order lists the word indices (from 1) in their new sequence: entry j is the index of the
    // word that becomes word j + 1.
    using Order = std::vector<int>;

    static Order Identity(int count);
    // True when order is a permutation of 1..count.
    static bool IsPermutation(const Order& order, int count);

    // Reorders Words and Descriptions by order and renumbers every WordIndex of the placements and
    // every entry of UnplacedWords, so that the grid and its records stay as they are.
    static void Apply(GeneratorState& state, const Order& order);

    // A copy of state whose words (and descriptions) are listed in order, built by the plain
    // builder on an empty grid, as opening its data file would build it. The copy has no host and
    // no pauses, so copies can be built on several threads at once. Nothing when the build failed.
    static std::optional<GeneratorState> Rebuilt(const GeneratorState& state, const Order& order);

    // True when rebuilt (the list of shown put in order, then built) has the letters, crossings,
    // records, clue numbers, used area and unplaced words of shown, word for word.
    static bool SameCrossword(const GeneratorState& shown, const GeneratorState& rebuilt, const Order& order);
    static bool Replays(const GeneratorState& shown, const Order& order);

    // The placed words of shown in an order in which each, tried by the builder's scan on the grid
    // of those before it, lands where it stands in shown (the first word first). Candidates are
    // tried in the order of hint, starting after the word last taken, as the builder's passes go
    // through the list. With checkUnplaced, every unplaced word must also fit nowhere on the
    // finished grid. Nothing when no such order was found.
    static std::optional<Order> PlacementOrder(const GeneratorState& shown, const Order& hint,
                                               bool checkUnplaced);

    // An order of the list of shown that the plain builder replays to exactly the crossword of
    // shown: the list as it is when that already holds, otherwise the placed words in a placement
    // order and the unplaced ones after them, proven by a rebuild. Nothing when there is none.
    static std::optional<Order> ReplayOrder(const GeneratorState& shown, const Order& hint);

    // Reorders the list of state so that its data file reopens as the crossword it holds now.
    // False (and the list unchanged) when no order does.
    static bool KeepReplayable(GeneratorState& state, const Order& hint);

    // Done in Word Changes with the replacements stored: the builder's retries, then the list put in
    // an order that rebuilds the grid they gave, then Word Changes again for what is still
    // unplaced, or the drawing. When no order rebuilds that grid, the list is built afresh instead,
    // so that the puzzle on screen is always the one its file gives. False when a build failed.
    static bool FinishWordChanges(GeneratorState& state);
    // No New Words: the unplaced words dropped, the used area measured and numbered, the puzzle
    // drawn, and the remaining list put in an order that rebuilds it.
    static bool DropUnplaced(GeneratorState& state);

    // Makes order the word list and builds it on a fresh grid (words, descriptions and title stay;
    // a built puzzle is cleared first): the builder's own steps, Word Changes or the drawing
    // included. False when the build failed.
    static bool BuildInOrder(GeneratorState& state, const Order& order);
};
