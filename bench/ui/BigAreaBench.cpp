// The result area at millions of lines, in the real main window, offscreen:
//
//   LoadPlain/<lines>     a plain-text file of batch lines loaded as the user loads it (with
//                         the progress window); then Ctrl+End in the area. Counters: the
//                         last line shown after Ctrl+End (1 = yes), the memory kept above the
//                         file's own size per line, the time of the first append after it
//                         and of clearing the area; and the load against two peers: reading
//                         the file alone, and the same text inserted into a bare document
//   LoadRtf/<lines>       the same lines saved as an RTF document (about 50 MB) and loaded
//   SaveRtf/<lines>       that area saved as an RTF document
//   RunInto/<lines>       a 100,000-row batch run into an area that holds <lines> loaded
//                         lines (0: an empty loaded file); the time of the run (three runs,
//                         averaged), when its first line reached the screen, and the longest
//                         paint gap
//   LongRun/<rows>        a batch run of <rows> rows after a load: time, rows per second, the
//                         longest wait of an input-like event during the run
//
// At the end the ratios are printed: RunInto/1000000 against RunInto/0, and LongRun's time
// per row at each size against the first. The whole program takes several minutes and about
// 6 GB of memory; --benchmark_filter picks parts, e.g. --benchmark_filter='Load|Save'.

#include "bench/support/AreaWatch.h"
#include "bench/support/ProcessMemory.h"
#include "bench/support/WindowBenchApplication.h"
#include "motion/Batch.h"
#include "results/PlainTextReader.h"
#include "results/ResultArea.h"
#include "settings/ExecutablePath.h"
#include "ui/UMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using velomat::TFrmMain;
using velomat::bench::StatusMb;

constexpr std::int32_t kPlainLines = 5000000;
constexpr std::int32_t kRtfLines = 1100000;
constexpr std::int32_t kRunRows = 100000;

/// The batch lines of the sample motion in steps of 0.01, rows [0, rows), each with its break.
void WriteBatchFile(const QString& path, std::int32_t rows) {
    velomat::MotionRecord r;
    r.S0 = r.V0 = r.A = 1;
    r.DeltaT = 0.01;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    std::string chunk;
    for (std::int32_t i = 0; i < rows; ++i) {
        const velomat::BatchRow row = velomat::ComputeBatchRow(r, i);
        velomat::AppendBatchLine(chunk, i, row.t, row.vt, row.st);
        chunk += "\r\n";
        if (chunk.size() > (1 << 20) || i + 1 == rows) {
            file.write(chunk.data(), static_cast<qint64>(chunk.size()));
            chunk.clear();
        }
    }
}

struct Setup {
    QTemporaryDir home;
    std::unique_ptr<TFrmMain> window;
    QString Path(const char* name) const { return home.filePath(QString::fromLatin1(name)); }
};
Setup* gSetup = nullptr;
std::map<std::string, double> gSeconds;

TFrmMain& Window() {
    return *gSetup->window;
}

void Settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

/// A file of `rows` batch lines in the temporary folder, made once.
QString BatchFile(std::int32_t rows) {
    const QString path = gSetup->Path(("lines" + std::to_string(rows) + ".txt").c_str());
    if (!QFileInfo::exists(path))
        WriteBatchFile(path, rows);
    return path;
}

/// Empties the area and gives back the memory it held.
void EmptyArea() {
    Window().Results().ClearArea();
    Settle();
}

/// The block of the area's first line on screen.
int FirstVisibleLine() {
    return Window().Memo->cursorForPosition(QPoint(0, 0)).blockNumber();
}

/// The second peer: the time the text toolkit's document alone takes to take in the file's
/// text (decoded beforehand, not timed): no box, no layout, no progress; the floor of a load.
double DocumentInsertion(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QString text = velomat::ReadPlainText(file.readAll());
    QTextDocument document;
    document.setUndoRedoEnabled(false);
    QElapsedTimer clock;
    clock.start();
    QTextCursor(&document).insertText(text);
    return clock.nsecsElapsed() / 1e9;
}

