// How long the builder takes for a full list of 30 words: a build must feel instant, the status
// pauses aside (the silent host answers them at once).
#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

const QStringList ThirtyWords =
    QStringLiteral("MATHEMATICS SCIENCE HISTORY GEOGRAPHY MUSIC ART READING WRITING SPELLING "
                   "GRAMMAR ALGEBRA BIOLOGY CHEMISTRY PHYSICS LIBRARY TEACHER STUDENT PENCIL "
                   "ERASER RULER NOTEBOOK CRAYON GLUE SCISSORS BACKPACK LUNCH RECESS HOMEWORK "
                   "QUIZ EXAM")
        .split(QLatin1Char(' '));

// Thirty words of which many share few letters, so that the retry passes run too.
const QStringList HardThirty =
    QStringLiteral("QUILL GROVE PUZZLE RHYTHM JAZZ LYNX SPHINX QUARTZ WALTZ FJORD GLYPH CRYPT "
                   "NYMPH KIWI ONYX VEX JINX BUZZ FUZZ HYMN GYM MYTH WRY SHY PYGMY ZIG ZAG "
                   "QUIZ OXBOW FEZ")
        .split(QLatin1Char(' '));

void Build(benchmark::State& bench, const QStringList& words) {
    for (auto _ : bench) {
        GeneratorState state;
        state.ResetGrid();
        state.ClearWords();
        for (int i = 0; i < words.size(); ++i)
            state.Words[i + 1] = words[i];
        state.WordCount = static_cast<int16_t>(words.size());
        state.WordsEntered = 1;
        const bool built = CrosswordBuilder(state).BuildPuzzle();
        benchmark::DoNotOptimize(built);
        benchmark::DoNotOptimize(state.LargerSpan);
    }
}

void BM_BuildThirtyWords(benchmark::State& bench) {
    Build(bench, ThirtyWords);
}
void BM_BuildThirtyHardWords(benchmark::State& bench) {
    Build(bench, HardThirty);
}
// A data file may hold words of any length: a first word and 29 of 6,000 letters, none of which
// fits the grid, must not keep the build busy comparing letters.
void BM_BuildTwentyNineLongWords(benchmark::State& bench) {
    QStringList words{QStringLiteral("PUZZLE")};
    for (int i = 0; i < 29; ++i)
        words << QString(6000, QChar(u'A' + i % 26));
    Build(bench, words);
}

} // namespace

BENCHMARK(BM_BuildThirtyWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildThirtyHardWords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildTwentyNineLongWords)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
