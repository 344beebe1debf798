#pragma once
// Entries for the history's benchmarks: the page's Vt-and-St solver on a throw at 12 m/s, one
// entry per hundredth of a second of T, a second apart.

#include "history/HistoryEntry.h"
#include "motion/Solvers.h"

#include <vector>

namespace velomat::bench {

inline std::vector<HistoryEntry> HistoryEntries(int count) {
    std::vector<HistoryEntry> entries;
    MotionRecord record{1, 12, 0, 0, 2.5, -9.8, 0, 1, 0.01};
    for (int k = 0; k < count; ++k) {
        record.T = 0.01 * k;
        SolveVtSt(record);
        entries.push_back(PageEntry(HistorySolve::VtSt, record, 1765634852 + k));
    }
    return entries;
}

} // namespace velomat::bench
