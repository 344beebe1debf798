// The batch table of a result area of 100,000 batch lines, against the peer that every export
// pays anyway, in the same run:
//
//   AreaTable            ReadAreaTable: the area's text, every line read back into a row
//   AreaTextOnly         the first half of it: the area's text as UTF-8
//   RowsOnly             the second half: the lines read back into rows
//   PlainTextPeer        QTextDocument::toPlainText of the same document
//   ClipboardData        the table as TSV and HTML (what "Copy Table" puts on the clipboard)
//   CsvFile              the table written as a CSV file (temporary file, flush, replace)
//
// Goals: the table in at most 150 ms and at most 3 times the peer.

#include "motion/Batch.h"
#include "results/AreaTable.h"
#include "results/ResultArea.h"
#include "results/TableExport.h"

#include <QApplication>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 100000;

std::map<std::string, double> gSeconds; // mean seconds per iteration, by benchmark

class Area {
public:
    Area() {
        memo_.resize(505, 377);
        memo_.show();
        // Loading a file lifts the capacity above the 64K characters of a new area.
        const QString empty = dir_.filePath(QStringLiteral("empty.txt"));
        QFile file(empty);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.close();
        area_.LoadArea(empty);
        std::string line;
        for (int i = 0; i < kRows; ++i) {
            line.clear();
            const double t = i * 0.01;
            velomat::AppendBatchLine(line, i, t, 1 + t, 1 + t + t * t / 2);
            area_.QueueLine(line);
        }
        area_.Flush();
        QApplication::processEvents();
    }
    velomat::ResultArea& Results() { return area_; }
    QPlainTextEdit& Memo() { return memo_; }

private:
    QTemporaryDir dir_;
    QPlainTextEdit memo_;
    velomat::ResultArea area_{&memo_};
};

std::unique_ptr<Area> gArea;

Area& TheArea() {
    if (!gArea)
        gArea = std::make_unique<Area>();
    return *gArea;
}

template <class Work> void Measure(benchmark::State& state, const char* name, Work work) {
    Area& area = TheArea();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work(area);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    gSeconds[name] = total / static_cast<double>(state.iterations());
}

void AreaTable(benchmark::State& state) {
    Measure(state, "AreaTable", [](Area& area) {
        const velomat::BatchTable table = velomat::ReadAreaTable(area.Results());
        if (table.rows.size() != kRows)
            std::abort();
        benchmark::DoNotOptimize(table.rows.data());
    });
}

void AreaTextOnly(benchmark::State& state) {
    Measure(state, "AreaTextOnly", [](Area& area) {
        const std::string text = velomat::AreaTableText(area.Results());
        benchmark::DoNotOptimize(text.data());
    });
}

void RowsOnly(benchmark::State& state) {
    const std::string text = velomat::AreaTableText(TheArea().Results());
    Measure(state, "RowsOnly", [&](Area&) {
        const velomat::BatchTable table = velomat::ReadBatchTable(text);
        benchmark::DoNotOptimize(table.rows.data());
    });
}

void PlainTextPeer(benchmark::State& state) {
    Measure(state, "PlainTextPeer", [](Area& area) {
        const QString text = area.Memo().document()->toPlainText();
        benchmark::DoNotOptimize(text.constData());
    });
}

void ClipboardData(benchmark::State& state) {
    const velomat::BatchTable table = velomat::ReadAreaTable(TheArea().Results());
    Measure(state, "ClipboardData", [&](Area&) {
        const std::unique_ptr<QMimeData> data(velomat::TableMimeData(table));
        benchmark::DoNotOptimize(data.get());
    });
}

void CsvFile(benchmark::State& state) {
    const velomat::BatchTable table = velomat::ReadAreaTable(TheArea().Results());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.csv"));
    Measure(state, "CsvFile", [&](Area&) { velomat::ExportCsv(table, path); });
}

BENCHMARK(AreaTable)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(AreaTextOnly)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(RowsOnly)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(PlainTextPeer)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ClipboardData)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CsvFile)->Unit(benchmark::kMillisecond)->Iterations(10);

void PrintRatios() {
    if (gSeconds.count("AreaTable") && gSeconds.count("PlainTextPeer"))
        std::printf("\nAreaTable %.1f ms = %.2f x PlainTextPeer (goals: 150 ms, 3 x)\n",
                    gSeconds["AreaTable"] * 1e3, gSeconds["AreaTable"] / gSeconds["PlainTextPeer"]);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the area is a widget
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintRatios();
    gArea.reset();
    return 0;
}
