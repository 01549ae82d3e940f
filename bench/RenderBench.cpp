// puzzletool render of the full crossword page as PNG, PDF and SVG at 96 and 600 dots per inch (at
// 600 dpi the page is nearly the largest picture puzzletool makes), run as the program a person runs. Each
// iteration is one run of the program; the time is its processor time (user and system, steadier than the
// wall clock on a busy machine), and the counters give its wall time and its peak resident memory.
#include "BenchData.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double peakMiB = 0;
};

double Seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

Run RunTool(const QList<QByteArray>& args) {
    std::vector<char*> argv;
    QByteArray tool(PUZZLETOOL_PATH);
    argv.push_back(tool.data());
    QList<QByteArray> copies = args;
    for (QByteArray& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Run run;
    if (posix_spawn(&pid, tool.constData(), nullptr, nullptr, argv.data(), environ) != 0)
        return run;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.wallSeconds = std::chrono::duration<double>(end - start).count();
    run.peakMiB = double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

// args: format (0 PNG, 1 PDF, 2 SVG), dpi.
void BM_Render(benchmark::State& bench) {
    static const char* const extensions[] = {"png", "pdf", "svg"};
    const char* extension = extensions[bench.range(0)];
    QTemporaryDir dir;
    const QByteArray out =
        QDir(dir.path()).filePath(QStringLiteral("page.%1").arg(QLatin1String(extension))).toLocal8Bit();
    const QList<QByteArray> args{"render", BenchData::PagePath("full30.xwd").toLocal8Bit(),
                                 "-o",     out,
                                 "--dpi",  QByteArray::number(bench.range(1))};
    double wall = 0;
    double peak = 0;
    for (auto _ : bench) {
        const Run run = RunTool(args);
        if (!run.ok) {
            bench.SkipWithError("puzzletool render failed");
            break;
        }
        bench.SetIterationTime(run.cpuSeconds);
        wall += run.wallSeconds;
        peak = std::max(peak, run.peakMiB);
    }
    bench.counters["wall_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
    bench.counters["peak_MiB"] = peak;
}

// The thumbnailer as a file manager runs it (render --size 256 into an empty file) on every page
// fixture, every fuzz finding of the page drawer and a generator file with one clue of 30,200
// letters; the counters give the slowest run's wall time and the largest peak memory, which the
// thumbnail's budget holds within 2 s and 256 MB.
void BM_Thumbnail(benchmark::State& bench) {
    QTemporaryDir dir;
    QStringList inputs;
    for (const char* folder : {"page", "crossword", "wordsearch", "quillgrove", "fuzz/page_drawer"}) {
        const QDir fixtures(BenchData::FixturesFolder(folder));
        for (const QString& name : fixtures.entryList({"*.pzl", "*.xwd", "*.qg3"}, QDir::Files))
            inputs << fixtures.filePath(name);
    }
    QString clue;
    for (int i = 0; clue.size() < 30200; ++i)
        clue += QStringLiteral("word%1 ").arg(i % 97);
    QFile words(QDir(dir.path()).filePath(QStringLiteral("words.txt")));
    const QString longClue = QDir(dir.path()).filePath(QStringLiteral("long-clue.qg3"));
    if (!words.open(QIODevice::WriteOnly) ||
        words.write(("PUZZLE\t" + clue.left(30200) + "\nZOO\tAnimals\n").toUtf8()) < 0 || !words.flush() ||
        !RunTool({"generate", words.fileName().toLocal8Bit(), "-o", longClue.toLocal8Bit()}).ok) {
        bench.SkipWithError("the long clue's file could not be made");
        return;
    }
    inputs << longClue;
    const QString out = QDir(dir.path()).filePath(QStringLiteral("thumb.png"));
    double worst = 0;
    double peak = 0;
    for (auto _ : bench) {
        double cpu = 0;
        for (const QString& input : inputs) {
            QFile handed(out);
            handed.open(QIODevice::WriteOnly | QIODevice::Truncate);
            handed.close();
            const Run run = RunTool(
                {"render", "--size", "256", "--format", "png", input.toLocal8Bit(), "-o", out.toLocal8Bit()});
            cpu += run.cpuSeconds;
            worst = std::max(worst, run.wallSeconds);
            peak = std::max(peak, run.peakMiB);
        }
        bench.SetIterationTime(cpu);
    }
    bench.counters["inputs"] = double(inputs.size());
    bench.counters["worst_wall_s"] = worst;
    bench.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_Thumbnail)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void RenderArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"format", "dpi"});
}

} // namespace

// Each iteration is a whole run of the program; more runs at the higher resolutions would only
// make the table slow.
BENCHMARK(BM_Render)
    ->Apply(RenderArgs)
    ->Args({0, 96})
    ->Args({1, 96})
    ->Args({2, 96})
    ->Iterations(3)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Render)
    ->Apply(RenderArgs)
    ->Args({0, 600})
    ->Args({1, 600})
    ->Args({2, 600})
    ->Iterations(2)
    ->Repetitions(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
