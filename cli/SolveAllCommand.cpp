/*
 * Runs the complete solver for a SolveAllRequest and formats its answers. ReadKnowns turns the
 * texts into SI knowns with tolerances and picks the output units and digits. SolveMotion solves
 * them. A reason from the solver becomes NoSolutionError; otherwise each solution is written
 * either as numbered lines or as one JSON object in a list. PrintedQuantities fixes the order of
 * values in both formats, and the same ValueStyle drives the shown numbers, the units, the working
 * lines and the reason message.
 */
#include "cli/SolveAllCommand.h"

#include "cli/CliErrors.h"
#include "cli/JsonText.h"
#include "motion/Arithmetic.h"
#include "motion/NumberText.h"
#include "motion/ReasonMessage.h"
#include "motion/ShownValue.h"
#include "motion/SolutionText.h"
#include "motion/SolveMotion.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velomat::cli {

namespace {

/// The quantity of each field the complete solver reads, in record order.
constexpr std::pair<Field, Quantity> kFields[] = {
    {Field::S0, Quantity::S0}, {Field::V0, Quantity::V0}, {Field::St, Quantity::St},
    {Field::Vt, Quantity::Vt}, {Field::T, Quantity::T},   {Field::A, Quantity::A}};

// S0 and St share S's slot in the unit array, so a unit typed with a position becomes the unit of
// the displacement shown.
std::size_t IndexOf(Quantity q) {
    return static_cast<std::size_t>(q == Quantity::S0 || q == Quantity::St ? Quantity::S : q);
}

struct ReadProblem {
    MotionKnowns knowns;
    ValueStyle style;
};

/// The known quantities: those with a text, read in record order and S last, each with the
/// unit typed after it; the output units are those asked for, else the ones typed.
ReadProblem ReadKnowns(const SolveAllRequest& request) {
    ReadProblem problem;
    MotionKnowns& k = problem.knowns;
    std::array<std::optional<Unit>, 5> typedUnits{};
    // Indexed by the quantity itself, so S0 and St keep separate tolerances; only the first five
    // slots are passed on to the solver.
    std::array<double, 7> tolerance{};
    const auto read = [&](const std::string& text, Quantity q) {
        const TypedValue typed = ReadTypedValue(text, q, SiUnit(q));
        // The first unit typed for a slot wins: with S0 and St in different units, S is shown in
        // S0's unit, because S0 is read first.
        if (typed.unitTyped && !typedUnits[IndexOf(q)]) {
            typedUnits[IndexOf(q)] = typed.unit;
        }
        tolerance[static_cast<std::size_t>(q)] = typed.tolerance;
        return typed.si;
    };
    for (const auto& [field, q] : kFields) {
        if (const auto& text = request.texts[field]) {
            KnownOf(k, q) = read(*text, q);
        }
    }
    // An explicit S takes precedence. S0 and St together give S through Displacement, and S0 alone
    // stays only the origin.
    if (request.displacement) {
        k.S = read(*request.displacement, Quantity::S);
    } else if (k.S0 && k.St) {
        k.S = Displacement(*k.S0, *k.St);
        // Both ends' last digits count.
        tolerance[static_cast<std::size_t>(Quantity::S)] =
            Store(Add(Widen(tolerance[static_cast<std::size_t>(Quantity::S0)]),
                      Widen(tolerance[static_cast<std::size_t>(Quantity::St)])));
    }
    for (std::size_t i = 0; i < 5; ++i) {
        k.tolerance[i] = tolerance[i];
        const Quantity q = kMotionQuantities[i];
        // The output unit is the one from --unit, else the unit typed, else SI.
        problem.style.units[i] = request.units[i].value_or(typedUnits[i].value_or(SiUnit(q)));
    }
    problem.style.digits = request.digits;
    return problem;
}

/// V0, Vt, A, T, S and, when the solution carries them, S0 and St: the order of its lines.
std::vector<Quantity> PrintedQuantities(const MotionSolution& s) {
    std::vector<Quantity> printed(kMotionQuantities.begin(), kMotionQuantities.end());
    if (s.S0) {
        printed.push_back(Quantity::S0);
    }
    if (s.St) {
        printed.push_back(Quantity::St);
    }
    return printed;
}

void AppendLines(std::string& out, const MotionSolution& s, std::size_t number, bool steps,
                 bool checked, const ValueStyle& style) {
    out += SolutionHeading(number, TextLanguage::English);
    out += '\n';
    // Each value carries its unit only when some quantity is shown outside SI; all-SI output
    // prints bare numbers.
    const bool withUnits = !style.AllSi();
    for (const Quantity q : PrintedQuantities(s)) {
        out += QuantityName(q);
        out += '=';
        out +=
            withUnits ? ShownValue(ValueOf(s, q), q, style) : ShownNumber(ValueOf(s, q), q, style);
        out += '\n';
    }
    if (s.BeforeStart()) {
        out += "Note=";
        out += BeforeStartText(TextLanguage::English);
        out += '\n';
    }
    if (checked) {
        out += "Note=";
        out += CheckedText(TextLanguage::English);
        out += '\n';
    }
    if (steps) {
        for (const std::string& line : WorkingLines(s, TextLanguage::English, style)) {
            out += "  ";
            out += line;
            out += '\n';
        }
    }
}

void AppendJson(std::string& out, const MotionSolution& s, const SolveAllRequest& request,
                bool checked, const ValueStyle& style) {
    out += '{';
    for (const Quantity q : PrintedQuantities(s)) {
        AppendJsonString(out, QuantityName(q));
        out += ':';
        if (request.jsonNumbers) {
            // JSON numbers are converted from SI into the chosen output unit, so they match the
            // Units object below rather than SI.
            AppendJsonNumber(out, FromSi(ValueOf(s, q), style.UnitOf(q)));
        } else {
            AppendJsonString(out, ShownNumber(ValueOf(s, q), q, style));
        }
        // Every value ends with a comma, because the Units object always follows it.
        out += ',';
    }
    out += "\"Units\":{";
    bool first = true;
    for (const Quantity q : PrintedQuantities(s)) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendJsonString(out, QuantityName(q));
        out += ':';
        AppendJsonString(out, UnitSymbol(style.UnitOf(q)));
    }
    out += '}';
    if (s.BeforeStart()) {
        out += ",\"BeforeStart\":true";
    }
    if (checked) {
        out += ",\"Checked\":true";
    }
    if (request.steps) {
        out += ",\"Working\":[";
        const std::vector<std::string> lines = WorkingLines(s, TextLanguage::English, style);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (k > 0) {
                out += ',';
            }
            AppendJsonString(out, lines[k]);
        }
        out += ']';
    }
    out += '}';
}

} // namespace

std::string RunSolveAll(const SolveAllRequest& request) {
    const ReadProblem problem = ReadKnowns(request);
    const MotionAnswer answer = SolveMotion(problem.knowns);
    if (answer.reason) {
        throw NoSolutionError(ReasonMessage(answer, TextLanguage::English, problem.style));
    }
    std::string out;
    if (request.format == SolveFormat::Json) {
        out += '[';
        for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
            // Each object starts on its own line; with no solutions the output is just "[" and "]"
            // on two lines.
            out += k == 0 ? "\n" : ",\n";
            AppendJson(out, answer.solutions[k], request, answer.checked, problem.style);
        }
        out += "\n]\n";
    } else {
        for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
            // The line headings number the solutions from 1.
            AppendLines(out, answer.solutions[k], k + 1, request.steps, answer.checked,
                        problem.style);
        }
    }
    return out;
}

} // namespace velomat::cli
