// The number text against the standard library on the same inputs, in the same run:
//   FormatNumber        vs snprintf("%.15G") and std::to_chars(general, 15)
//   ParseNumber         vs strtod and std::from_chars
// Goals: FormatNumber at least 5x faster than snprintf and no slower than to_chars;
// ParseNumber at least 2.5x faster than strtod and within 1.5x of from_chars. Compare the
// items_per_second of the rows (run with --benchmark_repetitions=3 for medians).

#include "motion/NumberText.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

/// Half batch-like values (times, velocities, positions of a run with T1 0, DeltaT 0.01,
/// S0 = V0 = A = 1, as the batch lines carry them: 0.01, 1.01, 1.01005 ...) and a few typed
/// ones, half random magnitudes across the double range.
const std::vector<double>& Values() {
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
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const double value : Values()) {
            t.push_back(velomat::FormatNumber(value));
        }
        return t;
    }();
    return texts;
}

void BM_FormatNumber(benchmark::State& state) {
    const auto& values = Values();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(velomat::FormatNumber(value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_FormatNumberTo(benchmark::State& state) {
    const auto& values = Values();
    char buffer[velomat::kMaxNumberTextLength];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(velomat::FormatNumberTo(buffer, value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumberTo);

void BM_Snprintf15G(benchmark::State& state) {
    const auto& values = Values();
    char buffer[32];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15G", value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_Snprintf15G);

void BM_ToCharsGeneral15(benchmark::State& state) {
    const auto& values = Values();
    char buffer[32];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(std::to_chars(buffer, buffer + sizeof buffer, value,
                                                   std::chars_format::general, 15));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_ToCharsGeneral15);

void BM_ParseNumber(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(velomat::ParseNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseNumber);

void BM_Strtod(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            char* end = nullptr;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_Strtod);

void BM_FromChars(benchmark::State& state) {
    const auto& texts = Texts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromChars);

} // namespace
