// What a graph takes from a batch table: finite rows in their runs, ranges, nearest rows.

#include "motion/GraphTable.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace velomat {
namespace {

// Non-finite values placed straight into rows built by hand.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNan = std::nan("");

// Collects the ids in row order so a table's rows can be compared in one assertion.
std::vector<std::int32_t> Ids(const BatchTable& table) {
    std::vector<std::int32_t> ids;
    for (const BatchRow& row : table.rows)
        ids.push_back(row.id);
    return ids;
}

// Rows with INF, -INF or NaN in any field are dropped and counted: 3 here, leaving ids 0 and 4 in
// the one run numbered 1; the T range of the kept rows is 0 to 4.
TEST(GraphTable, RowsWithInfOrNanAreLeftOutAndCounted) {
    const GraphTable graph = MakeGraphTable(ReadBatchTable("ID:0,T=0,Vt=1,St=1\n"
                                                           "ID:1,T=1,Vt=INF,St=2.5\n"
                                                           "ID:2,T=NAN,Vt=3,St=5\n"
                                                           "ID:3,T=3,Vt=4,St=-INF\n"
                                                           "ID:4,T=4,Vt=5,St=13\n"));
    EXPECT_EQ(Ids(graph.table), (std::vector<std::int32_t>{0, 4}));
    EXPECT_EQ(graph.nonFiniteRows, 3u);
    EXPECT_EQ(graph.RunCount(), 1u) << "a row left out does not split its run";
    EXPECT_EQ(graph.runNumbers, (std::vector<std::size_t>{1}));
    const ValueRange t = RangeOf(graph.table.rows, &BatchRow::t);
    EXPECT_EQ(t.lo, 0.0);
    EXPECT_EQ(t.hi, 4.0);
}

// Three runs are read; the middle one's only row holds NaN, so two remain, numbered 1 and 3 as
// read; the third run's Vt of 2, 3 and 4 never reaches 0, so it has no turning point.
TEST(GraphTable, RunsKeepTheirNumbersWhenARunHasNoFiniteRow) {
    const GraphTable graph = MakeGraphTable(ReadBatchTable("ID:0,T=0,Vt=1,St=1\n"
                                                           "ID:1,T=1,Vt=2,St=2.5\n"
                                                           "ID:0,T=0,Vt=NAN,St=0\n"
                                                           "ID:0,T=0,Vt=2,St=0\n"
                                                           "ID:1,T=1,Vt=3,St=2.5\n"
                                                           "ID:2,T=2,Vt=4,St=6\n"));
    EXPECT_EQ(graph.runsRead, 3u);
    ASSERT_EQ(graph.RunCount(), 2u);
    EXPECT_EQ(graph.runNumbers, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(graph.Run(0).size(), 2u);
    EXPECT_EQ(graph.Run(1).size(), 3u);
    EXPECT_EQ(graph.Run(1).back().st, 6.0);
    EXPECT_EQ(graph.nonFiniteRows, 1u);
    EXPECT_EQ(graph.turningPoints.size(), 2u);
    EXPECT_FALSE(graph.turningPoints[1].has_value());
    EXPECT_EQ(graph.timeOrders, (std::vector<TimeOrder>{TimeOrder::Rising, TimeOrder::Rising}));
}

// The turning point is the row with Vt 0, row 1 of each run, at St 1.5 and -0.5; the first run's
// times fall from 2 to 0.
TEST(GraphTable, EachRunHasItsTurningPointAndTimeOrder) {
    // V0 1, A -1 from T 2 down to 0, then V0 -1, A 1 from T 0 to 2.
    const GraphTable graph = MakeGraphTable(ReadBatchTable("ID:0,T=2,Vt=-1,St=1\n"
                                                           "ID:1,T=1,Vt=0,St=1.5\n"
                                                           "ID:2,T=0,Vt=1,St=1\n"
                                                           "ID:0,T=0,Vt=-1,St=0\n"
                                                           "ID:1,T=1,Vt=0,St=-0.5\n"
                                                           "ID:2,T=2,Vt=1,St=0\n"));
    ASSERT_EQ(graph.turningPoints.size(), 2u);
    ASSERT_TRUE(graph.turningPoints[0].has_value());
    EXPECT_EQ(graph.turningPoints[0]->st, 1.5);
    ASSERT_TRUE(graph.turningPoints[1].has_value());
    EXPECT_EQ(graph.turningPoints[1]->st, -0.5);
    EXPECT_EQ(graph.timeOrders, (std::vector<TimeOrder>{TimeOrder::Falling, TimeOrder::Rising}));
}

// A table whose only row has an infinite T has no rows, no runs and an empty value range.
TEST(GraphTable, ATableOfNothingButInfinitiesHasNoRuns) {
    const GraphTable graph = MakeGraphTable(ReadBatchTable("ID:0,T=INF,Vt=1,St=1\n"));
    EXPECT_EQ(graph.RunCount(), 0u);
    EXPECT_TRUE(graph.table.rows.empty());
    EXPECT_EQ(graph.nonFiniteRows, 1u);
    EXPECT_TRUE(RangeOf(graph.table.rows, &BatchRow::vt).Empty());
}

// Rows with only times set; each id is its index.
std::vector<BatchRow> AtTimes(std::vector<double> times) {
    std::vector<BatchRow> rows;
    for (std::size_t i = 0; i < times.size(); ++i)
        rows.push_back({static_cast<std::int32_t>(i), times[i], 0, 0});
    return rows;
}

struct OrderCase {
    const char* name;
    std::vector<double> times;
    TimeOrder order;
};

void PrintTo(const OrderCase& c, std::ostream* out) {
    *out << c.name;
}

// Equal times count as rising, so a single row or a constant time is Rising; Falling allows
// repeats.
const OrderCase kOrders[] = {
    {"OneRow", {5}, TimeOrder::Rising},
    {"Rising", {0, 0.5, 1}, TimeOrder::Rising},
    {"EqualTimes", {2, 2, 2}, TimeOrder::Rising},
    {"RisingWithRepeats", {0, 1, 1, 2}, TimeOrder::Rising},
    {"Falling", {3, 2, 2, -1}, TimeOrder::Falling},
    {"Unordered", {0, 2, 1}, TimeOrder::Unordered},
};

class TimeOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(TimeOrders, AreTold) {
    EXPECT_EQ(OrderOfTimes(AtTimes(GetParam().times)), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Runs, TimeOrders, ::testing::ValuesIn(kOrders),
                         [](const auto& info) { return std::string(info.param.name); });

// Times of a run, the time searched for, and the index of the row expected.
struct NearestCase {
    const char* name;
    std::vector<double> times;
    double t;
    std::size_t nearest;
};

void PrintTo(const NearestCase& c, std::ostream* out) {
    *out << c.name;
}

// Ties go to the row first in row order: 1.5 is as near 1 as 2, giving index 1 both rising and
// falling. In "HugeDistances" the distance from 1e308 to -1.7e308 overflows to infinity while that
// to 1.7e308 is 0.7e308, so index 1 is found.
const NearestCase kNearest[] = {
    {"BeforeTheFirst", {0, 1, 2}, -5, 0},
    {"AfterTheLast", {0, 1, 2}, 7, 2},
    {"Between", {0, 1, 2}, 1.4, 1},
    {"ExactlyOnOne", {0, 1, 2}, 2, 2},
    {"HalfwayTakesTheFirst", {0, 1, 2}, 1.5, 1},
    {"EqualTimesGiveTheirFirstRow", {0, 1, 1, 1, 2}, 1.2, 1},
    {"EqualTimesFromAbove", {0, 1, 1, 1, 2}, 1, 1},
    {"Falling", {3, 2, 1, 0}, 1.2, 2},
    {"FallingWithRepeats", {3, 2, 2, 1}, 2.4, 1},
    {"FallingHalfway", {3, 2, 1, 0}, 1.5, 1},
    {"Unordered", {0, 5, 1, 4}, 4.2, 3},
    {"UnorderedTakesTheFirstOfEqual", {4, 0, 4}, 4, 0},
    {"OneRow", {9}, -1e308, 0},
    {"HugeDistances", {-1.7e308, 1.7e308}, 1e308, 1},
};

class NearestRows : public ::testing::TestWithParam<NearestCase> {};

// Each case is searched twice, with the run's own order and as Unordered, so the ordered search
// and the row-by-row scan must agree, ties included.
TEST_P(NearestRows, AreFoundByTime) {
    const auto rows = AtTimes(GetParam().times);
    EXPECT_EQ(NearestRowByTime(rows, OrderOfTimes(rows), GetParam().t), GetParam().nearest);
    EXPECT_EQ(NearestRowByTime(rows, TimeOrder::Unordered, GetParam().t), GetParam().nearest)
        << "the row-by-row search agrees";
}

INSTANTIATE_TEST_SUITE_P(Runs, NearestRows, ::testing::ValuesIn(kNearest),
                         [](const auto& info) { return std::string(info.param.name); });

// The second row's field is made non-finite in T, Vt and St in turn; each time that row alone is
// dropped and counted.
TEST(GraphTable, InfinityInEveryFieldIsLeftOut) {
    for (const auto field : {&BatchRow::t, &BatchRow::vt, &BatchRow::st}) {
        BatchTable table;
        table.rows = {{0, 0, 1, 1}, {1, 1, 2, 2}};
        // One run starting at row 0, as ReadBatchTable gives for these two rows.
        table.runStarts = {0};
        table.rows[1].*field = field == &BatchRow::st ? kNan : -kInf;
        const GraphTable graph = MakeGraphTable(table);
        EXPECT_EQ(graph.table.rows.size(), 1u);
        EXPECT_EQ(graph.nonFiniteRows, 1u);
    }
}

} // namespace
} // namespace velomat