void LoadPlain(benchmark::State& state) {
    const auto lines = static_cast<std::int32_t>(state.range(0));
    const QString path = BatchFile(lines);
    const double fileMb = static_cast<double>(QFileInfo(path).size()) / 1e6;
    for (auto _ : state) {
        EmptyArea();
        // The peer: the file's bytes read into memory, nothing else.
        QElapsedTimer peer;
        peer.start();
        {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(file.readAll().size());
        }
        const double peerSeconds = peer.nsecsElapsed() / 1e9;
        const double insertSeconds = DocumentInsertion(path);
        const double before = StatusMb("VmRSS:");
        QElapsedTimer clock;
        clock.start();
        Window().LoadResults(path);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        Settle();
        const double kept = StatusMb("VmRSS:") - before;

        gSeconds["LoadPlain"] = seconds;

        QPlainTextEdit* memo = Window().Memo;
        memo->setFocus();
        QElapsedTimer end;
        end.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(memo, &press);
        Settle();
        const double endMs = end.nsecsElapsed() / 1e6;
        const int last = memo->document()->blockCount() - 1; // the empty line after the last
        const QRect caret = memo->cursorRect();
        state.counters["file_MB"] = fileMb;
        state.counters["read_file_peer_s"] = peerSeconds;
        state.counters["load_per_read"] = seconds / peerSeconds;
        state.counters["insert_peer_s"] = insertSeconds;
        state.counters["load_per_insert"] = seconds / insertSeconds;
        state.counters["kept_above_file_KB_per_line"] = (kept - fileMb) * 1024.0 / lines;
        state.counters["ctrl_end_ms"] = endMs;
        state.counters["first_visible_line"] = FirstVisibleLine();
        state.counters["last_line_shown"] =
            memo->cursorForPosition(QPoint(0, caret.top() - caret.height())).blockNumber() ==
                last - 1 &&
            memo->viewport()->rect().contains(caret);
        // The first append after a big load.
        QElapsedTimer append;
        append.start();
        Window().Results().AppendLine("ID:0,T=0,Vt=1,St=1");
        Settle();
        state.counters["first_append_ms"] = append.nsecsElapsed() / 1e6;
        QElapsedTimer clear;
        clear.start();
        Window().Results().ClearArea();
        Settle();
        state.counters["clear_ms"] = clear.nsecsElapsed() / 1e6;
    }
    EmptyArea();
}

/// The area filled with the lines of a file and saved as an RTF document, made once.
QString RtfFile(std::int32_t lines) {
    const QString path = gSetup->Path(("lines" + std::to_string(lines) + ".rtf").c_str());
    if (!QFileInfo::exists(path)) {
        Window().LoadResults(BatchFile(lines));
        Window().Results().SaveArea(path);
        EmptyArea();
    }
    return path;
}

void LoadRtf(benchmark::State& state) {
    const QString path = RtfFile(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        EmptyArea();
        QElapsedTimer clock;
        clock.start();
        Window().LoadResults(path);
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
        state.counters["lines"] = Window().Memo->document()->blockCount() - 1;
        Settle();
    }
}

void SaveRtf(benchmark::State& state) {
    const QString path = RtfFile(static_cast<std::int32_t>(state.range(0)));
    Window().LoadResults(path);
    Settle();
    const QString copy = gSetup->Path("copy.rtf");
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        Window().Results().SaveArea(copy);
        state.SetIterationTime(clock.nsecsElapsed() / 1e9);
        state.counters["file_MB"] = static_cast<double>(QFileInfo(copy).size()) / 1e6;
    }
    state.counters["same_bytes"] = [&] {
        QFile a(path), b(copy);
        return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) &&
               a.readAll() == b.readAll();
    }();
    QFile::remove(copy);
    EmptyArea();
}

