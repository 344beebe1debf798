/*
 * Solves one quantity of a motion record from the command line: it reads the record from the
 * request's texts, picks the chosen solver and the fields that solver sets, runs it on the record,
 * then prints just those fields. EntryOf pairs each solver with up to two member pointers; an
 * empty name ends the list. The output is either NAME=TEXT lines or one JSON object.
 */
#include "cli/SolveCommand.h"

#include "cli/JsonText.h"
#include "cli/ReadRecord.h"
#include "motion/NumberText.h"
#include "motion/Solvers.h"

#include <array>
#include <string_view>

namespace velomat::cli {

namespace {

struct Result {
    std::string_view name;
    // A member pointer lets one loop print any field of the record after the solver has filled it.
    double MotionRecord::*field;
};

struct SolverEntry {
    void (*solve)(MotionRecord&);
    /// What the solver sets, in the order printed (an empty name ends the list).
    std::array<Result, 2> results;
};

SolverEntry EntryOf(Solver solver) {
    switch (solver) {
    case Solver::VtSt:
        return {SolveVtSt, {{{"Vt", &MotionRecord::Vt}, {"St", &MotionRecord::St}}}};
    case Solver::S0:
        return {SolveS0, {{{"S0", &MotionRecord::S0}, {}}}};
    case Solver::V0:
        return {SolveV0, {{{"V0", &MotionRecord::V0}, {}}}};
    case Solver::A:
        return {SolveA, {{{"A", &MotionRecord::A}, {}}}};
    case Solver::T:
        return {SolveT, {{{"T", &MotionRecord::T}, {}}}};
    }
    return {};
}

void AppendLines(std::string& out, const MotionRecord& record,
                 const std::array<Result, 2>& results) {
    for (const Result& result : results) {
        if (result.name.empty()) {
            break;
        }
        out += result.name;
        out += '=';
        AppendNumber(out, record.*result.field);
        out += '\n';
    }
}

void AppendJson(std::string& out, const MotionRecord& record, const std::array<Result, 2>& results,
                bool numbers) {
    out += '{';
    for (const Result& result : results) {
        if (result.name.empty()) {
            break;
        }
        // Checking for more than the opening brace assumes out was empty on entry. A comma then
        // goes before every field but the first, as in {"Vt":"2","St":"2.5"}.
        if (out.size() > 1) {
            out += ',';
        }
        AppendJsonString(out, result.name);
        out += ':';
        if (numbers) {
            AppendJsonNumber(out, record.*result.field);
        } else {
            AppendJsonString(out, FormatNumber(record.*result.field));
        }
    }
    out += "}\n";
}

} // namespace

std::string RunSolve(const SolveRequest& request) {
    MotionRecord record = ReadRecord(request.texts);
    const SolverEntry entry = EntryOf(request.solver);
    // The solver writes into the record in place, so the result fields must be read only after
    // this call.
    entry.solve(record);
    std::string out;
    if (request.format == SolveFormat::Json) {
        AppendJson(out, record, entry.results, request.jsonNumbers);
    } else {
        AppendLines(out, record, entry.results);
    }
    return out;
}

} // namespace velomat::cli
