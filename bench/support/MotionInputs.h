#pragma once
// What the motion benchmarks share: the sample motion over many small steps, a run of batch
// rows timed row by row, and the values and texts of the number-text benchmarks.

#include "motion/Batch.h"
#include "motion/MotionRecord.h"
#include "motion/NumberText.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velomat::bench {

/// S0 = V0 = A = 1 from T1 = 0 to 1000 in `rows` small steps: times and positions with full
/// 15-digit texts.
inline MotionRecord SampleMotion(std::int32_t rows) {
    MotionRecord r;
    r.S0 = 1;
    r.V0 = 1;
    r.A = 1;
    r.T1 = 0;
    r.T2 = 1000;
    r.DeltaT = 1000.0 / rows * 1.0000001;
    return r;
}

/// One row of the sample motion computed into the series and its line appended to a reused
/// string per iteration, in rows per second (items_per_second).
template <class AppendLine> void RunBatchRows(benchmark::State& state, AppendLine appendLine) {
    constexpr std::int32_t kRows = 1 << 20;
    const MotionRecord r = SampleMotion(kRows);
    BatchState b;
    b.StepCount = kRows;
    RecreateSeries(b, kRows);
    std::string line;
    line.reserve(128);
    std::int32_t i = 0;
    for (auto _ : state) {
        ComputeRow(r, b, i);
        line.clear();
        appendLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
        i = (i + 1) & (kRows - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

/// Half batch-like values (times, velocities, positions of a run with T1 0, DeltaT 0.01,
/// S0 = V0 = A = 1, as the batch lines carry them: 0.01, 1.01, 1.01005 ...) and a few typed
/// ones, half random magnitudes across the double range.
inline const std::vector<double>& NumberValues() {
    static const std::vector<double> values = [] {
        std::vector<double> v;
        for (int i = 0; i < 170; ++i) {
            const double t = i * 0.01;
            v.push_back(t);
            v.push_back(1.0 * t + 1.0);
            v.push_back(1.0 * t + 1.0 + 1.0 * t * t * 0.5);
        }
        for (const double typed : {0.98, 2.4602, 9.8, -3.75, 100.0, 0.5}) {
            v.push_back(typed);
        }
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-300, 300);
        while (v.size() < 1024) {
            v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        }
        return v;
    }();
    return values;
}

/// The same values as texts, as the edit boxes hold them.
inline const std::vector<std::string>& NumberTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const double value : NumberValues()) {
            t.push_back(FormatNumber(value));
        }
        return t;
    }();
    return texts;
}

} // namespace velomat::bench
