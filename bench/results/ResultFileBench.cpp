// Saving and loading a result area of about 10 MB (250,000 batch lines), each against a peer
// that handles the same text as a plain file, in the same run:
//
//   SaveArea              the area written as an RTF document (temporary file, then replace)
//   SavePlainFilePeer     the area's plain text written to a file (QFile)
//   SaveSafePlainPeer     the same through QSaveFile (temporary file, flush, replace)
//   LoadAreaRtf           the RTF document read into the area (read, parse, insert)
//   LoadAreaPlainText     the plain-text file read into the area by the same operation
//   LoadPlainFilePeer     the plain-text file read and set as the area's text (setPlainText)
//   ReadRtfOnly           parsing the RTF document alone, no area
//   LoadLongLine          a 1 MB plain-text file of one line without a break point
//   LoadLongLinePeer      a 1 MB plain-text file of batch lines
//   LoadNestedRtf         200 KB of RTF: 100,000 nested groups
//   LoadUnclosedRtf       200 KB of RTF: 200,000 groups opened and never closed
//   LoadRtfPeer           200 KB of RTF: batch lines as paragraphs
//
// Goals on the development machine: saving within 0.5 s, loading within 1 s. The ratios to
// the peers are printed at the end.

#include "results/ResultArea.h"
#include "results/ResultMemo.h"
#include "results/RtfReader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int kLines = 250000;

/// The main window's area, alone: shown offscreen at its size, in its font.
class Area {
public:
    Area() {
        QFont font(QStringLiteral("宋体"));
        font.setPixelSize(15);
        memo_.setFont(font);
        memo_.setUndoRedoEnabled(false);
        memo_.resize(505, 377);
        memo_.show();
        text_.reserve(kLines * 48);
        for (int i = 0; i < kLines; ++i)
            text_ += QStringLiteral("ID:%1,T=1234.56,Vt=1235.56,St=763456.1234\n").arg(i);
        rtfPath_ = dir_.filePath(QStringLiteral("area.rtf"));
        plainPath_ = dir_.filePath(QStringLiteral("area.txt"));
        Fill();
        area_.SaveArea(rtfPath_);
        QFile plain(plainPath_);
        plain.open(QIODevice::WriteOnly);
        plain.write(text_.toUtf8());
    }

    void Fill() {
        memo_.setPlainText(text_);
        QApplication::processEvents();
    }

    QPlainTextEdit& Memo() { return memo_; }
    velomat::ResultArea& Results() { return area_; }
    QString Scratch() const { return dir_.filePath(QStringLiteral("scratch.txt")); }
    const QString& RtfPath() const { return rtfPath_; }
    const QString& PlainPath() const { return plainPath_; }
    qint64 RtfBytes() const { return QFileInfo(rtfPath_).size(); }

private:
    QTemporaryDir dir_;
    velomat::ResultMemo memo_;
    velomat::ResultArea area_{&memo_};
    QString text_;
    QString rtfPath_;
    QString plainPath_;
};

std::unique_ptr<Area> gArea; // a widget: gone before the application object

Area& TheArea() {
    if (!gArea)
        gArea = std::make_unique<Area>();
    return *gArea;
}

std::map<std::string, double> gSeconds;

void Record(benchmark::State& state, const char* name, double seconds) {
    gSeconds[name] = seconds / static_cast<double>(state.iterations());
    state.counters["MB"] = static_cast<double>(TheArea().RtfBytes()) / 1e6;
}

template <class Action> void Measure(benchmark::State& state, const char* name, Action action) {
    double total = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        action();
        total += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    }
    Record(state, name, total);
}

void SaveArea(benchmark::State& state) {
    Area& area = TheArea();
    area.Fill();
    Measure(state, "SaveArea", [&] { area.Results().SaveArea(area.Scratch()); });
}

void SavePlainFilePeer(benchmark::State& state) {
    Area& area = TheArea();
    area.Fill();
    Measure(state, "SavePlainFilePeer", [&] {
        QFile file(area.Scratch());
        file.open(QIODevice::WriteOnly);
        file.write(area.Memo().document()->toPlainText().toUtf8());
    });
}

