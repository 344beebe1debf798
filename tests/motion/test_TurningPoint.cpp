// The turning point of a run: where Vt changes sign, between which rows, at which T and St.

#include "motion/NumberText.h"
#include "motion/TurningPoint.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velomat {
namespace {

/// Rows of the motion S0, V0, A at T = t1, t1 + step, … (count rows), in plain doubles.
std::vector<BatchRow> Motion(double s0, double v0, double a, double t1, double step, int count) {
    std::vector<BatchRow> rows;
    for (int i = 0; i < count; ++i) {
        const double t = t1 + i * step;
        rows.push_back({i, t, v0 + a * t, s0 + v0 * t + a * t * t / 2});
    }
    return rows;
}

/// Rows with the given velocities at T = 0, 1, 2, … and St = 10 * T.
std::vector<BatchRow> Velocities(std::vector<double> vts) {
    std::vector<BatchRow> rows;
    for (std::size_t i = 0; i < vts.size(); ++i)
        rows.push_back({static_cast<std::int32_t>(i), double(i), vts[i], 10.0 * i});
    return rows;
}

struct TurningCase {
    const char* name;
    std::vector<BatchRow> rows;
    std::size_t before;
    std::size_t after;
    const char* t;  // as the program writes it
    const char* st; // the same
};

void PrintTo(const TurningCase& c, std::ostream* out) {
    *out << c.name;
}

// The expected points are worked out by hand: the body turns at T = -V0 / A, where its
// position is S0 - V0^2 / (2A).
const TurningCase kTurning[] = {
    // V0 1, A -1: Vt 1, 0.6, 0.2, -0.2, … at T 0, 0.4, 0.8, 1.2; turns at T 1, St 1 + 0.5.
    {"SlowingDownThenBack", Motion(1, 1, -1, 0, 0.4, 6), 2, 3, "1", "1.5"},
    // V0 -3, A 2: Vt -3, -1, 1, 3 at T 0 … 3; turns at T 1.5, St 0 - 9 / 4.
    {"BackThenSpeedingForward", Motion(0, -3, 2, 0, 1, 4), 1, 2, "1.5", "-2.25"},
    // V0 -1, A 1: Vt -1, -0.5, 0, 0.5, 1 at T 0 … 2; row 2 is the turning point itself.
    {"ARowWithVtZero", Motion(5, -1, 1, 0, 0.5, 5), 2, 2, "1", "4.5"},
    // Falling time: T 3, 2, 1, 0 with V0 -3, A 2 gives Vt 3, 1, -1, -3.
    {"FallingTime", Motion(0, -3, 2, 3, -1, 4), 1, 2, "1.5", "-2.25"},
    {"ZerosBetweenTheSigns", Velocities({2, 1, 0, 0, -1}), 2, 2, "2", "20"},
    {"OnlyTheFirstChangeCounts", Velocities({1, -1, 1}), 0, 1, "0.5", "0.25"},
};

class TurningPoints : public ::testing::TestWithParam<TurningCase> {};

TEST_P(TurningPoints, AreFoundBetweenTheRightRows) {
    const TurningCase& c = GetParam();
    const auto point = FindTurningPoint(c.rows);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->before, c.before);
    EXPECT_EQ(point->after, c.after);
    EXPECT_EQ(FormatNumber(point->t), c.t);
    EXPECT_EQ(FormatNumber(point->st), c.st);
}

INSTANTIATE_TEST_SUITE_P(Runs, TurningPoints, ::testing::ValuesIn(kTurning),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurningPoint, ARowWithVtZeroGivesItsOwnTimeAndPositionExactly) {
    const std::vector<BatchRow> rows = {
        {0, 0.1, -0.3, 7.77}, {1, 0.7, 0, 1.0 / 3}, {2, 1.3, 0.3, 5}};
    const auto point = FindTurningPoint(rows);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->t, 0.7);
    EXPECT_EQ(point->st, 1.0 / 3);
}

struct NoTurningCase {
    const char* name;
    std::vector<BatchRow> rows;
};

void PrintTo(const NoTurningCase& c, std::ostream* out) {
    *out << c.name;
}

const NoTurningCase kNoTurning[] = {
    {"SpeedingUp", Motion(1, 1, 1, 0, 0.01, 1000)},
    {"AlwaysBackwards", Motion(0, -1, -2, 0, 1, 10)},
    {"StartingFromRest", Velocities({0, 1, 2})},
    {"ComingToRest", Velocities({-2, -1, 0})},
    {"AtRest", Velocities({0, 0, 0})},
    {"MinusZeroIsZero", Velocities({1, -0.0, 1})},
    {"OneRow", Velocities({-1})},
    {"NoRows", {}},
};

class NoTurningPoints : public ::testing::TestWithParam<NoTurningCase> {};

TEST_P(NoTurningPoints, WhenVtKeepsItsSign) {
    EXPECT_FALSE(FindTurningPoint(GetParam().rows).has_value());
}

INSTANTIATE_TEST_SUITE_P(Runs, NoTurningPoints, ::testing::ValuesIn(kNoTurning),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TurningPoint, NumbersAtTheEndsOfTheDoubleRangeGiveNoError) {
    // St would be 1.7E308 + 1E308 * 1 / 2.
    const std::vector<BatchRow> rows = {{0, 0, 1e308, 1.7e308}, {1, 2, -1e308, 0}};
    const auto point = FindTurningPoint(rows);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->t, 1.0);
    EXPECT_EQ(point->st, 1.7e308) << "beyond the double range: the St of the row before";
}

} // namespace
} // namespace velomat
