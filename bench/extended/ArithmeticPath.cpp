// The measured work, against whichever core this file is compiled with (ArithmeticPath.h),
// on the inputs of bench/motion.

#include "bench/extended/ArithmeticPath.h"

#include "bench/support/MotionInputs.h"
#include "motion/Batch.h"
#include "motion/NumberText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velomat::bench_path {

// Hands the shared batch-row harness this namespace's AppendBatchLine, so each compiled copy times
// its own core's row path.
void BatchRows(benchmark::State& state) {
    bench::RunBatchRows(state, AppendBatchLine);
}

void FormatNumbers(benchmark::State& state) {
    const std::vector<double>& values = bench::NumberValues();
    // One buffer of kMaxNumberTextLength chars, reused for every value and iteration.
    char text[kMaxNumberTextLength];
    for (auto _ : state) {
        for (const double value : values) {
            // DoNotOptimize keeps the result live, so the formatting is not dropped as unused
            // work.
            benchmark::DoNotOptimize(FormatNumberTo(text, value));
        }
    }
    // Items count values, not iterations: with 1024 values, 10 iterations report 10240 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void ParseNumbers(benchmark::State& state) {
    const std::vector<std::string>& texts = bench::NumberTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(ParseNumber(text));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}

} // namespace velomat::bench_path
