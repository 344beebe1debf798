// The complete solver: a worked example for each of the ten pairs of unknowns, the number and
// order of the quadratic's solutions, the positions S0 and St, and the faults. Expected values
// are the textbook answers or, where irrational, the exact solution for the given doubles
// computed in rational arithmetic with a 80-digit square root and rounded to double; results
// may differ from those by one unit in the last place (the extended result is rounded twice).

#include "FaultOf.h"
#include "motion/SolveMotion.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::FaultOf;
using enum Quantity;

constexpr const char* kOverflow = "Floating point overflow";

/// How many doubles lie between a and b (same sign assumed; 0 when equal).
std::uint64_t UlpsApart(double a, double b) {
    const auto ia = std::bit_cast<std::int64_t>(a), ib = std::bit_cast<std::int64_t>(b);
    return ia > ib ? static_cast<std::uint64_t>(ia - ib) : static_cast<std::uint64_t>(ib - ia);
}

void ExpectWithinOneUlp(double actual, double expected, Quantity q) {
    EXPECT_TRUE(actual == expected || (std::signbit(actual) == std::signbit(expected) &&
                                       UlpsApart(actual, expected) <= 1))
        << QuantityName(q) << ": " << actual << " (" << std::hexfloat << actual << ") instead of "
        << expected << " (" << expected << ")" << std::defaultfloat;
}

struct Expected {
    double first;  // the first unknown of the pair, in the order V0, Vt, A, T, S
    double second; // the second
};

struct WorkedExample {
    const char* name;
    MotionKnowns knowns;
    Quantity first, second;
    std::vector<Expected> solutions; // earlier T first
};

void CheckAnswer(const WorkedExample& c) {
    SCOPED_TRACE(c.name);
    const MotionAnswer answer = SolveMotion(c.knowns);
    EXPECT_FALSE(answer.reason.has_value());
    ASSERT_EQ(answer.solutions.size(), c.solutions.size());
    for (std::size_t k = 0; k < c.solutions.size(); ++k) {
        const MotionSolution& s = answer.solutions[k];
        EXPECT_EQ(s.unknowns[0], c.first);
        EXPECT_EQ(s.unknowns[1], c.second);
        ExpectWithinOneUlp(ValueOf(s, c.first), c.solutions[k].first, c.first);
        ExpectWithinOneUlp(ValueOf(s, c.second), c.solutions[k].second, c.second);
        // The knowns come back as given.
        const std::pair<Quantity, const std::optional<double>*> given[] = {{V0, &c.knowns.V0},
                                                                           {Vt, &c.knowns.Vt},
                                                                           {A, &c.knowns.A},
                                                                           {T, &c.knowns.T},
                                                                           {S, &c.knowns.S}};
        for (const auto& [q, value] : given) {
            if (value->has_value()) {
                EXPECT_EQ(ValueOf(s, q), **value) << QuantityName(q);
            }
        }
        EXPECT_EQ(s.BeforeStart(), s.T < 0);
        EXPECT_FALSE(s.S0.has_value());
        EXPECT_FALSE(s.St.has_value());
    }
}

