// The number text against the standard library on the same inputs, in the same run:
//   FormatNumber        vs snprintf("%.15G") and std::to_chars(general, 15)
//   ParseNumber         vs strtod and std::from_chars
// Goals: FormatNumber at least 5x faster than snprintf and no slower than to_chars;
// ParseNumber at least 2.5x faster than strtod and within 1.5x of from_chars. Compare the
// items_per_second of the rows (run with --benchmark_repetitions=3 for medians).

#include "bench/support/MotionInputs.h"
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

// Returns a reference to the shared input doubles, so every formatting benchmark runs on the same
// values without copying the vector.
const std::vector<double>& Values() {
    return velomat::bench::NumberValues();
}

// The shared input strings, read by all three parsing benchmarks alike.
const std::vector<std::string>& Texts() {
    return velomat::bench::NumberTexts();
}

void BM_FormatNumber(benchmark::State& state) {
    const auto& values = Values();
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(velomat::FormatNumber(value));
        }
    }
    // Items are iterations times inputs, so items_per_second counts numbers, not passes: 3
    // iterations over 1,000 values report 3,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumber);

void BM_FormatNumberTo(benchmark::State& state) {
    const auto& values = Values();
    // One stack buffer of kMaxNumberTextLength chars is reused for every value, so this row
    // measures the formatting into a caller's buffer.
    char buffer[velomat::kMaxNumberTextLength];
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(velomat::FormatNumberTo(buffer, value));
            // Marks the buffer's writes as observed, so the compiler cannot drop them as dead
            // stores to a buffer that is overwritten on the next pass.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_FormatNumberTo);

void BM_Snprintf15G(benchmark::State& state) {
    const auto& values = Values();
    // 32 chars hold any %.15G text of a double: "-1.23456789012345E-308" is 22 characters plus the
    // terminator.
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
            // The general format with precision 15 keeps the same significant digits as %.15G; it
            // writes the exponent letter in lowercase.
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
            // The end pointer is kept alive too, so strtod's scan of the whole text counts like
            // from_chars' returned end.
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
            // Reset on every text, because from_chars leaves value unchanged when it fails.
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            // The parsed double is kept separately, since from_chars returns only an end pointer
            // and an error code.
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_FromChars);

} // namespace
