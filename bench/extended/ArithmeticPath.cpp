// The measured work, against whichever core this file is compiled with (ArithmeticPath.h).
// The inputs are those of bench/motion: the sample motion over many small steps, and
// batch-like values and random magnitudes for the number text.

#include "bench/extended/ArithmeticPath.h"

#include "motion/Batch.h"
#include "motion/MotionRecord.h"
#include "motion/NumberText.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velomat::bench_path {

namespace {

constexpr std::int32_t kRows = 1 << 20;

std::vector<double> Values() {
    std::vector<double> v;
    for (int i = 0; i < 170; ++i) {
        const double t = i * 0.01;
        v.push_back(t);
        v.push_back(1.0 * t + 1.0);
        v.push_back(1.0 * t + 1.0 + 1.0 * t * t * 0.5);
    }
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    while (v.size() < 1024) {
        v.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    return v;
}

} // namespace

void BatchRows(benchmark::State& state) {
    MotionRecord r;
    r.S0 = 1;
    r.V0 = 1;
    r.A = 1;
    r.T1 = 0;
    r.T2 = 1000;
    r.DeltaT = 1000.0 / kRows * 1.0000001;
    BatchState b;
    b.StepCount = kRows;
    RecreateSeries(b, kRows);
    std::string line;
    line.reserve(128);
    std::int32_t i = 0;
    for (auto _ : state) {
        ComputeRow(r, b, i);
        line.clear();
        AppendBatchLine(line, i, b.TSeries[i], b.VtSeries[i], b.StSeries[i]);
        benchmark::DoNotOptimize(line.data());
        benchmark::ClobberMemory();
        i = (i + 1) & (kRows - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void FormatNumbers(benchmark::State& state) {
    const std::vector<double> values = Values();
    char text[kMaxNumberTextLength];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(FormatNumberTo(text, value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void ParseNumbers(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const double value : Values()) {
        texts.push_back(FormatNumber(value));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(ParseNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

} // namespace velomat::bench_path