TEST(SolveMotion, WorkedExampleForEachPairOfUnknowns) {
    const WorkedExample cases[] = {
        {"Vt and S: a car at 10 m/s speeds up at 2 m/s² for 5 s",
         {.V0 = 10, .A = 2, .T = 5},
         Vt,
         S,
         {{20, 75}}},
        {"V0 and S: braking at 2.5 m/s² for 4 s down to 5 m/s",
         {.Vt = 5, .A = -2.5, .T = 4},
         V0,
         S,
         {{15, 40}}},
        {"A and S: from 20 m/s to rest in 8 s", {.V0 = 20, .Vt = 0, .T = 8}, A, S, {{-2.5, 80}}},
        // T = 12/9.8 and S = 144/19.6 for the double nearest 9.8 (a little above it).
        {"T and S: thrown up at 12 m/s, up to the top",
         {.V0 = 12, .Vt = 0, .A = -9.8},
         T,
         S,
         {{1.2244897959183672, 7.346938775510203}}},
        {"V0 and Vt: 40 m in 4 s at 3 m/s²", {.A = 3, .T = 4, .S = 40}, V0, Vt, {{4, 16}}},
        {"V0 and A: 200 m in 10 s, ending at 30 m/s",
         {.Vt = 30, .T = 10, .S = 200},
         V0,
         A,
         {{10, 2}}},
        {"Vt and A: a plane from rest covers 1000 m in 20 s",
         {.V0 = 0, .T = 20, .S = 1000},
         Vt,
         A,
         {{100, 5}}},
        {"A and T: braking from 30 m/s to rest within 45 m",
         {.V0 = 30, .Vt = 0, .S = 45},
         A,
         T,
         {{-10, 3}}},
        // Vt = ±√242 = ±11·√2; T = (Vt - 12)/-9.8: 2.81 s, and -0.36 s before the start.
        {"Vt and T: thrown up at 12 m/s from 5 m above the ground",
         {.V0 = 12, .A = -9.8, .S = -5},
         Vt,
         T,
         {{15.556349186104045, -0.3628927740922495}, {-15.556349186104045, 2.811872365928984}}},
        // V0 = ±√(625 - 576) = ±7: from 7 m/s for 9 s, or from -7 m/s (first backwards) 16 s.
        {"V0 and T: 144 m at 2 m/s², reaching 25 m/s",
         {.Vt = 25, .A = 2, .S = 144},
         V0,
         T,
         {{7, 9}, {-7, 16}}},
        // V0 = ±√125 = ±5·√5; T = (25 - V0)/2.5.
        {"V0 and T: 100 m at 2.5 m/s², reaching 25 m/s",
         {.Vt = 25, .A = 2.5, .S = 100},
         V0,
         T,
         {{11.180339887498949, 5.52786404500042}, {-11.180339887498949, 14.47213595499958}}},
    };
    for (const auto& c : cases) {
        CheckAnswer(c);
    }
}

TEST(SolveMotion, TheQuadraticsSolutionsComeEarlierTimeFirst) {
    // In each case the root of the velocity with the known velocity's sign has the later time,
    // so the order is the sort's, not the formulas'.
    const WorkedExample cases[] = {
        {"Vt and T: speeding up from 12 m/s, 5 m ahead",
         {.V0 = 12, .A = 9.8, .S = 5},
         Vt,
         T,
         {{-15.556349186104045, -2.811872365928984}, {15.556349186104045, 0.3628927740922495}}},
        // V0 = ±7; T = 2·(-144)/(V0 + 25) or (25 - V0)/-2: -9 and -16, both before the start.
        {"V0 and T: both times before the start",
         {.Vt = 25, .A = -2, .S = -144},
         V0,
         T,
         {{-7, -16}, {7, -9}}},
    };
    for (const auto& c : cases) {
        CheckAnswer(c);
    }
}

TEST(SolveMotion, ADoubleRootGivesOneSolution) {
    const WorkedExample cases[] = {
        // 10² + 2·(-5)·10 = 0: thrown up at 10 m/s, it just reaches 10 m, at rest, after 2 s.
        {"Vt and T: the top of the throw", {.V0 = 10, .A = -5, .S = 10}, Vt, T, {{0, 2}}},
        {"V0 and T: from rest to 10 m/s within 10 m", {.Vt = 10, .A = 5, .S = 10}, V0, T, {{0, 2}}},
        {"Vt and T: from rest, no displacement", {.V0 = 0, .A = 3, .S = 0}, Vt, T, {{0, 0}}},
    };
    for (const auto& c : cases) {
        CheckAnswer(c);
    }
}

