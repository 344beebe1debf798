#include "motion/SolutionText.h"

#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/ReasonMessage.h"

#include <algorithm>
#include <array>

namespace velomat {

namespace {

bool Solved(const MotionSolution& s, Quantity q) {
    return std::find(s.unknowns.begin(), s.unknowns.end(), q) != s.unknowns.end();
}

/// The value as an operand, with its SI unit when `units` is given. A negative one stands in
/// parentheses, so that "2·(-5)" never reads as a subtraction and "(-12)²" not as -(12²); only
/// at the start of a group, and not squared, it needs none: "(-7.6 - 12)/(-9.8)". With a unit,
/// a value squared or divided by also stands in them: "(12 m/s)²", ".../(2 s)".
void AppendOperand(std::string& out, double value, bool squared, const ValueStyle* units,
                   Quantity q) {
    std::string text = units ? FormatSignificant(value, units->digits) : FormatNumber(value);
    const bool opensGroup = out.empty() || out.back() == '(';
    bool group = text.starts_with('-') && (squared || !opensGroup);
    if (units) {
        text += ' ';
        text += UnitSymbol(SiUnit(q));
        group = group || squared || (!out.empty() && out.back() == '/');
    }
    if (group) {
        out += '(';
        out += text;
        out += ')';
    } else {
        out += text;
    }
}

/// The expression with each {NAME} replaced: by the name itself, or by its value (with its
/// unit when `units` is given).
std::string Fill(const WorkingStep& step, bool withValues, const ValueStyle* units = nullptr) {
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
            AppendOperand(out, input->second, e.substr(close + 1).starts_with("²"), units,
                          input->first);
        }
        pos = close + 1;
    }
    return out;
}

bool IsSinglePlaceholder(std::string_view e) {
    return e.starts_with('{') && e.find('}') == e.size() - 1;
}

/// The standard equation a formula comes from, or nothing when the formula is one itself
/// or a definition (S = St - S0).
struct EquationOf {
    std::string_view expression;
    std::string_view equation;
};

constexpr std::string_view kVelocityEquation = "Vt = V0 + A·T";
constexpr std::string_view kFromStartEquation = "S = V0·T + A·T²/2";
constexpr std::string_view kSquaresEquation = "Vt² = V0² + 2·A·S";
constexpr std::string_view kMeanEquation = "S = (V0 + Vt)·T/2";
constexpr std::string_view kFromEndEquation = "S = Vt·T - A·T²/2";

constexpr EquationOf kEquations[] = {
    {"{Vt} - {A}·{T}", kVelocityEquation},
    {"({Vt} - {V0})/{T}", kVelocityEquation},
    {"({Vt} - {V0})/{A}", kVelocityEquation},
    {"({Vt} - {V0})·({Vt} + {V0})/(2·{A})", kSquaresEquation},
    {"({Vt} - {V0})·({Vt} + {V0})/(2·{S})", kSquaresEquation},
    {"√({V0}² + 2·{A}·{S})", kSquaresEquation},
    {"-√({V0}² + 2·{A}·{S})", kSquaresEquation},
    {"√({Vt}² - 2·{A}·{S})", kSquaresEquation},
    {"-√({Vt}² - 2·{A}·{S})", kSquaresEquation},
    {"{S}/{T} - {A}·{T}/2", kFromStartEquation},
    {"2·({S} - {V0}·{T})/{T}²", kFromStartEquation},
    {"{S}/{V0}", kFromStartEquation},
    {"{S}/{Vt}", kFromEndEquation},
    {"{S0} + {V0}·{T} + {A}·{T}²/2", kFromStartEquation},
    {"{S}/{T} + {A}·{T}/2", kFromEndEquation},
    {"2·({Vt}·{T} - {S})/{T}²", kFromEndEquation},
    {"2·{S}/{T} - {Vt}", kMeanEquation},
    {"2·{S}/{T} - {V0}", kMeanEquation},
    {"2·{S}/({V0} + {Vt})", kMeanEquation},
};

std::string_view EquationFor(std::string_view expression) {
    for (const EquationOf& e : kEquations) {
        if (e.expression == expression) {
            return e.equation;
        }
    }
    return {};
}