void SaveSafePlainPeer(benchmark::State& state) {
    Area& area = TheArea();
    area.Fill();
    Measure(state, "SaveSafePlainPeer", [&] {
        QSaveFile file(area.Scratch());
        file.open(QIODevice::WriteOnly);
        file.write(area.Memo().document()->toPlainText().toUtf8());
        file.commit();
    });
}

void LoadAreaRtf(benchmark::State& state) {
    Area& area = TheArea();
    Measure(state, "LoadAreaRtf", [&] {
        area.Results().LoadArea(area.RtfPath());
        QApplication::processEvents(); // the first paint of the loaded area
    });
}

void LoadAreaPlainText(benchmark::State& state) {
    Area& area = TheArea();
    Measure(state, "LoadAreaPlainText", [&] {
        area.Results().LoadArea(area.PlainPath());
        QApplication::processEvents();
    });
}

void LoadPlainFilePeer(benchmark::State& state) {
    Area& area = TheArea();
    Measure(state, "LoadPlainFilePeer", [&] {
        QFile file(area.PlainPath());
        file.open(QIODevice::ReadOnly);
        area.Memo().setPlainText(QString::fromUtf8(file.readAll()));
        QApplication::processEvents();
    });
}

void ReadRtfOnly(benchmark::State& state) {
    QFile file(TheArea().RtfPath());
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    Measure(state, "ReadRtfOnly", [&] { benchmark::DoNotOptimize(velomat::ReadRtf(bytes)); });
}

/// Loads the file of `bytes` into the area, first paint included.
void LoadBytes(benchmark::State& state, const char* name, const QByteArray& bytes) {
    Area& area = TheArea();
    const QString path = area.Scratch();
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    Measure(state, name, [&] {
        area.Results().LoadArea(path);
        QApplication::processEvents();
    });
}

// Hostile shapes, each against a normal file of the same size.
void LoadLongLine(benchmark::State& state) {
    LoadBytes(state, "LoadLongLine", QByteArray(1 << 20, 'a')); // no break point at all
}

void LoadLongLinePeer(benchmark::State& state) {
    QByteArray lines;
    while (lines.size() < (1 << 20))
        lines += "ID:1,T=1234.56,Vt=1235.56,St=763456.1234\n";
    LoadBytes(state, "LoadLongLinePeer", lines.left(1 << 20));
}

void LoadNestedRtf(benchmark::State& state) {
    LoadBytes(state, "LoadNestedRtf",
              "{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}");
}

void LoadUnclosedRtf(benchmark::State& state) {
    LoadBytes(state, "LoadUnclosedRtf", "{\\rtf1 " + QByteArray(200000, '{'));
}

void LoadRtfPeer(benchmark::State& state) {
    QByteArray rtf = "{\\rtf1 ";
    while (rtf.size() < 200000)
        rtf += "ID:1,T=1234.56,Vt=1235.56,St=763456.1234\\par ";
    LoadBytes(state, "LoadRtfPeer", rtf + "}");
}

BENCHMARK(SaveArea)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SavePlainFilePeer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(SaveSafePlainPeer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadAreaRtf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadAreaPlainText)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadPlainFilePeer)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReadRtfOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(LoadLongLine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadLongLinePeer)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadNestedRtf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadUnclosedRtf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(LoadRtfPeer)->Unit(benchmark::kMillisecond)->Iterations(3);

void PrintRatios() {
    auto ratio = [](const char* a, const char* b) {
        if (gSeconds.count(a) && gSeconds.count(b) && gSeconds[b] > 0)
            std::printf("%-18s / %-18s = %.2f\n", a, b, gSeconds[a] / gSeconds[b]);
    };
    std::printf("\nRatios to the peers (same run):\n");
    ratio("SaveArea", "SavePlainFilePeer");
    ratio("SaveArea", "SaveSafePlainPeer");
    ratio("LoadAreaRtf", "LoadPlainFilePeer");
    ratio("LoadAreaPlainText", "LoadPlainFilePeer");
    ratio("LoadLongLine", "LoadLongLinePeer");
    ratio("LoadNestedRtf", "LoadRtfPeer");
    ratio("LoadUnclosedRtf", "LoadRtfPeer");
    if (gSeconds.count("SaveArea") && gSeconds.count("LoadAreaRtf"))
        std::printf("Goals: save %.3f s (0.5 s), load %.3f s (1 s)\n", gSeconds["SaveArea"],
                    gSeconds["LoadAreaRtf"]);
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
