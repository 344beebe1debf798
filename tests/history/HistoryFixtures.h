#pragma once
// Entries of each kind for the history's tests, solved by the program's own solvers, and the
// lines of the history file that hold them (written out by hand).

#include "history/HistoryEntry.h"
#include "motion/SolveMotion.h"
#include "motion/Solvers.h"

#include <string>

namespace velomat::testing {

/// 2025-12-13T14:07:32Z.
inline constexpr std::int64_t kEntryTime = 1765634852;

/// The sample values (all 1) solved by the Vt-and-St button: St 2.5, Vt 2.
inline HistoryEntry SampleVtStEntry() {
    MotionRecord record{1, 1, 1, 1, 1, 1, 0, 1, 0.01};
    SolveVtSt(record);
    return PageEntry(HistorySolve::VtSt, record, kEntryTime);
}
inline const std::string kSampleVtStLine = "2025-12-13T14:07:32Z,VtSt,,,1,1,2,1,1,,2.5,,,,,,,";

/// Thrown up at 12 m/s from S0 5 to St 0 (V0, A, S given): two solutions.
inline HistoryEntry ThrowEntry() {
    MotionKnowns knowns;
    knowns.S0 = 5;
    knowns.V0 = 12;
    knowns.A = -9.8;
    knowns.St = 0;
    knowns.S = -5;
    return SolveAllEntry(knowns, SolveMotion(knowns), kSiUnits, kEntryTime + 60);
}
inline const std::string kThrowLine =
    "2025-12-13T14:08:32Z,All,V0 A S,,5,12,15.556349186104,-9.8,-0.36289277409225,-5,0,"
    "12,-15.556349186104,-9.8,2.81187236592898,-5,0,";

/// V0 1, Vt 3, T 2 given: one solution, A 1 and S 4.
inline HistoryEntry OneSolutionEntry() {
    MotionKnowns knowns;
    knowns.S0 = 0;
    knowns.V0 = 1;
    knowns.Vt = 3;
    knowns.T = 2;
    return SolveAllEntry(knowns, SolveMotion(knowns), kSiUnits, kEntryTime + 120);
}
inline const std::string kOneSolutionLine =
    "2025-12-13T14:09:32Z,All,V0 Vt T,,0,1,3,1,2,4,4,,,,,,,";

/// V0 1, A -1, S 10 given: the highest point is 0.5 above the start, no real solution.
inline HistoryEntry NoSolutionEntry() {
    MotionKnowns knowns;
    knowns.S0 = 0;
    knowns.V0 = 1;
    knowns.A = -1;
    knowns.St = 10;
    knowns.S = 10;
    return SolveAllEntry(knowns, SolveMotion(knowns), kSiUnits, kEntryTime + 180);
}
inline const std::string kNoSolutionLine =
    "2025-12-13T14:10:32Z,All,V0 A S,,0,1,,-1,,10,10,,,,,,,NoRealSolution";

/// 36.0 km/h (10 m/s), A -9.80, T 2.00 and S 0.4 as a textbook gives them: four values that
/// agree, V0 shown in km/h. With S 0.5 they clash.
inline HistoryEntry FourGivenEntry(double s = 0.4) {
    MotionKnowns knowns;
    knowns.S0 = 0;
    knowns.V0 = 10;
    knowns.A = -9.8;
    knowns.T = 2;
    knowns.S = s;
    knowns.tolerance = {0.05 * 5.0 / 18.0, 0, 0.005, 0.005, 0.05}; // 36.0, -9.80, 2.00, 0.4
    std::array<Unit, 5> units = kSiUnits;
    units[0] = Unit::KilometrePerHour;
    return SolveAllEntry(knowns, SolveMotion(knowns), units, kEntryTime + 240);
}

} // namespace velomat::testing
