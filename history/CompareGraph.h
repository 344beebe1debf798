#pragma once
// Several history entries in one graph: each entry's motion as one run of a batch table, and
// the legend's name of each run.
//
// An entry's motion is S0 + V0·t + A·t²/2 from t = 0 to its T: the page's values, or the
// solution of a Solve All entry that lies after the start (the first with T >= 0; the last
// when every T is before the start). Its rows are those a batch run computes
// (motion/Batch.h) with T1 = 0 and DeltaT = end / kCompareSteps, rows 0 to kCompareSteps;
// `end` is the entry's own T, or with CompareEnd::LongestT the T farthest from 0 among the
// entries drawn. A T below 0 draws backwards from 0; a T of 0 draws the one row at 0; rows
// beyond the double range end the run. Entries without a solution, or with a T that is not a
// number, are left out and counted.
//
// The name of a run is "V0=12, A=-9.8", followed by ", S0=5" when S0 is not 0, in the
// program's number text (with "; " between the values when the decimal separator is ",");
// names that would repeat get " (2)", " (3)" … in the order of the entries.

#include "history/HistoryEntry.h"
#include "motion/BatchTable.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velomat {

inline constexpr std::int32_t kCompareSteps = 200;

enum class CompareEnd { OwnT, LongestT };

struct CompareGraph {
    /// One run per entry drawn, in the order of the entries.
    BatchTable table;
    /// One name per run.
    std::vector<std::string> names;
    /// Entries left out: without a solution or a T that reads.
    std::size_t leftOut = 0;
};

CompareGraph MakeCompareGraph(std::span<const HistoryEntry* const> entries, CompareEnd end);

} // namespace velomat
