// What a person feels of the page drawer: the layout and paint of the two full pages (a 30 by 30
// crossword with 90 boxes and their clues, a 30 by 30 word search with 39 words) at the screen's
// 96 and a printer's 600 dots per inch, the drawer's own share at 600 dpi (the paint without
// filling the page-sized image white), and a view's repaint of a 100-pixel strip, which is what
// a scroll step costs.
#include "BenchData.h"

#include "crossword/CXWordDoc.h"
#include "crossword/CXWordView.h"
#include "page/CPageDocument.h"
#include "page/PainterSurface.h"
#include "wordsearch/CPuzzleDoc.h"
#include "wordsearch/CPuzzleView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

namespace {

const char* PageFile(int kind) {
    return kind == 0 ? "full30.xwd" : "full30.pzl";
}

int DotsPerMeter(int dpi) {
    return int(std::lround(dpi / 0.0254));
}

QImage PageImage(CPageDocument& doc, int dpi) {
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(DotsPerMeter(dpi));
    probe.setDotsPerMeterY(DotsPerMeter(dpi));
    {
        QPainter painter(&probe);
        PainterSurface surface(painter, &probe, dpi);
        doc.LayoutPage(surface);
    }
    const PageSize extent = doc.Drawer().PageExtent;
    QImage image(std::max(1, int(extent.cx)), std::max(1, int(extent.cy)), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter(dpi));
    image.setDotsPerMeterY(DotsPerMeter(dpi));
    image.fill(Qt::white);
    return image;
}

void Paint(QImage& image, CPageDocument& doc, int dpi) {
    QPainter painter(&image);
    PainterSurface surface(painter, &image, dpi);
    doc.DrawPage(surface);
}

// args: page kind (0 crossword, 1 word search), dpi.
void BM_Layout(benchmark::State& bench) {
    const auto doc = BenchData::OpenPage(PageFile(int(bench.range(0))));
    const int dpi = int(bench.range(1));
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(DotsPerMeter(dpi));
    probe.setDotsPerMeterY(DotsPerMeter(dpi));
    for (auto _ : bench) {
        QPainter painter(&probe);
        PainterSurface surface(painter, &probe, dpi);
        doc->LayoutPage(surface);
    }
}

// The page as an export or a print sees it: fill the image white, then lay out and paint.
void BM_LayoutAndPaint(benchmark::State& bench) {
    const auto doc = BenchData::OpenPage(PageFile(int(bench.range(0))));
    const int dpi = int(bench.range(1));
    QImage image = PageImage(*doc, dpi);
    for (auto _ : bench) {
        image.fill(Qt::white);
        Paint(image, *doc, dpi);
    }
    bench.counters["pixels"] = double(image.width()) * image.height();
}

// The same without the white fill, which is memory bandwidth and no work of the drawer's (the
// image is filled with the clock stopped).
void BM_DrawerShare(benchmark::State& bench) {
    const auto doc = BenchData::OpenPage(PageFile(int(bench.range(0))));
    const int dpi = int(bench.range(1));
    QImage image = PageImage(*doc, dpi);
    for (auto _ : bench) {
        bench.PauseTiming();
        image.fill(Qt::white);
        bench.ResumeTiming();
        Paint(image, *doc, dpi);
    }
}

void BM_FillWhite(benchmark::State& bench) {
    const auto doc = BenchData::OpenPage(PageFile(int(bench.range(0))));
    const int dpi = int(bench.range(1));
    QImage image = PageImage(*doc, dpi);
    for (auto _ : bench) {
        image.fill(Qt::white);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A view of 800 by 600 pixels scrolled to the middle of the page repaints a strip 100 pixels high,
// as after a scroll step.
void BM_ViewStrip(benchmark::State& bench) {
    const auto doc = BenchData::OpenPage(PageFile(int(bench.range(0))));
    std::unique_ptr<CView> view;
    if (doc->DocKind() == CPageDocument::Kind::Crossword)
        view = std::make_unique<CXWordView>(static_cast<CXWordDoc*>(doc.get()));
    else
        view = std::make_unique<CPuzzleView>(static_cast<CPuzzleDoc*>(doc.get()));
    view->resize(800, 600);
    view->show();
    QApplication::processEvents();
    view->LayoutOnScreen();
    view->verticalScrollBar()->setValue(std::max(0, doc->Drawer().GridRect.top + 200));
    QApplication::processEvents();
    const int width = view->viewport()->width();
    for (auto _ : bench)
        view->viewport()->repaint(QRect(0, 250, width, 100));
}

void PageArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"page", "dpi"});
    for (int kind : {0, 1})
        for (int dpi : {96, 600})
            b->Args({kind, dpi});
}

} // namespace

BENCHMARK(BM_Layout)->Apply(PageArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutAndPaint)->Apply(PageArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawerShare)->Apply(PageArgs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillWhite)
    ->ArgNames({"page", "dpi"})
    ->Args({0, 600})
    ->Args({1, 600})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewStrip)->ArgNames({"page"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
