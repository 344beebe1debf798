// The batch row core: compute one row into the series and append its line to a reused
// string, in rows per second (items_per_second). The peer computes the same rows and writes
// the same line with snprintf("%.15G"), the common way to get 15 significant digits.

#include "bench/support/MotionInputs.h"
#include "motion/Batch.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using velomat::bench::RunBatchRows;

void BM_BatchRow(benchmark::State& state) {
    RunBatchRows(state, velomat::AppendBatchLine);
}

void BM_BatchRowSnprintf(benchmark::State& state) {
    RunBatchRows(state, [](std::string& out, std::int32_t i, double t, double vt, double st) {
        char text[128];
        const int n =
            std::snprintf(text, sizeof text, "ID:%d,T=%.15G,Vt=%.15G,St=%.15G", i, t, vt, st);
        out.append(text, static_cast<std::size_t>(n));
    });
}

BENCHMARK(BM_BatchRow);
BENCHMARK(BM_BatchRowSnprintf);

} // namespace