/// A run of `rows` rows after the area was loaded with `loaded` lines (0: an empty file).
void Run(benchmark::State& state, std::int32_t loaded, std::int32_t rows, const std::string& name) {
    double total = 0;
    for (auto _ : state) {
        EmptyArea();
        const QString empty = gSetup->Path("empty.txt");
        QFile(empty).open(QIODevice::WriteOnly);
        Window().LoadResults(loaded > 0 ? BatchFile(loaded) : empty);
        Settle();
        velomat::bench::SetSampleRun(Window(), rows);
        Window().ChkAutoClear->setChecked(false); // the run goes below the loaded lines
        velomat::bench::AreaWatch watch(Window().Memo);
        QElapsedTimer clock;
        clock.start();
        Window().BtnComputeResult->click();
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        state.counters["rows_per_s"] = rows / seconds;
        state.counters["first_line_ms"] = watch.FirstLineMs();
        state.counters["max_paint_gap_ms"] = watch.MaxPaintGapMs();
        state.counters["max_event_wait_ms"] = watch.MaxEventWaitMs();
        state.counters["lines"] = Window().Memo->document()->blockCount() - 1;
        state.counters["rss_MB"] = StatusMb("VmRSS:");
    }
    gSeconds[name] = total / static_cast<double>(state.iterations());
    EmptyArea();
}

void RunInto(benchmark::State& state) {
    const auto loaded = static_cast<std::int32_t>(state.range(0));
    Run(state, loaded, kRunRows, "RunInto/" + std::to_string(loaded));
}

void LongRun(benchmark::State& state) {
    const auto rows = static_cast<std::int32_t>(state.range(0));
    Run(state, 0, rows, "LongRun/" + std::to_string(rows));
}

void Report() {
    const auto at = [](const std::string& name) {
        const auto found = gSeconds.find(name);
        return found == gSeconds.end() ? 0.0 : found->second;
    };
    if (at("RunInto/0") > 0 && at("RunInto/1000000") > 0)
        std::printf("100,000-row run into 1,000,000 loaded lines / into an empty area: %.2fx\n",
                    at("RunInto/1000000") / at("RunInto/0"));
    const double first = at("LongRun/1000000");
    for (const int millions : {1, 3, 10}) {
        const double seconds = at("LongRun/" + std::to_string(millions * 1000000));
        if (seconds > 0 && first > 0)
            std::printf("%2d M rows: %.1f s, time per row against 1 M rows: %.2fx\n", millions,
                        seconds, seconds / millions / first);
    }
}

} // namespace

int main(int argc, char** argv) {
    const velomat::bench::WindowBenchApplication application(argv);
    Setup setup;
    gSetup = &setup;
    velomat::OverrideExecutablePath(setup.home.filePath(QStringLiteral("velomat")));
    setup.window = std::make_unique<TFrmMain>();
    setup.window->show();
    Settle();

    auto configure = [](benchmark::internal::Benchmark* b) {
        b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    configure(benchmark::RegisterBenchmark("LoadPlain", LoadPlain)->Arg(kPlainLines));
    configure(benchmark::RegisterBenchmark("LoadRtf", LoadRtf)->Arg(kRtfLines));
    configure(benchmark::RegisterBenchmark("SaveRtf", SaveRtf)->Arg(kRtfLines));
    // Runs into a fresh area vary by a third from one to the next: three of each, averaged.
    for (const int loaded : {0, 1000000})
        benchmark::RegisterBenchmark("RunInto", RunInto)
            ->Arg(loaded)
            ->Iterations(3)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    configure(benchmark::RegisterBenchmark("LongRun", LongRun)
                  ->Arg(1000000)
                  ->Arg(3000000)
                  ->Arg(10000000));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    Report();
    benchmark::Shutdown();
    setup.window.reset();
    gSetup = nullptr;
    return 0;
}
