// The complete solver answers the decimal problem the user typed: a discriminant whose decimal
// value is 0 (the top of a flight) is one solution at the turning point, however its binary
// value falls; genuine pairs of roots stay two. Expected values are worked by hand or in
// exact integer arithmetic on the decimals.

#include "motion/NumberText.h"
#include "motion/SolutionText.h"
#include "motion/SolveMotion.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velomat {
namespace {

using enum Quantity;

struct TopCase {
    const char* name;
    const char *v0, *vt, *a, *s; // the texts typed; nullptr for an unknown
    Quantity velocity;           // the unknown velocity, 0 at the turning point
    const char* t;               // T in the program's text
};

std::optional<double> Read(const char* text) {
    return text ? std::optional<double>(ParseNumber(text)) : std::nullopt;
}

TEST(SolveMotionTypedDecimals, TheTopOfAFlightIsOneSolutionAtRest) {
    const TopCase cases[] = {
        // 29.4² = 864.36 = 2·9.8·44.1: up at 29.4 m/s, 44.1 m high after 29.4/9.8 = 3 s.
        {"thrown up at 29.4 m/s, 44.1 m high", "29.4", nullptr, "-9.8", "44.1", Vt, "3"},
        // 19.6² = 384.16 = 2·9.8·19.6: 2 s.
        {"thrown up at 19.6 m/s, 19.6 m high", "19.6", nullptr, "-9.8", "19.6", Vt, "2"},
        // 0.7² = 0.49 = 2·9.8·0.025: 0.07 s.
        {"a small toss", "0.7", nullptr, "-9.8", "0.025", Vt, "0.0714285714285714"},
        // 15² = 225 = 2·10·11.25: 1.5 s.
        {"with g = 10", "15", nullptr, "-10", "11.25", Vt, "1.5"},
        // A braking car: 72 km/h = 20 m/s stops in 40 m at -5 m/s²: 4 s.
        {"braking to a stop", "20", nullptr, "-5", "40", Vt, "4"},
        // From rest: 29.4² = 2·9.8·44.1 with Vt known; V0 = 0 and T = 3.
        {"falling from rest 44.1 m", nullptr, "29.4", "9.8", "44.1", V0, "3"},
        {"falling from rest, downwards negative", nullptr, "-29.4", "-9.8", "-44.1", V0, "3"},
    };
    for (const TopCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MotionAnswer answer =
            SolveMotion({.V0 = Read(c.v0), .Vt = Read(c.vt), .A = Read(c.a), .S = Read(c.s)});
        ASSERT_EQ(answer.solutions.size(), 1u);
        const MotionSolution& s = answer.solutions[0];
        EXPECT_EQ(ValueOf(s, c.velocity), 0.0);
        EXPECT_EQ(FormatNumber(s.T), c.t);
        EXPECT_TRUE(s.turningPoint);
    }
}

TEST(SolveMotionTypedDecimals, TheWorkingSaysWhyTheRootsAreOne) {
    const MotionAnswer answer = SolveMotion({.V0 = 29.4, .A = -9.8, .S = 44.1});
    ASSERT_EQ(answer.solutions.size(), 1u);
    const auto english = WorkingLines(answer.solutions[0], TextLanguage::English);
    ASSERT_EQ(english.size(), 4u);
    EXPECT_EQ(english[1], "V0² + 2·A·S is 0 to within the rounding of the decimals typed: one "
                          "solution, at the turning point");
    EXPECT_EQ(english[2], "From Vt² = V0² + 2·A·S: Vt = ±√(V0² + 2·A·S) = √((29.4 m/s)² + "
                          "2·(-9.8 m/s²)·44.1 m) = 0 m/s");
    const auto chinese = WorkingLines(answer.solutions[0], TextLanguage::Chinese);
    EXPECT_EQ(chinese[1], "V0² + 2·A·S在输入小数的舍入误差之内为0：唯一解，在转折点");
}

TEST(SolveMotionTypedDecimals, BinaryDiscriminantsWithinTheBoundAreADoubleRoot) {
    // (1 + 2^-30)² - (1 + 2^-29) = 2^-60 and (1 + 2^-30)² - (1 + 2^-29 + 2^-52) = 2^-60 - 2^-52:
    // both within 2^-51 of the terms (about 2). T = (0 - V0)/A = 2 + 2^-29.
    const MotionKnowns cases[] = {
        {.V0 = 1 + 0x1p-30, .A = -0.5, .S = 1 + 0x1p-29},
        {.V0 = 1 + 0x1p-30, .A = -0.5, .S = 1 + 0x1p-29 + 0x1p-52},
    };
    for (const MotionKnowns& k : cases) {
        const MotionAnswer answer = SolveMotion(k);
        ASSERT_EQ(answer.solutions.size(), 1u);
        EXPECT_EQ(answer.solutions[0].Vt, 0.0);
        EXPECT_EQ(answer.solutions[0].T, 2 + 0x1p-29);
    }
}

/// m/10^places (places 1 or 3) as the text a user types: "29.4" for 294, 1.
std::string Decimal(std::int64_t m, int places) {
    const std::int64_t scale = places == 1 ? 10 : 1000;
    const std::int64_t magnitude = m < 0 ? -m : m;
    const std::string fraction = std::to_string(scale + magnitude % scale).substr(1);
    std::string text = m < 0 ? "-" : "";
    text += std::to_string(magnitude / scale);
    text += '.';
    text += fraction;
    return text;
}

// Random decimal problems V0 = m/10, A = -a/10, S = s/1000 (and the same with Vt known): the
// decimal discriminant times 10^4 is the integer 100·m² - 2·a·s, exact in 64 bits. Zero gives
// one solution at rest; any other value lies at least 1/(2·10^8) of the terms from 0 — far
// above the bound's 2^-51 — and gives two solutions or none by its sign. Half of the problems
// are built with s next to the top (50·m²/a), where the roots are closest.
TEST(SolveMotionTypedDecimals, RandomDecimalProblemsKeepTheirNumberOfRoots) {
    std::mt19937_64 random(22);
    std::uniform_int_distribution<std::int64_t> velocity(1, 9999), acceleration(1, 200);
    std::uniform_int_distribution<std::int64_t> offset(-3, 3), anywhere(1, 6'000'000);
    int merged = 0, pairs = 0, none = 0;
    for (int k = 0; k < 20000; ++k) {
        const std::int64_t m = velocity(random), a = acceleration(random);
        const std::int64_t top = 50 * m * m / a;
        const std::int64_t s = k % 2 == 0 ? top + offset(random) : anywhere(random);
        if (s <= 0) {
            continue;
        }
        const std::int64_t d = 100 * m * m - 2 * a * s;
        const bool fromVt = k % 4 >= 2;
        const double v = ParseNumber(Decimal(fromVt ? -m : m, 1));
        const double acc = ParseNumber(Decimal(-a, 1));
        // With Vt known the same problem runs backwards: Vt² - 2·A·S with A > 0... here the
        // body falls: Vt = -m/10, A = -a/10, S = -s/1000 has D = the same integer.
        const double disp = ParseNumber(Decimal(fromVt ? -s : s, 3));
        MotionKnowns knowns{.A = acc, .S = disp};
        (fromVt ? knowns.Vt : knowns.V0) = v;
        const MotionAnswer answer = SolveMotion(knowns);
        SCOPED_TRACE(Decimal(m, 1) + " " + Decimal(-a, 1) + " " + Decimal(s, 3) +
                     (fromVt ? " from Vt" : " from V0"));
        if (d == 0) {
            ASSERT_EQ(answer.solutions.size(), 1u);
            EXPECT_EQ(ValueOf(answer.solutions[0], fromVt ? V0 : Vt), 0.0);
            ++merged;
        } else if (d > 0) {
            ASSERT_EQ(answer.solutions.size(), 2u);
            ++pairs;
        } else {
            ASSERT_EQ(answer.solutions.size(), 0u);
            EXPECT_EQ(answer.reason, NoSolution::NoRealSolution);
            ++none;
        }
    }
    // Each kind is well represented.
    EXPECT_GT(merged, 100);
    EXPECT_GT(pairs, 1000);
    EXPECT_GT(none, 1000);
}

} // namespace
} // namespace velomat
