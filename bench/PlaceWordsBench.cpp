// How long a full layout of the largest word search takes: 40 words on a 30 by 30 grid, each with
// up to 100 random tries, then the fill of the free squares. It runs inside a menu command, so it
// must stay far below what a person notices.
#include "wordsearch/CPuzzleDoc.h"

#include <benchmark/benchmark.h>

namespace {
QList<QByteArray> FortyWords() {
    QList<QByteArray> words;
    const char* stems[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO",   "FOXTROT", "GOLF",
                           "HOTEL", "INDIA", "JULIETT", "KILO",  "LIMA",   "MIKE",    "NOVEMBER",
                           "OSCAR", "PAPA",  "QUEBEC",  "ROMEO", "SIERRA", "TANGO"};
    for (const char* stem : stems) {
        words << QByteArray(stem);
        words << QByteArray(stem) + "XYZZYQ";
    }
    return words;
}

void PlaceFortyWords(benchmark::State& state) {
    CPuzzleDoc doc;
    doc.Width = 30;
    doc.Height = 30;
    doc.DownWords = doc.DiagWords = doc.ReverseWords = 2;
    doc.SetWords(FortyWords());
    for (auto _ : state) {
        doc.PlaceWords();
        benchmark::DoNotOptimize(doc.GridLetters);
    }
}
BENCHMARK(PlaceFortyWords);

// The slowest path: 39 words placed, then a 30-letter word that finds no room in all its tries.
void LastWordNeverFits(benchmark::State& state) {
    CPuzzleDoc doc;
    doc.Width = 30;
    doc.Height = 30;
    doc.DownWords = doc.DiagWords = doc.ReverseWords = 2;
    QList<QByteArray> words = FortyWords().mid(0, 39);
    words << QByteArray(30, 'Q');
    doc.SetWords(words);
    for (int i = 0; i < 30; ++i)
        doc.ShapeMask[size_t(i)][size_t(29 - i)] = 0; // breaks the only rows the long word could take
    for (int i = 0; i < 30; ++i)
        doc.ShapeMask[size_t(i)][size_t(i)] = 0;
    for (auto _ : state) {
        doc.PlaceWords();
        benchmark::DoNotOptimize(doc.GridLetters);
    }
}
BENCHMARK(LastWordNeverFits);
} // namespace

BENCHMARK_MAIN();
