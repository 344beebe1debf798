// The history file's text, without a window or a disk:
//
//   ReadHistory/10000   the text of 10,000 entries read (every field checked, every number
//                       read and written again in the program's number text)
//   WriteHistory/10000  the text of 10,000 entries made
//   ParseNumbers/70000  the peer: the 70,000 number texts of those entries read, nothing else

#include "bench/support/HistoryEntries.h"
#include "history/HistoryFile.h"
#include "motion/NumberText.h"
#include "motion/Solvers.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

void ReadHistory(benchmark::State& state) {
    const std::string text =
        HistoryFileText(bench::HistoryEntries(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadHistoryText(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WriteHistory(benchmark::State& state) {
    const std::vector<HistoryEntry> entries =
        bench::HistoryEntries(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryFileText(entries));
}

void ParseNumbers(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const HistoryEntry& entry : bench::HistoryEntries(static_cast<int>(state.range(0)) / 7))
        for (const std::string& text : entry.first)
            texts.push_back(text.empty() ? "0" : text);
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(TryParseNumber(text));
}

BENCHMARK(ReadHistory)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteHistory)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseNumbers)->Arg(70000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velomat
