// The batch row core: compute one row into the series and append its line to a reused
// string, in rows per second (items_per_second). The peer computes the same rows and writes
// the same line with snprintf("%.15G"), the common way to get 15 significant digits.

#include "motion/Batch.h"
#include "motion/MotionRecord.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using velomat::BatchState;
using velomat::MotionRecord;

constexpr std::int32_t kRows = 1 << 20;

/// The sample motion over many small steps: times and positions with full 15-digit texts.
MotionRecord Motion() {
    MotionRecord r;
    r.S0 = 1;
    r.V0 = 1;
    r.A = 1;
    r.T1 = 0;
    r.T2 = 1000;
    r.DeltaT = 1000.0 / kRows * 1.0000001;
    return r;
}

template <class AppendLine> void RunRows(benchmark::State& state, AppendLine appendLine) {
    const MotionRecord r = Motion();
    BatchState b;
    b.StepCount = kRows;
    velomat::RecreateSeries(b, kRows);
    std::string line;
    line.reserve(128);
    std::int32_t i = 0;
    for (auto _ : state) {
        velomat::ComputeRow(r, b, i);
        line.clear();
        appendLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
        i = (i + 1) & (kRows - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_BatchRow(benchmark::State& state) {
    RunRows(state, velomat::AppendBatchLine);
}

void BM_BatchRowSnprintf(benchmark::State& state) {
    RunRows(state, [](std::string& out, std::int32_t i, double t, double vt, double st) {
        char text[128];
        const int n =
            std::snprintf(text, sizeof text, "ID:%d,T=%.15G,Vt=%.15G,St=%.15G", i, t, vt, st);
        out.append(text, static_cast<std::size_t>(n));
    });
}

BENCHMARK(BM_BatchRow);
BENCHMARK(BM_BatchRowSnprintf);

} // namespace
