/*
 * Builds HistoryEntry values and converts solve names, reason names and unit texts in both
 * directions. A page solve copies six record fields. A Solve All entry stores its givens and
 * units, and then either up to two solutions, or the given values with a reason. Every number is
 * kept as canonical text: FormatNumber's output with the separator in force replaced by ".", which
 * LocalNumberText reverses. Solve and reason names are looked up by position in fixed arrays that
 * follow the enumerations' order, and unit texts list only non-SI units, in the order V0, Vt, A,
 * T, S.
 */
#include "history/HistoryEntry.h"

#include "motion/NumberText.h"

#include <algorithm>

namespace velomat {
namespace {

// Indexed by HistorySolve, so the order must be VtSt, S0, V0, A, T, All.
constexpr std::array<std::string_view, 6> kSolveNames = {"VtSt", "S0", "V0", "A", "T", "All"};

// In the order of the enumeration.
constexpr std::array<std::string_view, 15> kReasonNames = {
    "NotThreeKnowns",
    "NoRealSolution",
    "ZeroTimeLeavesAUndetermined",
    "ZeroTimeLeavesVelocities",
    "ZeroTimeVelocityChange",
    "ZeroTimeDisplacement",
    "NoAccelerationLeavesT",
    "NoAccelerationVelocityChange",
    "ZeroMeanVelocityLeavesAT",
    "ZeroMeanVelocityDisplacement",
    "NoDisplacementLeavesA",
    "NoDisplacementVelocityChange",
    "AtRestLeavesT",
    "AtRestDisplacement",
    "Inconsistent",
};
// Fails to compile when the count of names differs from the position of Inconsistent plus one.
static_assert(static_cast<std::size_t>(NoSolution::Inconsistent) + 1 == kReasonNames.size());

template <class Enum, std::size_t N>
std::optional<Enum> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
    // A linear search; the index of the match becomes the enumerator, which relies on the array
    // being in enumerator order.
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

std::string& Slot(HistoryValues& values, Quantity q) {
    return values[static_cast<std::size_t>(q)];
}

void Put(HistoryValues& values, Quantity q, const std::optional<double>& value) {
    // An absent value leaves the slot empty.
    if (value)
        Slot(values, q) = CanonicalNumberText(*value);
}

// V0, Vt, A, T and S are always written; S0 and St are written only when the solution has them.
HistoryValues SolutionValues(const MotionSolution& s) {
    HistoryValues values;
    for (const Quantity q : kMotionQuantities)
        Slot(values, q) = CanonicalNumberText(ValueOf(s, q));
    Put(values, Quantity::S0, s.S0);
    Put(values, Quantity::St, s.St);
    return values;
}

std::string Replace(std::string_view text, char from, char to) {
    std::string out(text);
    // When the separator is already ".", the text comes back as it was.
    if (from != to)
        std::replace(out.begin(), out.end(), from, to);
    return out;
}

} // namespace

std::string_view HistorySolveName(HistorySolve solve) {
    return kSolveNames[static_cast<std::size_t>(solve)];
}

std::optional<HistorySolve> HistorySolveOf(std::string_view name) {
    return Lookup<HistorySolve>(kSolveNames, name);
}

std::string_view NoSolutionName(NoSolution reason) {
    return kReasonNames[static_cast<std::size_t>(reason)];
}

std::optional<NoSolution> NoSolutionOf(std::string_view name) {
    return Lookup<NoSolution>(kReasonNames, name);
}

std::size_t HistoryEntry::SolutionCount() const {
    if (reason)
        return 0;
    // A second solution exists exactly when its T text is filled; a reason means there is none.
    return second[static_cast<std::size_t>(Quantity::T)].empty() ? 1 : 2;
}

// Number texts hold the decimal separator at most once and "." nowhere else.
std::string CanonicalNumberText(double value) {
    // With the separator ",", FormatNumber's "-9,8" is kept as "-9.8".
    return Replace(FormatNumber(value), DecimalSeparator(), '.');
}

std::string LocalNumberText(std::string_view canonical) {
    return Replace(canonical, '.', DecimalSeparator());
}

// No S is written, since the page has no S box; givens stay empty and units stay SI.
HistoryEntry PageEntry(HistorySolve solve, const MotionRecord& record, std::int64_t time) {
    HistoryEntry entry;
    entry.time = time;
    entry.solve = solve;
    Slot(entry.first, Quantity::S0) = CanonicalNumberText(record.S0);
    Slot(entry.first, Quantity::V0) = CanonicalNumberText(record.V0);
    Slot(entry.first, Quantity::Vt) = CanonicalNumberText(record.Vt);
    Slot(entry.first, Quantity::A) = CanonicalNumberText(record.A);
    Slot(entry.first, Quantity::T) = CanonicalNumberText(record.T);
    Slot(entry.first, Quantity::St) = CanonicalNumberText(record.St);
    return entry;
}

HistoryEntry SolveAllEntry(const MotionKnowns& knowns, const MotionAnswer& answer,
                           const std::array<Unit, 5>& units, std::int64_t time) {
    HistoryEntry entry;
    entry.time = time;
    entry.solve = HistorySolve::All;
    entry.units = units;
    // Checked counts only when at least one solution came back.
    entry.checked = answer.checked && !answer.solutions.empty();
    const std::array<const std::optional<double>*, 5> given = {&knowns.V0, &knowns.Vt, &knowns.A,
                                                               &knowns.T, &knowns.S};
    for (std::size_t k = 0; k < given.size(); ++k) {
        if (given[k]->has_value())
            entry.givens.push_back(kMotionQuantities[k]);
    }
    // An answer with no solutions and no reason is recorded as NotThreeKnowns.
    if (answer.reason || answer.solutions.empty()) {
        entry.reason = answer.reason.value_or(NoSolution::NotThreeKnowns);
        for (std::size_t k = 0; k < given.size(); ++k)
            Put(entry.first, kMotionQuantities[k], *given[k]);
        Put(entry.first, Quantity::S0, knowns.S0);
        // St is kept only alongside a given S.
        if (knowns.S)
            Put(entry.first, Quantity::St, knowns.St);
        return entry;
    }
    // Only the first two solutions are kept.
    entry.first = SolutionValues(answer.solutions[0]);
    if (answer.solutions.size() > 1)
        entry.second = SolutionValues(answer.solutions[1]);
    return entry;
}

std::string UnitsText(const std::array<Unit, 5>& units) {
    std::string text;
    for (std::size_t k = 0; k < units.size(); ++k) {
        // SI units are skipped, so an all-SI array gives an empty text.
        if (units[k] == kSiUnits[k])
            continue;
        if (!text.empty())
            text += ' ';
        text.append(QuantityName(kMotionQuantities[k])).append("=").append(UnitSymbol(units[k]));
    }
    return text;
}

std::optional<std::array<Unit, 5>> ParseUnitsText(std::string_view text) {
    std::array<Unit, 5> units = kSiUnits;
    // The name search starts after the last quantity matched, so "A=g V0=km/h", or a repeated
    // name, fails.
    std::size_t next = 0; // the first quantity a unit may still be given for
    while (!text.empty()) {
        // find gives npos when no space remains, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view item = text.substr(0, end);
        if (end < text.size()) {
            text.remove_prefix(end + 1);
            if (text.empty())
                return std::nullopt; // a space at the end
        } else {
            text = {};
        }
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = item.substr(0, equals);
        std::size_t k = next;
        while (k < kMotionQuantities.size() && QuantityName(kMotionQuantities[k]) != name)
            ++k;
        if (k == kMotionQuantities.size())
            return std::nullopt;
        const std::optional<Unit> unit = FindUnit(kMotionQuantities[k], item.substr(equals + 1));
        // The unit's own symbol must equal the text, so only the spelling UnitsText writes is
        // accepted.
        if (!unit || UnitSymbol(*unit) != item.substr(equals + 1))
            return std::nullopt;
        units[k] = *unit;
        next = k + 1;
    }
    return units;
}

} // namespace velomat
