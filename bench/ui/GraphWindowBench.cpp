// The graph window, offscreen, timed until both charts have painted once:
//
//   OpenGraph/100000      a window on a table of 100,000 rows (curves reduced per pixel column)
//   OpenGraph/2000        the peer: the same window and charts fed 2,000 rows, all drawn
//   ResizeRepaint/100000  the open 100,000-row window made 40 px wider or narrower, until both
//                         charts have painted again
//   OpenFromArea/1000000  the result area's "Graph…" item on a loaded file of 1,000,000 batch
//                         lines: the table read from the area, the window made and painted
//
// Counters: rss_growth_MB, resident memory after the first paint less before the opening
// (the window still open), and peak_growth_MB, the peak during the opening less before.
// At the end the goals are printed with the figures: opening at 100,000 rows at most 300 ms
// and 2 times the peer, a repaint after a resize at most 50 ms, the 1,000,000-row file opened
// in at most 1.5 s with memory growing by at most 100 MB.

#include "bench/support/ProcessMemory.h"
#include "bench/support/WindowBenchApplication.h"
#include "motion/Batch.h"
#include "motion/BatchTable.h"
#include "results/ResultArea.h"
#include "settings/ExecutablePath.h"
#include "ui/RememberingFileDialog.h"
#include "ui/UGraph.h"
#include "ui/UGraphChart.h"
#include "ui/UGraphExport.h"
#include "ui/UMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using velomat::bench::ResetPeakMemory;
using velomat::bench::StatusMb;

using velomat::BatchTable;
using velomat::TFrmGraph;

std::map<std::string, double> gSeconds;
std::map<std::string, double> gMegabytes;

/// Batch lines of V0 10, A -1 from T 0 in steps of 20 / rows: it turns half-way.
std::string BatchText(int rows) {
    std::string text;
    text.reserve(static_cast<std::size_t>(rows) * 48);
    const double step = 20.0 / rows;
    for (int i = 0; i < rows; ++i) {
        const double t = i * step;
        velomat::AppendBatchLine(text, i, t, 10 - t, 10 * t - t * t / 2);
        text += '\n';
    }
    return text;
}

/// Counts paints of both charts of a graph window.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(TFrmGraph& graph) : graph_(graph) { Watch(); }
    void Watch() {
        upper_ = lower_ = false;
        graph_.ChartVt->viewport()->installEventFilter(this);
        graph_.ChartSt->viewport()->installEventFilter(this);
    }
    /// Turns the event loop until both charts have painted.
    void Wait() {
        QElapsedTimer clock;
        clock.start();
        while (!(upper_ && lower_) && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
        if (!(upper_ && lower_))
            std::abort();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            upper_ = upper_ || watched == graph_.ChartVt->viewport();
            lower_ = lower_ || watched == graph_.ChartSt->viewport();
        }
        return false;
    }

private:
    TFrmGraph& graph_;
    bool upper_ = false;
    bool lower_ = false;
};

struct Fixture {
    QTemporaryDir home;
    velomat::RememberingFileDialog dialog{nullptr, QStringLiteral("GraphDlg"),
                                          QFileDialog::AcceptSave, velomat::GraphFileFilters(),
                                          QStringLiteral("png")};
    std::map<int, BatchTable> tables;

    const BatchTable& Table(int rows) {
        auto found = tables.find(rows);
        if (found == tables.end())
            found = tables.emplace(rows, velomat::ReadBatchTable(BatchText(rows))).first;
        return found->second;
    }
};
Fixture* gFixture = nullptr;

/// A graph window on a copy of the table, shown and painted; the time it took.
double Open(const BatchTable& table, std::unique_ptr<TFrmGraph>& graph) {
    BatchTable copy = table; // copied outside the time: the menu item reads a table anew
    QElapsedTimer clock;
    clock.start();
    graph = std::make_unique<TFrmGraph>(std::move(copy), &gFixture->dialog, nullptr);
    graph->setAttribute(Qt::WA_DeleteOnClose, false);
    PaintWatch watch(*graph);
    graph->show();
    watch.Wait();
    return clock.nsecsElapsed() / 1e9;
}

