/*
 * Tests MakeCompareGraph, which turns history entries into runs of one batch table, one run per
 * entry that has a solution, each named by its V0, A and S0. Entries with no solution get no run
 * and are counted in leftOut. Each run has 201 rows from time 0 in steps of T/200; OwnT ends a run
 * at its entry's T, LongestT ends every run at the T of largest size.
 */
#include "HistoryFixtures.h"
#include "history/CompareGraph.h"
#include "motion/Batch.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

using namespace velomat::testing;

/// The sample's entry with another T (its other values as the sample's).
HistoryEntry SampleWithT(double t) {
    MotionRecord record{1, 1, 2.5, 2, t, 1, 0, 1, 0.01};
    return PageEntry(HistorySolve::VtSt, record, kEntryTime);
}

std::vector<const HistoryEntry*> Pointers(const std::vector<HistoryEntry>& entries) {
    std::vector<const HistoryEntry*> pointers;
    for (const HistoryEntry& entry : entries)
        pointers.push_back(&entry);
    return pointers;
}

TEST(CompareGraph, OneRunPerEntryNamedByItsMotion) {
    const std::vector<HistoryEntry> entries = {SampleVtStEntry(), ThrowEntry(), NoSolutionEntry(),
                                               OneSolutionEntry()};
    const CompareGraph graph = MakeCompareGraph(Pointers(entries), CompareEnd::OwnT);
    EXPECT_EQ(graph.names,
              (std::vector<std::string>{"V0=1, A=1, S0=1", "V0=12, A=-9.8, S0=5", "V0=1, A=1"}));
    EXPECT_EQ(graph.leftOut, 1u); // no solution
    ASSERT_EQ(graph.table.RunCount(), 3u);
    for (std::size_t run = 0; run < 3; ++run)
        EXPECT_EQ(graph.table.RunEnd(run) - graph.table.RunBegin(run), 201u);
    // The throw draws its solution after the start, to T = 2.81187236592898, as a batch run
    // with T1 0 and DeltaT T/200 computes it.
    MotionRecord throwRecord;
    throwRecord.S0 = 5;
    throwRecord.V0 = 12;
    throwRecord.A = -9.8;
    // Row 200 at this step lands on the throw's positive T.
    throwRecord.DeltaT = 2.81187236592898 / 200;
    const BatchRow last = graph.table.rows[graph.table.RunEnd(1) - 1];
    const BatchRow expected = ComputeBatchRow(throwRecord, 200);
    EXPECT_EQ(last.t, expected.t);
    EXPECT_EQ(last.st, expected.st);
    EXPECT_NEAR(last.st, 0, 1e-9);
    // The sample's run ends at its T of 1.
    EXPECT_NEAR(graph.table.rows[graph.table.RunEnd(0) - 1].t, 1, 1e-12);
}

TEST(CompareGraph, ToTheLongestTAndRepeatedNames) {
    const std::vector<HistoryEntry> entries = {SampleVtStEntry(), SampleWithT(-4)};
    const CompareGraph graph = MakeCompareGraph(Pointers(entries), CompareEnd::LongestT);
    // T -4 beats 1 on size, so both runs end at -4; the repeated name gets a (2) suffix.
    EXPECT_EQ(graph.names, (std::vector<std::string>{"V0=1, A=1, S0=1", "V0=1, A=1, S0=1 (2)"}));
    for (std::size_t run = 0; run < 2; ++run)
        EXPECT_DOUBLE_EQ(graph.table.rows[graph.table.RunEnd(run) - 1].t, -4);
    EXPECT_EQ(MakeCompareGraph(Pointers(entries), CompareEnd::OwnT).table.rows.back().t, -4);
}

TEST(CompareGraph, ATimeOfZeroIsOneRow) {
    const std::vector<HistoryEntry> entries = {SampleWithT(0)};
    const CompareGraph graph = MakeCompareGraph(Pointers(entries), CompareEnd::OwnT);
    ASSERT_EQ(graph.table.rows.size(), 1u);
    // A T of 0 gives a single row, at which St equals the S0 of 1.
    EXPECT_EQ(graph.table.rows[0].st, 1);
}

} // namespace
} // namespace velomat
