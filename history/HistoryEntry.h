#pragma once
// One solved problem of the history: when it was solved, how, and the quantities it ended with.
//
// A solve of the single page (one of its five solver buttons) keeps the six box texts after
// it: S0, V0, Vt, A, T and St. A Solve of the Solve All window keeps the quantities given (in
// the order V0, Vt, A, T, S: three, four or five), the units of its rows, the origin S0, and
// each solution's V0, Vt, A, T, S (and St) with whether four or five values given were checked
// against each other, or, when there was none, the values given and the reason.
//
// Every value is kept in SI as the program's number text (motion/NumberText.h) with "." as its
// decimal separator whatever the separator in force, so that the history reads the same after
// the regional settings change; LocalNumberText gives it back with the separator in force. The
// units say how the values were typed and are shown (motion/Units.h).
//
// Example: V0 12, A -9.8 and S -5 given (S0 5, St 0) give an entry of solve All, givens V0 A S,
// first {V0 12, Vt 15.556349186104, A -9.8, T -0.36289277409225, S -5, S0 5, St 0}, second
// {…, Vt -15.556349186104, T 2.81187236592898, …} and no reason.

#include "motion/MotionQuantity.h"
#include "motion/MotionRecord.h"
#include "motion/NoSolution.h"
#include "motion/SolveMotion.h"
#include "motion/Units.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velomat {

/// Which solve made an entry: one of the page's five solvers, or Solve All.
enum class HistorySolve { VtSt, S0, V0, A, T, All };

/// "VtSt", "S0", "V0", "A", "T", "All": the name in the history file and its copies.
std::string_view HistorySolveName(HistorySolve solve);
/// The solve of a name HistorySolveName gives; nothing for any other text.
std::optional<HistorySolve> HistorySolveOf(std::string_view name);

/// "NoRealSolution", …: the reason's name in the history file (the enumerator's name).
std::string_view NoSolutionName(NoSolution reason);
std::optional<NoSolution> NoSolutionOf(std::string_view name);

/// The texts of the seven quantities, indexed by Quantity (V0, Vt, A, T, S, S0, St); an empty
/// text where the entry has no value.
using HistoryValues = std::array<std::string, 7>;

/// The SI units of V0, Vt, A, T and S.
inline constexpr std::array<Unit, 5> kSiUnits = {Unit::MetrePerSecond, Unit::MetrePerSecond,
                                                 Unit::MetrePerSecondSquared, Unit::Second,
                                                 Unit::Metre};

struct HistoryEntry {
    /// Seconds since 1970-01-01 00:00:00 UTC.
    std::int64_t time = 0;
    HistorySolve solve = HistorySolve::VtSt;
    /// Solve All: the quantities given, in the order V0, Vt, A, T, S. Empty for the page.
    std::vector<Quantity> givens;
    /// The page: the six box texts (no S). Solve All: the first solution, or the values
    /// given (with S0, and St when S was given) when there was none.
    HistoryValues first;
    /// Solve All: the second solution, all texts empty when there was at most one.
    HistoryValues second;
    /// Solve All without a solution: why.
    std::optional<NoSolution> reason;
    /// Solve All: four or five values given that agree with the solutions.
    bool checked = false;
    /// Solve All: the units of V0, Vt, A, T and S (S0 and St take S's). SI for the page.
    std::array<Unit, 5> units = kSiUnits;

    const std::string& Value(Quantity q) const { return first[static_cast<std::size_t>(q)]; }
    /// 0, 1 or 2: the page's entries count one.
    std::size_t SolutionCount() const;

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

/// The value as the program writes it, with "." for the decimal separator in force.
/// Example, separator ",": 1.5 gives "1.5".
std::string CanonicalNumberText(double value);
/// A kept text with the decimal separator in force. Example, separator ",": "1.5" gives "1,5".
std::string LocalNumberText(std::string_view canonical);

/// The entry of a page solve: the record's S0, V0, Vt, A, T, St as its boxes show them.
HistoryEntry PageEntry(HistorySolve solve, const MotionRecord& record, std::int64_t time);

/// The entry of a Solve All: the quantities present in `knowns`, the answer, and the units of
/// V0, Vt, A, T and S.
HistoryEntry SolveAllEntry(const MotionKnowns& knowns, const MotionAnswer& answer,
                           const std::array<Unit, 5>& units, std::int64_t time);

/// "V0=km/h A=g": the units other than SI, in the order V0, Vt, A, T, S; empty for all SI.
std::string UnitsText(const std::array<Unit, 5>& units);
/// The units of a text UnitsText writes (each quantity once, in that order); nothing for any
/// other text.
std::optional<std::array<Unit, 5>> ParseUnitsText(std::string_view text);

} // namespace velomat
