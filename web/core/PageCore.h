#pragma once
// What the web page asks of the motion core, in plain values: texts in, texts out, errors as
// their messages. The embind layer (Bindings.cpp) only hands these across to JavaScript; the
// native tests call them directly, with the same case files as the page's tests under node.
//
// Every operation is one click of the window, computed as the window computes it: read the
// boxes (ParseNumber, in record order), run the core, write the boxes (FormatNumber). An error
// ends the click where it happens and no box is rewritten; its message is the one the window's
// error box shows, final period included (ReportedMessage).
//
// The boxes are the nine texts in record order (motion/MotionRecord.h): S0, V0, St, Vt, T, A,
// T1, T2, DeltaT.

#include "motion/MotionRecord.h"
#include "motion/TextLanguage.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velomat::web {

/// The nine box texts after a click, or the message that stopped it (then `boxes` is empty).
struct BoxesOutcome {
    std::vector<std::string> boxes;
    std::string error;
};

/// A solver button: "VtSt", "S0", "V0", "A" or "T" (the button names without "BtnComputer").
/// An unknown name is an error of the page, reported like any other.
BoxesOutcome SolveBoxes(std::string_view solver, const std::vector<std::string>& boxes);

/// The boxes as the window first shows them: the record at zero.
BoxesOutcome InitialBoxes();

/// The Sample button: the sample values, whatever the boxes hold.
BoxesOutcome SampleBoxes();

/// The start of a batch run: the boxes read, the row count, and the boxes as the window shows
/// them at the end of a run that got going (steps > 0). With steps <= 0 there is no run and
/// the boxes stay as typed.
struct RunPlan {
    std::string error;
    std::int32_t steps = 0;
    MotionRecord record{};
    std::vector<std::string> boxes;
};
RunPlan PlanRun(const std::vector<std::string>& boxes);

/// Lines of a run: rows `from` up to (not including) `to`, each line followed by "\n".
/// `room` is what the result area can still take (motion/AreaCapacity.h): the line that does
/// not fit is left out and ends the piece with the area's message, as a row beyond the double
/// range ends it with its own. `next` is the first row not written, `cost` what the lines
/// written add to the area's length.
struct RunPiece {
    std::string text;
    std::int32_t next = 0;
    std::int64_t cost = 0;
    std::string error;
};
RunPiece RunLines(const MotionRecord& record, std::int32_t from, std::int32_t to,
                  std::int64_t room);

/// Solve All: the five known boxes (V0, Vt, A, T and St, the last read as S = St - S0) with
/// their ticks, and S0. Gives, per solution, the lines of the values solved and the working;
/// or the line saying why there is none; or the message of a box that does not read.
struct SolveAllOutcome {
    std::string error;
    std::string reason;  ///< why there is no solution
    std::string checked; ///< the line saying that further knowns were checked, if they were
    std::vector<std::string> solved;  ///< per solution: its lines joined by "\n"
    std::vector<std::string> working; ///< per solution: its lines joined by "\n"
    std::vector<std::string> applied; ///< per solution: the nine boxes after Apply, "\n"-joined
};

/// The values the rows of knowns show for the boxes (motion/SolutionText.h): V0, Vt, A, T, S.
std::vector<std::string> KnownTexts(const std::vector<std::string>& boxes);
SolveAllOutcome SolveAll(const std::vector<std::string>& boxes, const std::vector<bool>& known,
                         TextLanguage language);

/// The table items of the result area, on its text (lines separated by "\n"): the documents
/// asked for ("copy": tab-separated text and HTML; "csv": the CSV file's bytes) and the status
/// line that says what was done, or kNoBatchLinesText when the text has no batch line.
struct TableOutcome {
    std::size_t rows = 0;
    std::string status;
    std::string tsv, html, csv;
};
TableOutcome AreaTable(std::string_view text, std::string_view kind);

/// What a graph of the area's text draws (motion/GraphTable.h), a run at a time: the numbers
/// of its rows and its turning point, if it has one.
struct GraphRun {
    std::size_t number = 0; ///< the run's number in the table read (1-based)
    std::vector<double> t, vt, st;
    bool turns = false;
    double turnT = 0, turnSt = 0;
    std::string turnLabel; ///< "T=<t>" in the program's number text
};
struct GraphOutcome {
    std::vector<GraphRun> runs;
    std::size_t nonFiniteRows = 0;
    std::string status; ///< kNoBatchLinesText when there is nothing to draw
};
GraphOutcome AreaGraph(std::string_view text);

/// Turns bytes into UTF-8 text by the converter named `encoding` (EncodingOfCodePage in
/// motion/RtfDocument.h), or Windows-1252 where it has no such converter (the page's
/// TextDecoder).
using CodePageToUtf8 =
    std::function<std::string(std::string_view encoding, std::string_view bytes)>;

/// The text of an RTF result file as the window loads it (motion/RtfDocument.h): UTF-8,
/// lines separated by "\n"; no value when the bytes are not an RTF document the reader takes.
std::optional<std::string> RtfText(std::string_view bytes, const CodePageToUtf8& decode);

/// The decimal separator of both number conversions ('.' or ',').
void UseDecimalSeparator(char separator);

/// The separator the number texts take from a locale's decimal point (UTF-8), as the window
/// takes it from the desktop's (motion/DecimalPoint.h); returns it.
char UseLocaleDecimalPoint(std::string_view point);

} // namespace velomat::web