TEST(SolveMotion, QuadraticSpecialCases) {
    const WorkedExample cases[] = {
        // S = 0: the start itself and the return to the start.
        {"back at the start", {.V0 = 10, .A = -5, .S = 0}, Vt, T, {{10, 0}, {-10, 4}}},
        // A = 0: the velocity stays, T = S/velocity.
        {"Vt and T without acceleration", {.V0 = 4, .A = 0, .S = 10}, Vt, T, {{4, 2.5}}},
        {"V0 and T without acceleration, before the start",
         {.Vt = -4, .A = 0, .S = 10},
         V0,
         T,
         {{-4, -2.5}}},
        // D = (1 + 2^-20)² - (1 + 2^-19) = 2^-40, well above the typed-decimal bound
        // (2^-51 of the terms, about 2^-50): Vt = ±2^-20, T = 2·S/(V0 + Vt) = 2 and
        // T = (Vt - V0)/A = 2 + 2^-18, both exact.
        {"two roots just apart",
         {.V0 = 1 + 0x1p-20, .A = -0.5, .S = 1 + 0x1p-19},
         Vt,
         T,
         {{0x1p-20, 2}, {-0x1p-20, 2 + 0x1p-18}}},
        // D = 10^400 + 2 exceeds the double range but not the extended one; the roots do not.
        // Exact: T = 2/(V0 + √D), within 10^-400 relative of 1/V0, and T = -(V0 + √D).
        {"discriminant beyond the double range",
         {.V0 = 1e200, .A = 1, .S = 1},
         Vt,
         T,
         {{-1e200, -2e200}, {1e200, 1e-200}}},
    };
    for (const auto& c : cases) {
        CheckAnswer(c);
    }
}

TEST(SolveMotion, NegativeTimesAreKeptAndMarkedBeforeTheStart) {
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .S = -5});
    ASSERT_EQ(answer.solutions.size(), 2u);
    EXPECT_TRUE(answer.solutions[0].BeforeStart());
    EXPECT_FALSE(answer.solutions[1].BeforeStart());
    // Zero, of either sign, is the start itself.
    const MotionAnswer atStart = SolveMotion({.V0 = 0, .A = 3, .S = 0});
    ASSERT_EQ(atStart.solutions.size(), 1u);
    EXPECT_FALSE(atStart.solutions[0].BeforeStart());
    // T = 0/(-2) is minus zero.
    const MotionAnswer minusZero = SolveMotion({.V0 = 1, .Vt = 1, .A = -2});
    ASSERT_EQ(minusZero.solutions.size(), 1u);
    EXPECT_TRUE(std::signbit(minusZero.solutions[0].T));
    EXPECT_FALSE(minusZero.solutions[0].BeforeStart());
}

TEST(SolveMotion, PositionsTravelAlongWithTheOrigin) {
    // S solved: St = S0 + S from the extended S.
    const MotionAnswer solved = SolveMotion({.Vt = 5, .A = -2.5, .T = 4, .S0 = 3});
    ASSERT_EQ(solved.solutions.size(), 1u);
    EXPECT_EQ(solved.solutions[0].S, 40);
    EXPECT_EQ(solved.solutions[0].S0, 3);
    EXPECT_EQ(solved.solutions[0].St, 43);
    EXPECT_EQ(solved.solutions[0].steps.back().target, St);

    // S known from the positions: St comes back as given, whatever S0 + S would round to.
    // 1e20 + (-1e20 + 1 rounded to -1e20) would give 0.
    const double s = Displacement(1e20, 1);
    EXPECT_EQ(s, -1e20);
    const MotionAnswer known = SolveMotion({.V0 = 2, .Vt = 4, .S = s, .S0 = 1e20, .St = 1});
    ASSERT_EQ(known.solutions.size(), 1u);
    EXPECT_EQ(known.solutions[0].St, 1);
    EXPECT_EQ(known.solutions[0].steps.front().target, S) << "the working starts at St - S0";

    // S known without St: St = S0 + S.
    const MotionAnswer noSt = SolveMotion({.V0 = 2, .Vt = 4, .S = 9, .S0 = 1});
    ASSERT_EQ(noSt.solutions.size(), 1u);
    EXPECT_EQ(noSt.solutions[0].St, 10);

    // No origin: no positions.
    const MotionAnswer none = SolveMotion({.V0 = 2, .Vt = 4, .S = 9, .St = 5});
    ASSERT_EQ(none.solutions.size(), 1u);
    EXPECT_FALSE(none.solutions[0].S0.has_value());
    EXPECT_FALSE(none.solutions[0].St.has_value());
}

