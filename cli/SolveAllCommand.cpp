#include "cli/SolveAllCommand.h"

#include "cli/CliErrors.h"
#include "cli/JsonText.h"
#include "cli/ReadRecord.h"
#include "motion/NumberText.h"
#include "motion/SolutionText.h"
#include "motion/SolveMotion.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace velomat::cli {

namespace {

/// The known quantities: those with a text, read in record order and S last.
MotionKnowns ReadKnowns(const SolveAllRequest& request) {
    const RecordTexts& texts = request.texts;
    const MotionRecord record = ReadRecord(texts);
    const std::optional<double> s = request.displacement
                                        ? std::optional<double>(ParseNumber(*request.displacement))
                                        : std::nullopt;
    const auto known = [&](Field f, double value) {
        return texts[f] ? std::optional<double>(value) : std::nullopt;
    };
    MotionKnowns k;
    k.V0 = known(Field::V0, record.V0);
    k.Vt = known(Field::Vt, record.Vt);
    k.A = known(Field::A, record.A);
    k.T = known(Field::T, record.T);
    k.S0 = known(Field::S0, record.S0);
    k.St = known(Field::St, record.St);
    k.S = (k.S0 && k.St) ? std::optional<double>(Displacement(*k.S0, *k.St)) : s;
    return k;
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

void AppendLines(std::string& out, const MotionSolution& s, std::size_t number, bool steps) {
    out += SolutionHeading(number, TextLanguage::English);
    out += '\n';
    for (const std::string& line : SolutionLines(s)) {
        out += line;
        out += '\n';
    }
    if (steps) {
        for (const std::string& line : WorkingLines(s, TextLanguage::English)) {
            out += "  ";
            out += line;
            out += '\n';
        }
    }
}

void AppendJson(std::string& out, const MotionSolution& s, const SolveAllRequest& request) {
    out += '{';
    bool first = true;
    for (const Quantity q : PrintedQuantities(s)) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendJsonString(out, QuantityName(q));
        out += ':';
        if (request.jsonNumbers) {
            AppendJsonNumber(out, ValueOf(s, q));
        } else {
            AppendJsonString(out, FormatNumber(ValueOf(s, q)));
        }
    }
    if (request.steps) {
        out += ",\"Working\":[";
        const std::vector<std::string> lines = WorkingLines(s, TextLanguage::English);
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
    const MotionAnswer answer = SolveMotion(ReadKnowns(request));
    if (answer.reason) {
        throw NoSolutionError(*answer.reason);
    }
    std::string out;
    if (request.format == SolveFormat::Json) {
        out += '[';
        for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
            out += k == 0 ? "\n" : ",\n";
            AppendJson(out, answer.solutions[k], request);
        }
        out += "\n]\n";
    } else {
        for (std::size_t k = 0; k < answer.solutions.size(); ++k) {
            AppendLines(out, answer.solutions[k], k + 1, request.steps);
        }
    }
    return out;
}

} // namespace velomat::cli