void OpenGraph(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const BatchTable& table = gFixture->Table(rows);
    double total = 0;
    for (auto _ : state) {
        std::unique_ptr<TFrmGraph> graph;
        const double seconds = Open(table, graph);
        state.SetIterationTime(seconds);
        total += seconds;
        state.counters["points_drawn"] = graph->ChartSt->CurvePoints(0).size();
        graph.reset();
        QCoreApplication::processEvents();
    }
    gSeconds["OpenGraph/" + std::to_string(rows)] = total / static_cast<double>(state.iterations());
}

void ResizeRepaint(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    std::unique_ptr<TFrmGraph> graph;
    Open(gFixture->Table(rows), graph);
    PaintWatch watch(*graph);
    double total = 0;
    int step = 0;
    for (auto _ : state) {
        const QSize size = graph->size() + QSize(step++ % 2 == 0 ? 40 : -40, 0);
        watch.Watch();
        QElapsedTimer clock;
        clock.start();
        graph->resize(size);
        watch.Wait();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
    }
    gSeconds["ResizeRepaint/" + std::to_string(rows)] =
        total / static_cast<double>(state.iterations());
}

void OpenFromArea(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const QString path = gFixture->home.filePath(QStringLiteral("loaded.txt"));
    {
        const std::string text = BatchText(rows);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(text.data(), static_cast<qint64>(text.size())) !=
                static_cast<qint64>(text.size()))
            std::abort();
    }
    velomat::TFrmMain window;
    window.show();
    QCoreApplication::processEvents();
    window.Results().LoadArea(path);
    QCoreApplication::processEvents();
    QAction* item = window.findChild<QAction*>(QStringLiteral("MnuGraph"));
    for (auto _ : state) {
        const double before = StatusMb("VmRSS:");
        ResetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        item->trigger();
        TFrmGraph* graph = window.findChild<TFrmGraph*>();
        if (graph == nullptr)
            std::abort();
        PaintWatch watch(*graph);
        watch.Wait();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        const double growth = StatusMb("VmRSS:") - before;
        const double peak = StatusMb("VmHWM:") - before;
        state.counters["rss_growth_MB"] = growth;
        state.counters["peak_growth_MB"] = peak;
        const std::string name = "OpenFromArea/" + std::to_string(rows);
        gSeconds[name] = seconds;
        gMegabytes[name + " growth"] = growth;
        gMegabytes[name + " peak"] = peak;
        delete graph;
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char** argv) {
    const velomat::bench::WindowBenchApplication application(argv);
    Fixture fixture;
    gFixture = &fixture;
    velomat::OverrideExecutablePath(fixture.home.filePath(QStringLiteral("velomat")));

    const auto timed = [](benchmark::internal::Benchmark* b, int iterations) {
        b->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
    };
    timed(benchmark::RegisterBenchmark("OpenGraph", OpenGraph)->Arg(2000), 10);
    timed(benchmark::RegisterBenchmark("OpenGraph", OpenGraph)->Arg(100000), 10);
    timed(benchmark::RegisterBenchmark("ResizeRepaint", ResizeRepaint)->Arg(100000), 20);
    timed(benchmark::RegisterBenchmark("OpenFromArea", OpenFromArea)->Arg(1000000), 2);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto seconds = [](const char* name) {
        const auto found = gSeconds.find(name);
        return found == gSeconds.end() ? -1.0 : found->second;
    };
    const double big = seconds("OpenGraph/100000");
    const double peer = seconds("OpenGraph/2000");
    if (big > 0 && peer > 0)
        std::printf("\nOpenGraph/100000 %.1f ms = %.2f x OpenGraph/2000 (goals: 300 ms, 2 x)\n",
                    big * 1e3, big / peer);
    if (const double resize = seconds("ResizeRepaint/100000"); resize > 0)
        std::printf("ResizeRepaint/100000 %.1f ms (goal: 50 ms)\n", resize * 1e3);
    if (const double area = seconds("OpenFromArea/1000000"); area > 0)
        std::printf("OpenFromArea/1000000 %.3f s, memory +%.1f MB, peak +%.1f MB (goals: 1.5 s, "
                    "100 MB)\n",
                    area, gMegabytes["OpenFromArea/1000000 growth"],
                    gMegabytes["OpenFromArea/1000000 peak"]);
    gFixture = nullptr;
    return 0;
}