TEST(SolveMotion, StFromTheExtendedDisplacementIsRoundedOnce) {
    // Vt = 1, A = 2^-60, T = 1: S = 1 - 2^-61 in extended, which rounds to 1 as a double.
    // With S0 = 3·2^-53, St = 1 + 3·2^-53 - 2^-61 lies just below the midpoint between
    // 1 + 2^-52 and 1 + 2^-51 and rounds to the first; from the rounded S it would be the
    // midpoint itself, rounding to the even 1 + 2^-51.
    const MotionAnswer answer =
        SolveMotion({.Vt = 1, .A = 0x1p-60, .T = 1, .S0 = 0x1p-52 + 0x1p-53});
    ASSERT_EQ(answer.solutions.size(), 1u);
    EXPECT_EQ(answer.solutions[0].S, 1);
    EXPECT_EQ(answer.solutions[0].St, 1 + 0x1p-52);
}

TEST(SolveMotion, NearlyEqualVelocitiesKeepTheDigitsOfTheirDifference) {
    // Vt² - V0² as (Vt - V0)·(Vt + V0): the difference of nearly equal velocities is exact, so
    // the result keeps its digits; the difference of the rounded squares would lose them (the
    // value it would give is noted). Expected values are bit for bit those of the formulas'
    // operations in exact rational arithmetic, each rounded to a 64-bit significand (to
    // nearest, ties to even) and the results to double, worked out once in Python with the
    // fractions module and written as it printed them.
    const struct {
        const char* name;
        MotionKnowns knowns;
        Quantity first, second;
        double firstValue, secondValue;
    } cases[] = {
        // From the squares: S = 0x1.4c713c63598a2p-18 (4.95377671270149E-6).
        {"T and S",
         {.V0 = 78.382635342495291, .Vt = 78.382629718879244, .A = -88.981368299211397},
         T,
         S,
         0x1.0f710e30f357ep-24,
         0x1.4c713c635985ep-18},
        // From the squares: S = 0x1.5d867cba1caabp-14.
        {"T and S, braking by a millionth",
         {.V0 = 25.000001, .Vt = 25, .A = -0.3},
         T,
         S,
         0x1.bf64761aaaaabp-19,
         0x1.5d867cba1d54cp-14},
        // From the squares: A = -0x1.9000008d1cfe7p+4.
        {"A and T",
         {.V0 = 25.000001, .Vt = 25, .S = 0.000001},
         A,
         T,
         -0x1.9000008d1dc11p+4,
         0x1.5798edafbdf96p-25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MotionAnswer answer = SolveMotion(c.knowns);
        ASSERT_EQ(answer.solutions.size(), 1u);
        const MotionSolution& s = answer.solutions[0];
        EXPECT_EQ(s.unknowns[0], c.first);
        EXPECT_EQ(s.unknowns[1], c.second);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ValueOf(s, c.first)),
                  std::bit_cast<std::uint64_t>(c.firstValue))
            << std::hexfloat << ValueOf(s, c.first);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(ValueOf(s, c.second)),
                  std::bit_cast<std::uint64_t>(c.secondValue))
            << std::hexfloat << ValueOf(s, c.second);
    }
}

TEST(SolveMotion, AResultBeyondTheDoubleRangeIsAnOverflow) {
    struct OverflowCase {
        const char* name;
        MotionKnowns knowns;
    };
    const OverflowCase cases[] = {
        {"Vt and S from a huge acceleration", {.V0 = 0, .A = 1e308, .T = 10}},
        {"A from a subnormal time", {.V0 = 0, .T = 0x1p-1074, .S = 1}},
        // T = -(V0 + √D)/A = -2/1e-320 for one root, although the other, 1, would fit.
        {"one root of the quadratic", {.V0 = 1, .A = 1e-320, .S = 1}},
        {"St beyond the range", {.V0 = 1e308, .A = 0, .T = 1, .S0 = 1e308}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FaultOf([&] { SolveMotion(c.knowns); }), kOverflow);
    }
    EXPECT_EQ(FaultOf([] { Displacement(-1e308, 1e308); }), kOverflow);
}

TEST(SolveMotion, AtLeastThreeKnownsAreNeeded) {
    const MotionKnowns cases[] = {
        {},
        {.V0 = 1, .Vt = 2},
        {.V0 = 1, .Vt = 2, .S0 = 3, .St = 4}, // positions alone do not make S known
    };
    for (const auto& k : cases) {
        const MotionAnswer answer = SolveMotion(k);
        EXPECT_TRUE(answer.solutions.empty());
        EXPECT_EQ(answer.reason, NoSolution::NotThreeKnowns);
    }
}

} // namespace
} // namespace velomat
