// The rows a curve keeps for drawing: every pixel column's first, last, lowest and highest row.

#include "motion/GraphReduction.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace velomat {
namespace {

using Shape = std::function<double(double t)>;

/// `count` rows at T = first, first + step, …, Vt from the shape and St its negative.
std::vector<BatchRow> Rows(std::size_t count, double first, double step, const Shape& shape) {
    // Ids equal the row index; St is the negative of Vt, so each shape tests both fields with
    // their extremes swapped.
    std::vector<BatchRow> rows(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Multiplying the index by the step, rather than adding the step each time, keeps rounding
        // from building up over 10,000 rows.
        const double t = first + static_cast<double>(i) * step;
        rows[i] = {static_cast<std::int32_t>(i), t, shape(t), -shape(t)};
    }
    return rows;
}

/// The column of a time for columns one unit of T wide starting at 0, worked out on its own:
/// -1 before 0, `columns` after the last column, the end of the span in the last column.
long ColumnOf(double t, int columns) {
    // Worked out apart from ReduceCurve so the check does not share its arithmetic: with 50
    // columns, -0.001 gives -1, 49.99 and 50 give 49, and 50.01 gives 50.
    if (t < 0)
        return -1;
    if (t > columns)
        return columns;
    return std::min<long>(static_cast<long>(std::floor(t)), columns - 1);
}

/// Checks that of every stretch of consecutive rows in one column, the first, the last, a
/// lowest and a highest row were kept, and that `visible` is the range over the columns.
void ExpectExtremesKept(const std::vector<BatchRow>& rows, double BatchRow::*field, int columns,
                        const CurveReduction& reduced) {
    // Equal sizes of the set and the list mean no row is kept twice.
    const std::set<std::size_t> kept(reduced.kept.begin(), reduced.kept.end());
    ASSERT_TRUE(std::is_sorted(reduced.kept.begin(), reduced.kept.end()));
    ASSERT_EQ(kept.size(), reduced.kept.size()) << "no row twice";
    ValueRange visible;
    std::size_t begin = 0;
    // A stretch is a run of consecutive rows in one column; a column visited again later, as with
    // wandering times, starts a new stretch that needs its own first, last and extremes.
    while (begin < rows.size()) {
        const long column = ColumnOf(rows[begin].t, columns);
        std::size_t end = begin;
        double lowest = rows[begin].*field;
        double highest = lowest;
        while (end < rows.size() && ColumnOf(rows[end].t, columns) == column) {
            lowest = std::min(lowest, rows[end].*field);
            highest = std::max(highest, rows[end].*field);
            // Only rows inside the columns count toward the visible range; the stretches before
            // and after the span still need their ends kept.
            if (column >= 0 && column < columns)
                visible.Take(rows[end].*field);
            ++end;
        }
        SCOPED_TRACE("stretch of rows " + std::to_string(begin) + " to " + std::to_string(end));
        EXPECT_TRUE(kept.count(begin));
        EXPECT_TRUE(kept.count(end - 1));
        bool hasLowest = false;
        bool hasHighest = false;
        for (std::size_t i = begin; i < end; ++i) {
            if (kept.count(i)) {
                // Any kept row equal to the lowest or highest value counts, since several rows may
                // tie.
                hasLowest = hasLowest || rows[i].*field == lowest;
                hasHighest = hasHighest || rows[i].*field == highest;
            }
        }
        EXPECT_TRUE(hasLowest);
        EXPECT_TRUE(hasHighest);
        begin = end;
    }
    EXPECT_EQ(reduced.visible.lo, visible.lo);
    EXPECT_EQ(reduced.visible.hi, visible.hi);
}

// A shape of rows, its column count, and an upper bound on the rows the reduction may keep.
struct ShapeCase {
    const char* name;
    std::vector<BatchRow> rows;
    int columns;
    std::size_t atMostKept;
};

// Lets gtest print a case by its name instead of dumping its rows.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<ShapeCase> ShapeCases() {
    std::vector<ShapeCase> cases;
    // 10,000 rows over 0 <= T < 50 on 50 columns: 200 rows a column.
    cases.push_back({"StraightLine", Rows(10000, 0, 0.005, [](double t) { return 2 * t + 1; }), 50,
                     100}); // a rising line: its first and last row are its extremes
    // The turning point 18.5025 lies between rows 3700 and 3701 (T 18.5 and 18.505), so column 18
    // has its minimum inside rather than at an end; at most 4 rows a column gives 200.
    cases.push_back({"ParabolaWithTurningPoint",
                     Rows(10000, 0, 0.005, [](double t) { return (t - 18.5025) * (t - 18.5025); }),
                     50, 200});
    // Row 5017 is at T 25.085, in column 25; flat columns need only their first and last row, 100
    // in all, plus the spike makes 101.
    std::vector<BatchRow> spike = Rows(10000, 0, 0.005, [](double) { return 0.0; });
    spike[5017].vt = 1e6;
    spike[5017].st = -1e6;
    cases.push_back({"SpikeInOneColumn", spike, 50, 101});
    // A single row at T 3.5 is kept on its own.
    cases.push_back({"OnePoint", Rows(1, 3.5, 1, [](double) { return 7.0; }), 50, 1});
    // Times fall from 49.9975 to 0.0025, so the columns are visited in reverse order.
    cases.push_back(
        {"FallingTime", Rows(10000, 49.9975, -0.005, [](double t) { return t * t; }), 50, 100});
    // Times run from -10 to -10 + 9999 * 0.007 = 59.993, so a stretch lies before and one after
    // the span; 4 rows in each of 50 columns and 4 in each outside stretch make 208.
    cases.push_back({"PartlyBeyondTheSpan",
                     Rows(10000, -10, 0.007, [](double t) { return std::sin(t); }), 50, 208});
    return cases;
}

