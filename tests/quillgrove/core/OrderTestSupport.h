#pragma once
// Helpers of the word order tests: the benchmark word lists (shared with bench/), a pool of
// everyday words to draw random lists from with a small seeded generator, and a description of a
// crossword that does not depend on the order of its word list.
#include "../../../bench/lists/WordListFile.h" // the benchmarks read the same lists
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "core/SplitMix.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdint>

inline QStringList ReadWordList(const QString& name) {
    return ReadWordListFile(QStringLiteral(TEST_SOURCE_ROOT "/bench/lists/") + name);
}

inline QStringList HardThirty() {
    return ReadWordList(QStringLiteral("hard-30.txt"));
}

inline const QStringList& WordPool() {
    static const QStringList pool =
        QStringLiteral(
            "APPLE BANANA CHERRY GRAPE LEMON MANGO OLIVE PEACH PEAR PLUM MELON BERRY ONION CARROT "
            "POTATO TOMATO PEPPER GARLIC BREAD BUTTER CHEESE HONEY SUGAR SALT FLOUR RICE PASTA SOUP "
            "TIGER LION ZEBRA HORSE MOUSE EAGLE SHARK WHALE OTTER BEAVER RABBIT MONKEY DONKEY CAMEL "
            "LLAMA PANDA KOALA SNAKE LIZARD TURTLE FROG TOAD OWL HAWK CROW DUCK GOOSE SWAN "
            "RIVER OCEAN ISLAND VALLEY CANYON DESERT FOREST MEADOW GLACIER VOLCANO HARBOR BRIDGE "
            "CASTLE TOWER TEMPLE CHURCH MARKET SCHOOL OFFICE GARDEN KITCHEN CELLAR ATTIC WINDOW "
            "DOOR TABLE CHAIR SOFA CARPET MIRROR CANDLE LAMP CLOCK PIANO GUITAR VIOLIN DRUM FLUTE "
            "TRUMPET SPRING SUMMER AUTUMN WINTER MORNING EVENING NIGHT NOON SUNSET THUNDER STORM "
            "RAIN SNOW FROST CLOUD BREEZE PLANET COMET GALAXY ROCKET ORBIT ENGINE WHEEL WAGON "
            "TRAIN PLANE SHIP CANOE YACHT BICYCLE LADDER HAMMER SHOVEL BUCKET ROPE KNOT ANCHOR "
            "COMPASS MAP JOURNEY QUEST KNIGHT WIZARD DRAGON GIANT DWARF PIRATE SAILOR FARMER "
            "BAKER TAILOR DOCTOR NURSE LAWYER JUDGE POET PAINTER SINGER DANCER ACTOR AUTHOR "
            "QUIZ JAZZ LYNX ONYX FJORD GLYPH CRYPT NYMPH KIWI VEX JINX BUZZ FUZZ HYMN GYM MYTH WRY "
            "SHY PYGMY ZIG ZAG OXBOW FEZ SPHINX QUARTZ WALTZ RHYTHM")
            .split(QLatin1Char(' '));
    return pool;
}

// Seeded draws of word lists from the pool.
class TestRandom : public SplitMix {
public:
    using SplitMix::SplitMix;

    // count different words of the pool, in random order.
    QStringList Draw(int count) {
        QStringList pool = WordPool();
        QStringList out;
        while (out.size() < count && !pool.isEmpty())
            out << pool.takeAt(Below(int(pool.size())));
        return out;
    }
};

// The grid (letters and crossings), every record as "A|D column row number WORD" sorted, and the
// unplaced words in their order, after numbering a copy: equal for two states exactly when they
// hold the same crossword, whatever the order of their word lists.
inline QString CrosswordSummary(const GeneratorState& state) {
    GeneratorState s = state;
    s.SetHost(nullptr);
    CrosswordBuilder(s).MeasureAndNumber();
    QString out = s.LetterGrid.Picture();
    for (int r = 1; r <= s.GridRows; ++r) {
        for (int c = 1; c <= s.GridColumns; ++c)
            out += s.LetterGrid.Crossed(r, c) == 1 ? QLatin1Char('+') : QLatin1Char('.');
        out += QLatin1Char('\n');
    }
    QStringList records;
    auto take = [&](const char* kind, const OneBasedArray<WordPlacement, 30>& list, int count) {
        for (int k = 1; k <= count; ++k)
            records << QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(QLatin1String(kind))
                           .arg(list[k].StartColumn)
                           .arg(list[k].StartRow)
                           .arg(list[k].ClueNumber)
                           .arg(s.Words[list[k].WordIndex]);
    };
    take("A", s.AcrossPlacements, s.AcrossCount);
    take("D", s.DownPlacements, s.DownCount);
    std::sort(records.begin(), records.end());
    out += records.join(QLatin1Char('\n'));
    for (int k = 1; k <= s.UnplacedCount; ++k)
        out += QStringLiteral("\nunplaced ") + s.Words[s.UnplacedWords[k]];
    out += QStringLiteral("\narea %1 %2 %3 %4")
               .arg(s.FirstColumn)
               .arg(s.LastColumn)
               .arg(s.FirstRow)
               .arg(s.LastRow);
    return out;
}

// A copy that reaches no window.
inline GeneratorState Quiet(const GeneratorState& state) {
    GeneratorState s = state;
    s.SetHost(nullptr);
    return s;
}
