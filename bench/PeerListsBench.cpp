// Placement and building on the very word lists the other puzzle generators were measured with
// (bench/lists, copies of the shared lists): 40 words on a 30 by 30 word search and 20 on 15 by 15,
// both at level "many" for down, diagonal and reverse words, and the 30-word builder list.
#include "lists/WordListFile.h"

#include "core/CrosswordBuilder.h"
#include "core/GeneratorState.h"
#include "wordsearch/CPuzzleDoc.h"

#include <benchmark/benchmark.h>

namespace {

QList<QByteArray> WordList(const char* name) {
    QList<QByteArray> words;
    for (const QString& word : ReadWordListFile(QStringLiteral(BENCH_LISTS_DIR "/") + QLatin1String(name)))
        words << word.toLatin1();
    return words;
}

void Place(benchmark::State& bench, const char* list, int size) {
    CPuzzleDoc doc;
    doc.OnNewDocument(false);
    doc.Width = uint16_t(size);
    doc.Height = uint16_t(size);
    doc.DownWords = doc.DiagWords = doc.ReverseWords = 2;
    const QList<QByteArray> words = WordList(list);
    if (words.isEmpty()) {
        bench.SkipWithError("word list missing");
        return;
    }
    doc.SetWords(words);
    for (auto _ : bench) {
        doc.PlaceWords();
        benchmark::DoNotOptimize(doc.GridLetters);
    }
    bench.counters["placed"] = doc.PlacedWords;
}

void BM_PlaceWords40On30x30(benchmark::State& bench) {
    Place(bench, "wordsearch-40.txt", 30);
}
void BM_PlaceWords20On15x15(benchmark::State& bench) {
    Place(bench, "wordsearch-20.txt", 15);
}

void BM_Build30Words(benchmark::State& bench) {
    const QList<QByteArray> words = WordList("builder-30.txt");
    if (words.isEmpty()) {
        bench.SkipWithError("word list missing");
        return;
    }
    int placed = 0;
    for (auto _ : bench) {
        GeneratorState state;
        state.ResetGrid();
        state.ClearWords();
        for (int i = 0; i < words.size(); ++i)
            state.Words[i + 1] = QString::fromLatin1(words[i]);
        state.WordCount = static_cast<int16_t>(words.size());
        state.WordsEntered = 1;
        const bool built = CrosswordBuilder(state).BuildPuzzle();
        benchmark::DoNotOptimize(built);
        benchmark::DoNotOptimize(state.LargerSpan);
        placed = state.WordCount - state.UnplacedCount;
    }
    bench.counters["placed"] = placed;
}

} // namespace

BENCHMARK(BM_PlaceWords40On30x30)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceWords20On15x15)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Build30Words)->Unit(benchmark::kMicrosecond);
