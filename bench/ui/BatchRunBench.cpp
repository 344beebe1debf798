// The batch run in the real main window, offscreen, against a peer that inserts every line
// into the area and repaints it as it goes.
//
//   BatchRun/<rows>     the run button's handler (lines reach the area once per frame)
//   RowByRowPeer/<rows> the same rows, each line inserted (AppendLine) and the area repainted
//                       (Memo viewport repaint()) before the messages of the row are processed
//
// Both run on the same rows of the same window: 100,000 rows after a load of an empty file
// (which lifts the area's capacity), and the rows that just fit the capacity of a window
// that never loaded (about 1,800). Counters per run:
//   rows_per_s         rows per second
//   peak_rss_MB        peak resident memory during the run (VmHWM reset just before it), the
//                      window and the rest of the process included
//   max_paint_gap_ms   largest gap between two paints of the area (also up to the run's end)
//   max_probe_gap_ms   a timer posts an event every 50 ms, as input would come: the largest
//                      gap between two of them being handled (50 ms when nothing is late)
//   max_event_wait_ms  the largest wait of such an event between its posting and handling
// At the end the ratio peer time / run time is printed for both sizes. The 100,000-row peer
// takes a few minutes; --benchmark_filter=BatchRun runs the batch runs alone.

#include "bench/support/AreaWatch.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/WindowBenchApplication.h"
#include "motion/Batch.h"
#include "results/ResultArea.h"
#include "settings/ExecutablePath.h"
#include "ui/UMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using velomat::bench::PeakMemoryMb;
using velomat::bench::ResetPeakMemory;

using velomat::TFrmMain;

constexpr std::int32_t kBigRun = 100000;

/// The same motion as a record.
velomat::MotionRecord Motion() {
    velomat::MotionRecord r;
    r.S0 = r.V0 = r.A = 1;
    r.DeltaT = 0.01;
    return r;
}

/// The most rows of that motion whose lines fit the capacity of a window that never loaded.
std::int32_t RowsThatFitDefaultCapacity() {
    const velomat::MotionRecord r = Motion();
    velomat::BatchState b;
    velomat::RecreateSeries(b, 1 << 16);
    qint64 used = 0;
    std::string line;
    for (std::int32_t i = 0;; ++i) {
        velomat::ComputeRow(r, b, i);
        line.clear();
        velomat::AppendBatchLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        used += static_cast<qint64>(line.size()) + 2;
        if (used > velomat::ResultArea::DefaultCapacity)
            return i;
    }
}

/// The peer: every line inserted as it comes and the area repainted, then the row's messages.
void RowByRow(TFrmMain& window, std::int32_t rows) {
    const velomat::MotionRecord r = Motion();
    velomat::BatchState b;
    b.StepCount = rows;
    velomat::RecreateSeries(b, rows);
    window.Prg->setValue(0);
    window.Prg->setMaximum(rows);
    std::string line;
    for (std::int32_t i = 0; i < rows; ++i) {
        velomat::ComputeRow(r, b, i);
        line.clear();
        velomat::AppendBatchLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        window.Results().AppendLine(line);
        window.Memo->viewport()->repaint();
        if (i % 1000 == 0)
            window.Prg->setValue(i);
        QCoreApplication::processEvents();
    }
    window.Prg->setValue(rows);
}

struct Windows {
    QTemporaryDir home;
    std::unique_ptr<TFrmMain> loaded; ///< capacity lifted by a load
    std::unique_ptr<TFrmMain> fresh;  ///< never loaded: 64K characters
};
Windows* gWindows = nullptr;
std::map<std::string, double> gSeconds;

std::unique_ptr<TFrmMain> OpenWindow() {
    auto window = std::make_unique<TFrmMain>();
    window->show();
    QElapsedTimer wait;
    wait.start();
    while (!window->isVisible() && wait.elapsed() < 2000)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return window;
}

template <class Run>
void Measure(benchmark::State& state, TFrmMain& window, std::int32_t rows, const char* name,
             Run run) {
    velomat::bench::SetSampleRun(window, rows);
    for (auto _ : state) {
        window.Results().ClearArea();
        QCoreApplication::processEvents();
        ResetPeakMemory();
        velomat::bench::AreaWatch watch(window.Memo);
        QElapsedTimer clock;
        clock.start();
        run();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        gSeconds[std::string(name) + "/" + std::to_string(rows)] = seconds;
        state.counters["rows_per_s"] = rows / seconds;
        state.counters["peak_rss_MB"] = PeakMemoryMb();
        state.counters["max_paint_gap_ms"] = watch.MaxPaintGapMs();
        state.counters["max_event_wait_ms"] = watch.MaxEventWaitMs();
        state.counters["max_probe_gap_ms"] = watch.MaxProbeGapMs();
        state.counters["paints"] = watch.Paints();
        state.counters["lines"] = window.Memo->document()->blockCount() - 1;
    }
}

void BatchRun(benchmark::State& state, bool big) {
    TFrmMain& window = big ? *gWindows->loaded : *gWindows->fresh;
    const auto rows = big ? kBigRun : RowsThatFitDefaultCapacity();
    Measure(state, window, rows, "BatchRun", [&] { window.BtnComputeResult->click(); });
}

void RowByRowPeer(benchmark::State& state, bool big) {
    TFrmMain& window = big ? *gWindows->loaded : *gWindows->fresh;
    const auto rows = big ? kBigRun : RowsThatFitDefaultCapacity();
    Measure(state, window, rows, "RowByRowPeer", [&] { RowByRow(window, rows); });
}

} // namespace

int main(int argc, char** argv) {
    const velomat::bench::WindowBenchApplication application(argv);
    Windows windows;
    gWindows = &windows;
    velomat::OverrideExecutablePath(windows.home.filePath(QStringLiteral("velomat")));
    windows.loaded = OpenWindow();
    windows.fresh = OpenWindow();
    const QString empty = windows.home.filePath(QStringLiteral("empty.txt"));
    QFile(empty).open(QIODevice::WriteOnly);
    windows.loaded->Results().LoadArea(empty);

    const std::string big = std::to_string(kBigRun);
    const std::string small = std::to_string(RowsThatFitDefaultCapacity());
    auto configure = [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    configure(benchmark::RegisterBenchmark(("BatchRun/" + small).c_str(), BatchRun, false));
    configure(benchmark::RegisterBenchmark(("RowByRowPeer/" + small).c_str(), RowByRowPeer, false));
    configure(benchmark::RegisterBenchmark(("BatchRun/" + big).c_str(), BatchRun, true));
    configure(benchmark::RegisterBenchmark(("RowByRowPeer/" + big).c_str(), RowByRowPeer, true));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (const std::string& rows : {small, big}) {
        const auto run = gSeconds.find("BatchRun/" + rows);
        const auto peer = gSeconds.find("RowByRowPeer/" + rows);
        if (run != gSeconds.end() && peer != gSeconds.end())
            std::printf("%s rows: run %.3f s, row-by-row peer %.3f s, peer/run %.1fx\n",
                        rows.c_str(), run->second, peer->second, peer->second / run->second);
    }
    benchmark::Shutdown();
    gWindows = nullptr;
    return 0;
}
