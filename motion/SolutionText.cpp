#include "motion/SolutionText.h"

#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <algorithm>

namespace velomat {

namespace {

bool Solved(const MotionSolution& s, Quantity q) {
    return std::find(s.unknowns.begin(), s.unknowns.end(), q) != s.unknowns.end();
}

/// The value as an operand. A negative one stands in parentheses, so that "2·(-5)" never reads
/// as a subtraction and "(-12)²" not as -(12²); only at the start of a group, and not squared,
/// it needs none: "(-7.6 - 12)/(-9.8)".
void AppendOperand(std::string& out, double value, bool squared) {
    const std::string text = FormatNumber(value);
    const bool opensGroup = out.empty() || out.back() == '(';
    if (text.starts_with('-') && (squared || !opensGroup)) {
        out += '(';
        out += text;
        out += ')';
    } else {
        out += text;
    }
}

/// The expression with each {NAME} replaced: by the name itself, or by its value.
std::string Fill(const WorkingStep& step, bool withValues) {
    std::string out;
    const std::string_view e = step.expression;
    std::size_t pos = 0;
    while (pos < e.size()) {
        const std::size_t open = e.find('{', pos);
        if (open == std::string_view::npos) {
            out += e.substr(pos);
            break;
        }
        const std::size_t close = e.find('}', open);
        out += e.substr(pos, open - pos);
        const std::string_view name = e.substr(open + 1, close - open - 1);
        const auto input =
            std::find_if(step.inputs.begin(), step.inputs.end(),
                         [&](const auto& in) { return QuantityName(in.first) == name; });
        if (!withValues || input == step.inputs.end()) {
            out += name;
        } else {
            AppendOperand(out, input->second, e.substr(close + 1).starts_with("²"));
        }
        pos = close + 1;
    }
    return out;
}

bool IsSinglePlaceholder(std::string_view e) {
    return e.starts_with('{') && e.find('}') == e.size() - 1;
}

} // namespace

std::vector<std::string> SolutionLines(const MotionSolution& s) {
    std::vector<std::string> lines;
    const auto add = [&](Quantity q, double value) {
        std::string line(QuantityName(q));
        line += '=';
        AppendNumber(line, value);
        lines.push_back(std::move(line));
    };
    for (const Quantity q : kMotionQuantities) {
        add(q, ValueOf(s, q));
    }
    if (s.S0) {
        add(Quantity::S0, *s.S0);
    }
    if (s.St) {
        add(Quantity::St, *s.St);
    }
    return lines;
}

std::string StepText(const WorkingStep& step) {
    std::string text(QuantityName(step.target));
    text += " = ";
    text += Fill(step, false);
    if (!IsSinglePlaceholder(step.expression)) {
        text += " = ";
        text += Fill(step, true);
    }
    text += " = ";
    AppendNumber(text, step.result);
    return text;
}

std::vector<std::string> WorkingLines(const MotionSolution& s, TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    std::string known = chinese ? "已知：" : "Known: ";
    bool first = true;
    for (const Quantity q : kMotionQuantities) {
        if (Solved(s, q)) {
            continue;
        }
        if (!first) {
            known += chinese ? "，" : "; ";
        }
        first = false;
        known += QuantityName(q);
        known += " = ";
        AppendNumber(known, ValueOf(s, q));
    }
    std::vector<std::string> lines{std::move(known)};
    for (const WorkingStep& step : s.steps) {
        lines.push_back(StepText(step));
    }
    if (s.BeforeStart()) {
        std::string note = chinese ? "T < 0：" : "T < 0: ";
        note += BeforeStartText(language);
        lines.push_back(std::move(note));
    }
    return lines;
}

std::string SolutionHeading(std::size_t number, TextLanguage language) {
    return (language == TextLanguage::Chinese ? "解" : "Solution ") + std::to_string(number);
}

std::string_view BeforeStartText(TextLanguage language) {
    return language == TextLanguage::Chinese ? "在开始之前" : "before the start";
}

std::vector<std::string> SolvedLines(const MotionSolution& s, TextLanguage language) {
    const bool chinese = language == TextLanguage::Chinese;
    std::vector<std::string> lines;
    for (const Quantity q : s.unknowns) {
        std::string line(QuantityName(q));
        line += " = ";
        AppendNumber(line, ValueOf(s, q));
        if (q == Quantity::T && s.BeforeStart()) {
            line += chinese ? "（" : " (";
            line += BeforeStartText(language);
            line += chinese ? "）" : ")";
        }
        lines.push_back(std::move(line));
        if (q == Quantity::S && s.St) {
            std::string st = "St = ";
            AppendNumber(st, *s.St);
            lines.push_back(std::move(st));
        }
    }
    return lines;
}

std::string KnownValueText(const std::string& box) {
    try {
        return FormatNumber(ParseNumber(box));
    } catch (const ConvertError&) {
        return box;
    } catch (const Exception&) {
        return {};
    }
}

std::string DisplacementValueText(const std::string& s0, const std::string& st) {
    try {
        return FormatNumber(Displacement(ParseNumber(s0), ParseNumber(st)));
    } catch (const ConvertError&) {
        return st + " - " + s0;
    } catch (const Exception&) {
        return {}; // a difference beyond the double range has no value to show
    }
}

std::string NoSolutionLine(NoSolution reason, TextLanguage language) {
    std::string line = language == TextLanguage::Chinese ? "无解：" : "No solution: ";
    line += ReasonText(reason, language);
    return line;
}

} // namespace velomat
