/*
 * Carries out the page's operations without widgets. Box texts are read in RecordOrder into a
 * MotionRecord or MotionKnowns, then solved or planned, and written back as number text. Every
 * operation runs inside Guarded, so a core failure comes back as a message in the outcome's error
 * field and never as a thrown exception. Batch text is turned into runs of lines sized to the room
 * left, into copied or exported tables, and into graph series. An RTF document is turned into
 * plain text.
 */
#include "web/core/PageCore.h"

#include "motion/AreaCapacity.h"
#include "motion/Batch.h"
#include "motion/DecimalPoint.h"
#include "motion/GraphTable.h"
#include "motion/NumberText.h"
#include "motion/ReportedMessage.h"
#include "motion/RtfDocument.h"
#include "motion/SolutionText.h"
#include "motion/SolveMotion.h"
#include "motion/Solvers.h"
#include "motion/TableDocuments.h"
#include "web/core/Utf16Text.h"

#include <stdexcept>

namespace velomat::web {
namespace {

/// A request the page itself got wrong (a box missing, an unknown solver): a fault of the
/// page, reported like the core's own errors rather than thrown across into JavaScript.
class PageError : public Exception {
public:
    using Exception::Exception;
};

/// ReadValues of the window: each field stored as soon as its box is read.
void ReadBoxes(const std::vector<std::string>& boxes, MotionRecord& record) {
    // Any count other than RecordOrder's is refused before any field is read.
    if (boxes.size() != RecordOrder.size())
        throw PageError("the page sent " + std::to_string(boxes.size()) + " boxes instead of 9");
    // A box that fails to parse throws after the boxes before it are already stored in record.
    for (std::size_t i = 0; i < RecordOrder.size(); ++i)
        record.*RecordOrder[i] = ParseNumber(boxes[i]);
}

/// ShowValues of the window.
std::vector<std::string> BoxTexts(const MotionRecord& record) {
    std::vector<std::string> boxes;
    boxes.reserve(RecordOrder.size());
    for (const auto field : RecordOrder)
        boxes.push_back(FormatNumber(record.*field));
    return boxes;
}

/// The message the error box shows for whatever `run` throws; empty when it succeeds.
template <typename Run> std::string Guarded(Run&& run) {
    // An empty result means success; Exception and bad_alloc become the reported message, and any
    // other exception passes on to the caller.
    try {
        run();
        return {};
    } catch (const Exception& error) {
        return ReportedMessage(error.what());
    } catch (const std::bad_alloc&) {
        return ReportedMessage(OutOfMemoryError().what());
    }
}

// Lines are joined by '\n' with no trailing newline; no lines give an empty text.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace

BoxesOutcome SolveBoxes(std::string_view solver, const std::vector<std::string>& boxes) {
    BoxesOutcome outcome;
    outcome.error = Guarded([&] {
        // An unknown solver name maps to null and is reported as a PageError, leaving boxes empty.
        void (*solve)(MotionRecord&) = solver == "VtSt" ? SolveVtSt
                                       : solver == "S0" ? SolveS0
                                       : solver == "V0" ? SolveV0
                                       : solver == "A"  ? SolveA
                                       : solver == "T"  ? SolveT
                                                        : nullptr;
        if (solve == nullptr)
            throw PageError("no solver " + std::string(solver));
        MotionRecord record;
        ReadBoxes(boxes, record);
        solve(record);
        // Reached only when reading and solving both succeed, so an outcome with an error carries
        // no boxes.
        outcome.boxes = BoxTexts(record);
    });
    return outcome;
}

BoxesOutcome InitialBoxes() {
    return {BoxTexts(MotionRecord{}), {}};
}

BoxesOutcome SampleBoxes() {
    MotionRecord record;
    BatchState batch;
    // LoadSample also fills a batch state, which only the record's texts leave this function.
    LoadSample(record, batch);
    return {BoxTexts(record), {}};
}

RunPlan PlanRun(const std::vector<std::string>& boxes) {
    RunPlan plan;
    plan.error = Guarded([&] {
        ReadBoxes(boxes, plan.record);
        plan.steps = ComputeStepCount(plan.record);
        // A plan with no steps returns no boxes, only its error or step count.
        if (plan.steps > 0)
            plan.boxes = BoxTexts(plan.record);
    });
    return plan;
}

RunPiece RunLines(const MotionRecord& record, std::int32_t from, std::int32_t to,
                  std::int64_t room) {
    RunPiece piece;
    piece.next = from;
    std::string line;
    piece.error = Guarded([&] {
        // The loop counter is piece.next itself, so after a throw it still names the row that
        // failed.
        for (; piece.next < to; ++piece.next) {
            const BatchRow row = ComputeBatchRow(record, piece.next);
            line.clear();
            AppendBatchLine(line, piece.next, row.t, row.vt, row.st);
            // Batch lines are ASCII: one code unit per byte.
            const std::int64_t cost = AreaLineCost(static_cast<std::int64_t>(line.size()));
            // room minus the cost so far is the space left, so each line is measured against what
            // earlier lines have not used.
            if (!AreaLineFits(cost, room - piece.cost))
                throw LineInsertionError();
            piece.text += line;
            piece.text += '\n';
            piece.cost += cost;
        }
    });
    return piece;
}

SolveAllOutcome SolveAll(const std::vector<std::string>& boxes, const std::vector<bool>& known,
                         TextLanguage language) {
    SolveAllOutcome outcome;
    outcome.error = Guarded([&] {
        // known is indexed in the window's row order: 0 V0, 1 Vt, 2 A, 3 T, 4 S.
        if (boxes.size() != RecordOrder.size() || known.size() != 5)
            throw PageError("the page sent the wrong number of boxes or ticks");
        // The window's order: S0 always, then V0, St (for S), Vt, T, A, each only when ticked.
        const auto read = [&](double MotionRecord::*field) {
            // A box is found by its member pointer's position in RecordOrder, not by a fixed
            // index.
            for (std::size_t i = 0; i < RecordOrder.size(); ++i) {
                if (RecordOrder[i] == field)
                    return ParseNumber(boxes[i]);
            }
            throw PageError("no such box");
        };
        MotionKnowns k;
        k.S0 = read(&MotionRecord::S0);
        if (known[0])
            k.V0 = read(&MotionRecord::V0);
        if (known[4]) {
            k.St = read(&MotionRecord::St);
            // S is known as the displacement from S0 to St, both read from their boxes.
            k.S = Displacement(*k.S0, *k.St);
        }
        if (known[1])
            k.Vt = read(&MotionRecord::Vt);
        if (known[3])
            k.T = read(&MotionRecord::T);
        if (known[2])
            k.A = read(&MotionRecord::A);
        const MotionAnswer answer = SolveMotion(k);
        // Without a solution only reason is filled; solved, working and applied stay empty.
        if (answer.reason) {
            outcome.reason = NoSolutionLine(answer, language);
            return;
        }
        if (answer.checked)
            outcome.checked = CheckedText(language);
        for (const MotionSolution& s : answer.solutions) {
            outcome.solved.push_back(Joined(SolvedLines(s, language)));
            outcome.working.push_back(Joined(WorkingLines(s, language)));
            // Apply: only the two quantities solved change; S goes in as St = S0 + S.
            std::vector<std::string> applied = boxes;
            for (const Quantity q : s.unknowns) {
                const double value = q == Quantity::S ? s.St.value_or(s.S) : ValueOf(s, q);
                // Any quantity not listed, S included, lands in the St box.
                const auto field = q == Quantity::V0   ? &MotionRecord::V0
                                   : q == Quantity::Vt ? &MotionRecord::Vt
                                   : q == Quantity::A  ? &MotionRecord::A
                                   : q == Quantity::T  ? &MotionRecord::T
                                                       : &MotionRecord::St;
                for (std::size_t i = 0; i < RecordOrder.size(); ++i) {
                    if (RecordOrder[i] == field)
                        applied[i] = FormatNumber(value);
                }
            }
            // Each solution gets a full copy of all the boxes, one per line, with only its solved
            // boxes replaced.
            outcome.applied.push_back(Joined(applied));
        }
    });
    return outcome;
}

TableOutcome AreaTable(std::string_view text, std::string_view kind) {
    TableOutcome outcome;
    const BatchTable table = ReadBatchTable(text);
    outcome.rows = table.rows.size();
    // An empty table gives zero rows and the no-lines status, and nothing to copy or export.
    if (table.rows.empty()) {
        outcome.status = kNoBatchLinesText;
        return outcome;
    }
    // Only "csv" exports; any other kind fills the tab-separated and HTML copies.
    if (kind == "csv") {
        outcome.csv = TableCsvText(table);
        outcome.status =
            TableStatusText("已导出", "Exported", table.rows.size(), table.skippedLines);
    } else {
        outcome.tsv = TableTsvText(table);
        outcome.html = TableHtmlText(table);
        outcome.status = TableStatusText("已复制", "Copied", table.rows.size(), table.skippedLines);
    }
    return outcome;
}

GraphOutcome AreaGraph(std::string_view text) {
    GraphOutcome outcome;
    const GraphTable graph = MakeGraphTable(ReadBatchTable(text));
    // The count of non-finite rows is returned even when no run remains.
    outcome.nonFiniteRows = graph.nonFiniteRows;
    if (graph.RunCount() == 0)
        outcome.status = kNoBatchLinesText;
    for (std::size_t run = 0; run < graph.RunCount(); ++run) {
        GraphRun out;
        out.number = graph.runNumbers[run];
        // Each run's rows are split into three parallel arrays of the same length, one value per
        // row in each.
        for (const BatchRow& row : graph.Run(run)) {
            out.t.push_back(row.t);
            out.vt.push_back(row.vt);
            out.st.push_back(row.st);
        }
        if (const auto& turn = graph.turningPoints[run]) {
            out.turns = true;
            out.turnT = turn->t;
            out.turnSt = turn->st;
            // Example: a turn at t = 2.5 is labelled "T=2.5".
            out.turnLabel = "T=" + FormatNumber(turn->t);
        }
        outcome.runs.push_back(std::move(out));
    }
    return outcome;
}

std::vector<std::string> KnownTexts(const std::vector<std::string>& boxes) {
    // Any count other than RecordOrder's gives an empty list; otherwise the texts come in the
    // window's row order V0, Vt, A, T, S, each in its SI unit.
    if (boxes.size() != RecordOrder.size())
        return {};
    // Record order: S0, V0, St, Vt, T, A.
    return {KnownValueText(boxes[1], SiUnit(Quantity::V0)),
            KnownValueText(boxes[3], SiUnit(Quantity::Vt)),
            KnownValueText(boxes[5], SiUnit(Quantity::A)),
            KnownValueText(boxes[4], SiUnit(Quantity::T)),
            DisplacementValueText(boxes[0], boxes[2], SiUnit(Quantity::S))};
}

void UseDecimalSeparator(char separator) {
    SetDecimalSeparator(separator);
}

char UseLocaleDecimalPoint(std::string_view point) {
    // The separator is set, and also returned so that the page learns which one is in use.
    const char separator = SeparatorForDecimalPoint(point);
    SetDecimalSeparator(separator);
    return separator;
}

std::optional<std::string> RtfText(std::string_view bytes, const CodePageToUtf8& decode) {
    // Each code-page run of the document is decoded by the caller's converter for that encoding
    // and appended as UTF-16.
    const RtfDecoder decoder = [&](int codePage, std::string_view in, std::u16string& out) {
        out += Utf16Of(decode(EncodingOfCodePage(codePage), in));
    };
    std::optional<RtfDocument> document = ReadRtfDocument(bytes, decoder);
    // A document that does not read gives no text rather than an error.
    if (!document)
        return std::nullopt;
    return Utf8Of(document->text);
}

} // namespace velomat::web
