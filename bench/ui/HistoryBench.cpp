// The history of solved problems, offscreen:
//
//   OpenHistory/10000   the history file of 10,000 entries read and the window shown on it,
//                       until it has painted
//   OpenHistory/100     the peer: the same with 100 entries
//   AppendEntry/10000   one page solve's entry added to a full history (the oldest goes)
//   SolveClick/10000    the page's Vt-and-St button, its entry added to a full history
//   WriteFile/10000     the file of 10,000 entries written (through its temporary file)
//
// At the end the goals are printed with the figures: opening at most 100 ms, an entry adding
// at most 1 ms to a solve, the file written in at most 50 ms.

#include "bench/support/HistoryEntries.h"
#include "bench/support/WindowBenchApplication.h"
#include "history/HistoryFile.h"
#include "motion/Solvers.h"
#include "settings/ExecutablePath.h"
#include "settings/NativeFile.h"
#include "settings/PathBytes.h"
#include "ui/UHistory.h"
#include "ui/UHistoryStore.h"
#include "ui/UMain.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace velomat {
namespace {

/// Real and processor seconds per iteration of each benchmark.
std::map<std::string, std::pair<double, double>> gSeconds;

QByteArray FileWith(const QTemporaryDir& home, int count) {
    const QByteArray path = PathToBytes(home.filePath(QStringLiteral("h%1.csv").arg(count)));
    ReplaceFileContent(path, HistoryFileText(bench::HistoryEntries(count)));
    return path;
}

void OpenHistory(benchmark::State& state) {
    const QTemporaryDir home;
    const QByteArray path = FileWith(home, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HistoryKeeper keeper(path, nullptr);
        TFrmHistory window(keeper, nullptr, nullptr);
        window.show();
        QCoreApplication::processEvents();
        window.repaint(); // painted now, the table's visible rows with it
        benchmark::DoNotOptimize(window.GridHistory);
    }
}

void AppendEntry(benchmark::State& state) {
    const QTemporaryDir home;
    HistoryKeeper keeper(FileWith(home, static_cast<int>(state.range(0))), nullptr);
    (void)keeper.Entries();
    MotionRecord record{1, 12, 0, 0, 2.5, -9.8, 0, 1, 0.01};
    SolveVtSt(record);
    for (auto _ : state)
        keeper.Add(PageEntry(HistorySolve::VtSt, record, 1765634852));
}

void SolveClick(benchmark::State& state) {
    const QTemporaryDir home;
    OverrideExecutablePath(home.filePath(QStringLiteral("velomat")));
    ReplaceFileContent(PathToBytes(home.filePath(QStringLiteral("velomat-history.csv"))),
                       HistoryFileText(bench::HistoryEntries(static_cast<int>(state.range(0)))));
    TFrmMain window;
    window.show(); // the boxes get their texts
    QCoreApplication::processEvents();
    (void)window.History().Entries();
    for (auto _ : state)
        window.BtnComputerVtStClick();
}

void WriteFile(benchmark::State& state) {
    const QTemporaryDir home;
    const QByteArray path = FileWith(home, static_cast<int>(state.range(0)));
    HistoryKeeper keeper(path, nullptr);
    const HistoryEntry entry = keeper.Entries().back();
    for (auto _ : state) {
        keeper.Add(entry); // a change to write
        if (!keeper.SaveNow())
            state.SkipWithError("not written");
    }
}

/// Keeps each benchmark's mean time per iteration for the summary.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            gSeconds[run.benchmark_name()] = {
                run.real_accumulated_time / static_cast<double>(run.iterations),
                run.cpu_accumulated_time / static_cast<double>(run.iterations)};
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace
} // namespace velomat

int main(int argc, char** argv) {
    using namespace velomat;
    const bench::WindowBenchApplication application(argv);
    benchmark::RegisterBenchmark("OpenHistory", OpenHistory)
        ->Arg(100)
        ->Arg(10000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AppendEntry", AppendEntry)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("SolveClick", SolveClick)
        ->Arg(10000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("WriteFile", WriteFile)->Arg(10000)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    benchmark::Shutdown();
    // Real time, and the processor's in brackets: on a busy machine the first waits for others.
    const auto line = [](const char* name, double scale, const char* unit, const char* peer,
                         const char* goal) {
        const auto found = gSeconds.find(name);
        if (found == gSeconds.end())
            return;
        const auto [real, cpu] = found->second;
        std::printf("%s %.3f %s (processor %.3f %s)", name, real * scale, unit, cpu * scale, unit);
        if (const auto other = gSeconds.find(peer); other != gSeconds.end())
            std::printf(" = %.2f x %s (processor %.2f x)", real / other->second.first, peer,
                        cpu / other->second.second);
        std::printf(" (goal: %s)\n", goal);
    };
    std::printf("\n");
    line("OpenHistory/10000", 1e3, "ms", "OpenHistory/100", "100 ms");
    line("AppendEntry/10000", 1e3, "ms", "SolveClick/10000", "1 ms");
    line("WriteFile/10000", 1e3, "ms", "", "50 ms");
    return 0;
}