class CurveReductionShapes : public ::testing::TestWithParam<ShapeCase> {};

// The span from 0 to columns over as many columns makes each column one unit of T wide, as
// ColumnOf assumes.
TEST_P(CurveReductionShapes, KeepEveryColumnsExtremes) {
    const ShapeCase& c = GetParam();
    for (const auto field : {&BatchRow::vt, &BatchRow::st}) {
        const CurveReduction reduced = ReduceCurve(c.rows, field, 0, c.columns, c.columns);
        ExpectExtremesKept(c.rows, field, c.columns, reduced);
        EXPECT_LE(reduced.kept.size(), c.atMostKept);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CurveReductionShapes, ::testing::ValuesIn(ShapeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The one row a thousand-fold above the rest must be kept, and it sets the top of the visible
// range.
TEST(CurveReduction, TheSpikeRowIsKept) {
    std::vector<BatchRow> rows = Rows(10000, 0, 0.005, [](double) { return 0.0; });
    rows[5017].vt = 1e6;
    const CurveReduction reduced = ReduceCurve(rows, &BatchRow::vt, 0, 50, 50);
    EXPECT_TRUE(std::binary_search(reduced.kept.begin(), reduced.kept.end(), 5017u));
    EXPECT_EQ(reduced.visible.hi, 1e6);
}

// 20,000 rows over T 0 to 100 on 100 columns form a falling line, so 2 rows a column give at most
// 200; the short run is read with its own length.
TEST(CurveReduction, TwoRunsOfDifferentLengthsAreReducedEachOnItsOwn) {
    const auto longRun = Rows(20000, 0, 0.005, [](double t) { return 3 - t; });
    const auto shortRun = Rows(300, 10, 0.1, [](double t) { return t * t; });
    const CurveReduction first = ReduceCurve(longRun, &BatchRow::st, 0, 100, 100);
    const CurveReduction second = ReduceCurve(shortRun, &BatchRow::vt, 0, 100, 100);
    ExpectExtremesKept(longRun, &BatchRow::st, 100, first);
    EXPECT_LE(first.kept.size(), 200u);
    // 300 rows are fewer than 4 a column: kept whole.
    EXPECT_EQ(second.kept.size(), 300u);
    // The short run starts at T 10, so its lowest visible Vt is 10 * 10 = 100.
    EXPECT_EQ(second.visible.lo, 100.0);
}

// With 50 columns the limit is 200 rows (4 a column): up to 200 rows come back whole and in order,
// 201 are reduced.
TEST(CurveReduction, FewerRowsThanTheLimitAreKeptUnchanged) {
    for (const std::size_t count : {0u, 1u, 2u, 199u, 200u}) {
        const auto rows = Rows(count, 0, 0.25, [](double t) { return t; });
        const CurveReduction reduced = ReduceCurve(rows, &BatchRow::vt, 0, 50, 50);
        std::vector<std::size_t> all(count);
        for (std::size_t i = 0; i < count; ++i)
            all[i] = i;
        EXPECT_EQ(reduced.kept, all) << count << " rows";
    }
    const auto rows = Rows(201, 0, 0.25, [](double t) { return t; });
    EXPECT_LT(ReduceCurve(rows, &BatchRow::vt, 0, 50, 50).kept.size(), 201u);
}

// Times from 200 to 699.5 all lie after a span of 10 columns, so they form one stretch; the values
// rise, so its ends are its extremes and nothing is visible.
TEST(CurveReduction, RowsAllBesideTheSpanKeepTheirEndsAndShowNothing) {
    const auto rows = Rows(1000, 200, 0.5, [](double t) { return t; });
    const CurveReduction reduced = ReduceCurve(rows, &BatchRow::vt, 0, 10, 10);
    EXPECT_EQ(reduced.kept, (std::vector<std::size_t>{0, 999}));
    EXPECT_TRUE(reduced.visible.Empty());
}

TEST(CurveReduction, HugeTimesNeedNoOverflow) {
    std::vector<BatchRow> rows = Rows(1000, 0, 1, [](double t) { return t; });
    rows[10].t = -1.7e308;
    rows[20].t = 1.7e308;
    const CurveReduction reduced = ReduceCurve(rows, &BatchRow::vt, -1.79e308, 1.79e308, 10);
    EXPECT_TRUE(std::binary_search(reduced.kept.begin(), reduced.kept.end(), 10u));
    EXPECT_TRUE(std::binary_search(reduced.kept.begin(), reduced.kept.end(), 20u));
}

TEST(CurveReduction, SeededRandomCurvesKeepEveryStretchsExtremes) {
    // A fixed seed makes every run draw the same curves.
    std::mt19937_64 random(20231114);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        // One to 40 columns and 0 to 1999 rows, so empty and tiny inputs occur too.
        const int columns = 1 + static_cast<int>(random() % 40);
        const std::size_t count = random() % 2000;
        std::uniform_real_distribution<double> time(-5, columns + 5);
        std::normal_distribution<double> step(0, 1);
        std::vector<BatchRow> rows(count);
        double value = 0;
        double t = time(random);
        const bool wander = random() % 2 == 0; // times back and forth, or rising
        for (std::size_t i = 0; i < count; ++i) {
            value += step(random);
            // Wandering times jump anywhere from -5 to columns + 5, giving short stretches and
            // revisited columns; otherwise times rise by small random steps.
            t = wander ? time(random) : t + std::fabs(step(random)) * 0.05;
            rows[i] = {static_cast<std::int32_t>(i), t, value, -value};
        }
        ExpectExtremesKept(rows, &BatchRow::vt, columns,
                           ReduceCurve(rows, &BatchRow::vt, 0, columns, columns));
    }
}

} // namespace
} // namespace velomat
