// Table rows as text, in rows per second (items_per_second): AppendTableRow as CSV and as TSV
// against the usual ways to write the same four fields with 15 significant digits, printf's
// "%.15G": snprintf into a stack buffer appended to a string, and fprintf into a memory stream
// (fmemopen). Every program writes the same precomputed rows, so only the formatting is
// measured. Goal: at least 5 million rows per second; compare the rows of one run.

#include "bench/support/MotionInputs.h"
#include "motion/Batch.h"
#include "motion/MotionRecord.h"
#include "motion/TableText.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using velomat::TableStyle;

constexpr std::int32_t kRows = 1 << 16;

struct Rows {
    std::vector<double> t, vt, st;
};

/// The sample motion over small steps: times and positions with full 15-digit texts.
const Rows& Values() {
    static const Rows rows = [] {
        const velomat::MotionRecord r = velomat::bench::SampleMotion(kRows);
        velomat::BatchState b;
        velomat::RecreateSeries(b, kRows);
        Rows v;
        for (std::int32_t i = 0; i < kRows; ++i) {
            velomat::ComputeRow(r, b, i);
            v.t.push_back(b.TSeries[i]);
            v.vt.push_back(b.VtSeries[i]);
            v.st.push_back(b.StSeries[i]);
        }
        return v;
    }();
    return rows;
}

template <class AppendRow> void RunRows(benchmark::State& state, AppendRow appendRow) {
    const Rows& v = Values();
    std::string out;
    out.reserve(1 << 20);
    std::int32_t i = 0;
    for (auto _ : state) {
        if (out.size() > (1 << 20) - 256) {
            out.clear();
        }
        appendRow(out, i, v.t[i], v.vt[i], v.st[i]);
        benchmark::DoNotOptimize(out.data());
        i = (i + 1) & (kRows - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_TableRowCsv(benchmark::State& state) {
    RunRows(state, [](std::string& out, std::int32_t i, double t, double vt, double st) {
        velomat::AppendTableRow(out, TableStyle::Csv, false, 0, i, t, vt, st);
    });
}
BENCHMARK(BM_TableRowCsv);

void BM_TableRowTsv(benchmark::State& state) {
    RunRows(state, [](std::string& out, std::int32_t i, double t, double vt, double st) {
        velomat::AppendTableRow(out, TableStyle::Tsv, false, 0, i, t, vt, st);
    });
}
BENCHMARK(BM_TableRowTsv);

void BM_TableRowSnprintf(benchmark::State& state) {
    RunRows(state, [](std::string& out, std::int32_t i, double t, double vt, double st) {
        char text[128];
        const int n = std::snprintf(text, sizeof text, "%d,%.15G,%.15G,%.15G\r\n", i, t, vt, st);
        out.append(text, static_cast<std::size_t>(n));
    });
}
BENCHMARK(BM_TableRowSnprintf);

void BM_TableRowFprintfMemoryStream(benchmark::State& state) {
    const Rows& v = Values();
    std::vector<char> buffer(1 << 20);
    std::FILE* stream = fmemopen(buffer.data(), buffer.size(), "w");
    if (stream == nullptr) {
        state.SkipWithError("fmemopen failed");
        return;
    }
    std::int32_t i = 0;
    for (auto _ : state) {
        if (std::ftell(stream) > (1 << 20) - 256) {
            std::rewind(stream);
        }
        std::fprintf(stream, "%d,%.15G,%.15G,%.15G\r\n", i, v.t[i], v.vt[i], v.st[i]);
        i = (i + 1) & (kRows - 1);
    }
    std::fclose(stream);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableRowFprintfMemoryStream);

} // namespace
