// The motion core for JavaScript: PageCore's operations as plain objects of strings and
// numbers. Nothing here computes; errors arrive as their messages in an `error` field,
// because a C++ exception reaches JavaScript only as a bare number.

#include "motion/AreaCapacity.h"
#include "motion/AxisScale.h"
#include "motion/CaptionTexts.h"
#include "motion/ReportedMessage.h"
#include "web/core/PageCore.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace velomat::web {
namespace {

using emscripten::val;

std::vector<std::string> Strings(const val& array) {
    return emscripten::vecFromJSArray<std::string>(array);
}

val Array(const std::vector<std::string>& texts) {
    val array = val::array();
    for (std::size_t i = 0; i < texts.size(); ++i)
        array.set(i, texts[i]);
    return array;
}

val Boxes(const BoxesOutcome& outcome) {
    val result = val::object();
    result.set("boxes", Array(outcome.boxes));
    result.set("error", outcome.error);
    return result;
}

val Solve(const std::string& solver, const val& boxes) {
    return Boxes(SolveBoxes(solver, Strings(boxes)));
}

val Initial() {
    return Boxes(InitialBoxes());
}

val Sample() {
    return Boxes(SampleBoxes());
}

/// The run's record travels as its nine box texts; the worker plans the run again itself.
val Plan(const val& boxes) {
    const RunPlan plan = PlanRun(Strings(boxes));
    val result = val::object();
    result.set("error", plan.error);
    result.set("steps", plan.steps);
    result.set("boxes", Array(plan.boxes));
    return result;
}

val Lines(const val& boxes, std::int32_t from, std::int32_t to, double room) {
    const RunPlan plan = PlanRun(Strings(boxes));
    val result = val::object();
    if (!plan.error.empty()) {
        result.set("error", plan.error);
        return result;
    }
    const RunPiece piece = RunLines(plan.record, from, to, static_cast<std::int64_t>(room));
    result.set("text", piece.text);
    result.set("next", piece.next);
    result.set("cost", static_cast<double>(piece.cost));
    result.set("error", piece.error);
    return result;
}

val SolveAllBoxes(const val& boxes, const val& known, const std::string& language) {
    std::vector<bool> ticks;
    for (const bool tick : emscripten::vecFromJSArray<bool>(known))
        ticks.push_back(tick);
    const SolveAllOutcome outcome = SolveAll(
        Strings(boxes), ticks, language == "zh" ? TextLanguage::Chinese : TextLanguage::English);
    val result = val::object();
    result.set("error", outcome.error);
    result.set("reason", outcome.reason);
    result.set("checked", outcome.checked);
    result.set("solved", Array(outcome.solved));
    result.set("working", Array(outcome.working));
    result.set("applied", Array(outcome.applied));
    return result;
}

val Knowns(const val& boxes) {
    return Array(KnownTexts(Strings(boxes)));
}

void Separator(const std::string& separator) {
    UseDecimalSeparator(separator == "," ? ',' : '.');
}

std::string LocaleSeparator(const std::string& point) {
    return std::string(1, UseLocaleDecimalPoint(point));
}

val Table(const std::string& text, const std::string& kind) {
    const TableOutcome outcome = AreaTable(text, kind);
    val result = val::object();
    result.set("rows", static_cast<double>(outcome.rows));
    result.set("status", outcome.status);
    result.set("tsv", outcome.tsv);
    result.set("html", outcome.html);
    // Bytes, not a string: a JavaScript string would lose the byte-order mark.
    result.set("csv", val::global("Uint8Array")
                          .new_(emscripten::typed_memory_view(
                              outcome.csv.size(),
                              reinterpret_cast<const unsigned char*>(outcome.csv.data())))
                          .call<val>("slice"));
    return result;
}

/// A copy of the numbers as a Float64Array of JavaScript's own.
val Numbers(const std::vector<double>& numbers) {
    return val::global("Float64Array")
        .new_(emscripten::typed_memory_view(numbers.size(), numbers.data()))
        .call<val>("slice");
}

val Graph(const std::string& text) {
    const GraphOutcome outcome = AreaGraph(text);
    val runs = val::array();
    for (std::size_t i = 0; i < outcome.runs.size(); ++i) {
        const GraphRun& run = outcome.runs[i];
        val out = val::object();
        out.set("number", static_cast<double>(run.number));
        out.set("t", Numbers(run.t));
        out.set("vt", Numbers(run.vt));
        out.set("st", Numbers(run.st));
        if (run.turns) {
            val turn = val::object();
            turn.set("t", run.turnT);
            turn.set("st", run.turnSt);
            turn.set("label", run.turnLabel);
            out.set("turn", turn);
        }
        runs.set(i, out);
    }
    val result = val::object();
    result.set("runs", runs);
    result.set("nonFiniteRows", static_cast<double>(outcome.nonFiniteRows));
    result.set("status", outcome.status);
    return result;
}

std::string Reported(const std::string& message) {
    return ReportedMessage(message);
}

/// A copy of a Uint8Array's bytes.
std::string BytesOf(const val& array) {
    const auto length = array["length"].as<std::size_t>();
    std::string bytes(length, '\0');
    val(emscripten::typed_memory_view(length, reinterpret_cast<unsigned char*>(bytes.data())))
        .call<void>("set", array);
    return bytes;
}

/// The text of an RTF document, or null; `decode(encoding, bytes)` gives the text of bytes
/// by the converter of that name. The bytes it sees are a view of the core's memory, valid
/// only during the call.
val Rtf(const val& bytes, const val& decode) {
    const std::string in = BytesOf(bytes);
    const std::optional<std::string> text =
        RtfText(in, [&](std::string_view encoding, std::string_view part) {
            const val view = val(emscripten::typed_memory_view(
                part.size(), reinterpret_cast<const unsigned char*>(part.data())));
            return decode(std::string(encoding), view).as<std::string>();
        });
    return text ? val(*text) : val::null();
}

/// The window's switched captions: [control, Chinese, English] per row, in order.
val Captions() {
    val rows = val::array();
    for (std::size_t i = 0; i < kCaptionTexts.size(); ++i) {
        const CaptionText& text = kCaptionTexts[i];
        rows.set(i, Array({std::string(text.control), std::string(text.chinese),
                           std::string(text.english)}));
    }
    return rows;
}

ValueRange RangeOf(const val& pair) {
    return {pair[0].as<double>(), pair[1].as<double>()};
}

val Pair(ValueRange range) {
    val pair = val::array();
    pair.set(0, range.lo);
    pair.set(1, range.hi);
    return pair;
}

/// The time a graph shows after a zoom or a pan, as the graph window moves it.
val Zoom(const val& shown, const val& all, double factor, double anchor) {
    return Pair(ZoomRange(RangeOf(shown), RangeOf(all), factor, anchor));
}
val Pan(const val& shown, const val& all, double share) {
    return Pair(PanRange(RangeOf(shown), RangeOf(all), share));
}
val KeySteps() {
    val steps = val::object();
    steps.set("zoom", kZoomPerKey);
    steps.set("pan", kPanPerKey);
    return steps;
}

double Capacity(bool loaded) {
    return static_cast<double>(loaded ? LoadedAreaCapacity : DefaultAreaCapacity);
}

} // namespace

EMSCRIPTEN_BINDINGS(velomat) {
    emscripten::function("solve", &Solve);
    emscripten::function("initialBoxes", &Initial);
    emscripten::function("sample", &Sample);
    emscripten::function("planRun", &Plan);
    emscripten::function("runLines", &Lines);
    emscripten::function("solveAll", &SolveAllBoxes);
    emscripten::function("knownTexts", &Knowns);
    emscripten::function("setDecimalSeparator", &Separator);
    emscripten::function("useLocaleDecimalPoint", &LocaleSeparator);
    emscripten::function("areaCapacity", &Capacity);
    emscripten::function("rtfText", &Rtf);
    emscripten::function("captionTable", &Captions);
    emscripten::function("zoomRange", &Zoom);
    emscripten::function("panRange", &Pan);
    emscripten::function("graphKeySteps", &KeySteps);
    emscripten::function("reportedMessage", &Reported);
    emscripten::function("areaTable", &Table);
    emscripten::function("areaGraph", &Graph);
}

} // namespace velomat::web
