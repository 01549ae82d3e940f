// The arranger on the benchmark word lists: how many words the best order places, its used area,
// and how long the search takes to find it, on two threads (the smallest machine it must serve:
// 30 words within a second) and on every core. The search stops as it does in the window: when
// every word is placed, after its fixed number of candidates, or at its one-second safety net.
#include "core/Arranger.h"
#include "lists/WordListFile.h"

#include <benchmark/benchmark.h>

#include <QStringList>

namespace {

QStringList ReadList(const char* name) {
    return ReadWordListFile(QStringLiteral(BENCH_LISTS_DIR "/") + QLatin1String(name));
}

// The generator takes 30 words; the longer list gives its last 30.
QStringList LastThirty(QStringList words) {
    return words.size() > 30 ? words.mid(words.size() - 30) : words;
}

void Arrange(benchmark::State& bench, const QStringList& words) {
    if (words.isEmpty()) {
        bench.SkipWithError("word list missing");
        return;
    }
    ArrangerOptions options;
    options.threads = int(bench.range(0));
    ArrangerResult result;
    const ArrangerScore typed = Arranger::Evaluate(words, WordOrder::Identity(int(words.size())));
    for (auto _ : bench) {
        result = Arranger(words, options).Run();
        benchmark::DoNotOptimize(result.score.placed);
    }
    bench.counters["words"] = double(words.size());
    bench.counters["placed"] = result.score.placed;
    bench.counters["typedPlaced"] = typed.placed;
    bench.counters["area"] = result.score.Area();
    bench.counters["candidates"] = result.candidates;
    bench.counters["msToBest"] = result.msToBest;
    bench.counters["msTotal"] = result.msTotal;
}

void BM_ArrangeBuilder30(benchmark::State& bench) {
    Arrange(bench, ReadList("builder-30.txt"));
}
void BM_ArrangeWordSearch20(benchmark::State& bench) {
    Arrange(bench, ReadList("wordsearch-20.txt"));
}
void BM_ArrangeWordSearch40Last30(benchmark::State& bench) {
    Arrange(bench, LastThirty(ReadList("wordsearch-40.txt")));
}
void BM_ArrangeHard30(benchmark::State& bench) {
    Arrange(bench, ReadList("hard-30.txt"));
}
// The slowest kind of list: four words of letters that no other word holds never fit, so the
// search runs until its count of work, and every build runs all its retry passes.
void BM_ArrangeBuilder26AndFourHopeless(benchmark::State& bench) {
    Arrange(bench, ReadList("builder-30.txt").mid(0, 26) + QStringList{"JJJ", "QQQQ", "XXX", "ZZZZ"});
}

} // namespace

// Argument: worker threads (2, and 0 for one per core).
BENCHMARK(BM_ArrangeBuilder30)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArrangeWordSearch20)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArrangeWordSearch40Last30)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArrangeHard30)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArrangeBuilder26AndFourHopeless)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