/// value in its SI unit, and, when q is shown in another unit, " = " and the value there:
/// "10 m/s = 36 km/h" (siFirst) or "36 km/h = 10 m/s" (the other way round).
void AppendValueInUnits(std::string& out, double value, Quantity q, const ValueStyle& style,
                        bool shownFirst) {
    const Unit unit = style.UnitOf(q);
    std::string si = FormatSignificant(value, style.digits);
    si += ' ';
    si += UnitSymbol(SiUnit(q));
    if (unit == SiUnit(q)) {
        out += si;
        return;
    }
    const std::string shown = ShownValue(value, q, style);
    out += shownFirst ? shown : si;
    out += " = ";
    out += shownFirst ? si : shown;
}

/// One step as a teacher writes it: the standard equation it comes from, the formula (with ±
/// where the square root has two signs), the values put in with their units, the result
/// with its unit, e.g. "From Vt = V0 + A·T: T = (Vt - V0)/A = (-7.6 m/s - 12 m/s)/(-9.8 m/s²)
/// = 2 s".
std::string TeacherStepText(const WorkingStep& step, TextLanguage language,
                            const ValueStyle& style) {
    const bool chinese = language == TextLanguage::Chinese;
    std::string text;
    if (const std::string_view equation = EquationFor(step.expression); !equation.empty()) {
        text += chinese ? "由" : "From ";
        text += equation;
        text += chinese ? "得：" : ": ";
    }
    text += QuantityName(step.target);
    text += " = ";
    std::string formula = Fill(step, false);
    const bool root = formula.starts_with("√") || formula.starts_with("-√");
    if (root) {
        formula = "±" + formula.substr(formula.find("√"));
    }
    text += formula;
    if (!IsSinglePlaceholder(step.expression)) {
        text += " = ";
        text += Fill(step, true, &style);
    }
    text += " = ";
    AppendValueInUnits(text, step.result, step.target, style, false);
    return text;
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

std::vector<std::string> WorkingLines(const MotionSolution& s, TextLanguage language,
                                      const ValueStyle& style) {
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
        AppendValueInUnits(known, ValueOf(s, q), q, style, true);
    }
    std::vector<std::string> lines{std::move(known)};
    if (s.turningPoint) {
        const std::string_view d = s.unknowns[0] == Quantity::Vt ? "V0² + 2·A·S" : "Vt² - 2·A·S";
        std::string note(d);
        note += chinese ? "在输入小数的舍入误差之内为0：唯一解，在转折点"
                        : " is 0 to within the rounding of the decimals typed: one solution, at "
                          "the turning point";
        lines.push_back(std::move(note));
    }
    for (const WorkingStep& step : s.steps) {
        lines.push_back(TeacherStepText(step, language, style));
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

std::string_view CheckedText(TextLanguage language) {
    return language == TextLanguage::Chinese ? "已核对：与每个给定值一致"
                                             : "checked: agrees with every value given";
}

std::string_view BeforeStartText(TextLanguage language) {
    return language == TextLanguage::Chinese ? "在开始之前" : "before the start";
}

std::vector<std::string> SolvedLines(const MotionSolution& s, TextLanguage language,
                                     const ValueStyle& style) {
    const bool chinese = language == TextLanguage::Chinese;
    std::vector<std::string> lines;
    for (const Quantity q : s.unknowns) {
        std::string line(QuantityName(q));
        line += " = ";
        line += ShownValue(ValueOf(s, q), q, style);
        if (q == Quantity::T && s.BeforeStart()) {
            line += chinese ? "（" : " (";
            line += BeforeStartText(language);
            line += chinese ? "）" : ")";
        }
        lines.push_back(std::move(line));
        if (q == Quantity::S && s.St) {
            lines.push_back("St = " + ShownValue(*s.St, Quantity::St, style));
        }
    }
    return lines;
}

std::string KnownValueText(const std::string& box, Unit unit) {
    try {
        return FormatNumber(FromSi(ParseNumber(box), unit));
    } catch (const Exception&) {
        return box;
    }
}

std::string DisplacementValueText(const std::string& s0, const std::string& st, Unit unit) {
    try {
        return FormatNumber(FromSi(Displacement(ParseNumber(s0), ParseNumber(st)), unit));
    } catch (const Exception&) {
        // Not a number, or beyond the double range (St - S0 of two huge positions).
        return st + " - " + s0;
    }
}

std::string NoSolutionLine(const MotionAnswer& answer, TextLanguage language,
                           const ValueStyle& style) {
    std::string line = language == TextLanguage::Chinese ? "无解：" : "No solution: ";
    line += ReasonMessage(answer, language, style);
    return line;
}

} // namespace velomat
