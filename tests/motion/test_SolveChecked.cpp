// Four or five knowns, as a textbook gives them: consistent to their typed digits, or a clash
// named with its value; and the messages of answers without a solution, with their figures,
// in both languages. Expected values worked by hand.

#include "motion/NumberText.h"
#include "motion/ReasonMessage.h"
#include "motion/SolveMotion.h"
#include "motion/Units.h"

#include <gtest/gtest.h>
#include <string>

namespace velomat {
namespace {

using enum Quantity;

/// The knowns as typed: each text read, its tolerance half a unit of its last digit.
MotionKnowns Typed(const char* v0, const char* vt, const char* a, const char* t, const char* s) {
    MotionKnowns k;
    const std::pair<std::optional<double>*, const char*> texts[] = {
        {&k.V0, v0}, {&k.Vt, vt}, {&k.A, a}, {&k.T, t}, {&k.S, s}};
    for (std::size_t i = 0; i < 5; ++i) {
        if (texts[i].second != nullptr) {
            *texts[i].first = ParseNumber(texts[i].second);
            k.tolerance[i] = HalfUnitOfLastDigit(texts[i].second);
        }
    }
    return k;
}

TEST(SolveChecked, ValuesThatAgreeToTheirDigitsAreChecked) {
    const struct {
        const char* name;
        MotionKnowns knowns;
        const char* t; // T of the one solution that passes
    } cases[] = {
        // From rest at 2 m/s² for 3 s: 9 m, 6 m/s, all exact.
        {"five exact values", Typed("0", "6", "2", "3", "9"), "3"},
        // Dropped from 39.92 m: T = √(2·39.92/9.8) = 2.854284284283929...; the book rounds
        // to 2.85 (and from T = 2.85 S would be 39.80, not 39.92).
        {"a rounded time", Typed("0", nullptr, "9.8", "2.85", "39.92"), "2.85428428428393"},
        // Thrown up at 12 m/s, landing 5.00 m below after 2.81187... s (the other root, -0.36
        // s, does not agree with 2.81; from T = 2.81 S would be -4.969, not -5.00).
        {"the root the time picks", Typed("12", nullptr, "-9.8", "2.81", "-5.00"),
         "2.81187236592898"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MotionAnswer answer = SolveMotion(c.knowns);
        EXPECT_FALSE(answer.reason.has_value());
        EXPECT_TRUE(answer.checked);
        ASSERT_EQ(answer.solutions.size(), 1u);
        EXPECT_EQ(FormatNumber(answer.solutions[0].T), c.t);
    }
}

TEST(SolveChecked, AClashNamesTheValueAndWhatItWouldBe) {
    // 12·2 - 9.8·2²/2 = 4.4, not 4.60; from V0, A, S T is 0.476 or 1.973, not 2.00; from V0,
    // T, S A = -9.7, not -9.80; from A, T, S V0 = 12.1, not 12.0.
    const MotionAnswer answer = SolveMotion(Typed("12.0", nullptr, "-9.80", "2.00", "4.60"));
    EXPECT_TRUE(answer.solutions.empty());
    EXPECT_EQ(answer.reason, NoSolution::Inconsistent);
    ASSERT_TRUE(answer.clash.has_value());
    EXPECT_EQ(answer.clash->from, (std::array<Quantity, 3>{V0, A, T}));
    EXPECT_EQ(answer.clash->quantity, S);
    EXPECT_EQ(FormatNumber(answer.clash->solved), "4.4");
    EXPECT_EQ(answer.clash->given, 4.6);
    EXPECT_EQ(ReasonMessage(answer, TextLanguage::English),
              "inconsistent: from V0, A and T the displacement is 4.4 m, not 4.6 m");
    EXPECT_EQ(ReasonMessage(answer, TextLanguage::Chinese),
              "矛盾：由V0、A和T得位移为4.4 m，而非4.6 m");
    // An exact check, no typed digits: a value off by far more than rounding noise clashes.
    const MotionAnswer exact = SolveMotion({.V0 = 0, .Vt = 6, .A = 2, .T = 3.001});
    EXPECT_EQ(exact.reason, NoSolution::Inconsistent);
}

TEST(SolveChecked, MessagesCarryTheirFigures) {
    const struct {
        const char* name;
        MotionKnowns knowns;
        const char* english;
        const char* chinese;
    } cases[] = {
        // 1/19.6 = 0.0510204081632653...: the top of a throw at 1 m/s.
        {"the highest point",
         {.V0 = 1, .A = -9.8, .S = 100},
         "no real solution: the highest point is S = 0.0510204081632653 m",
         "无实数解：最高点为S = 0.0510204081632653 m"},
        // Thrown down at 2 m/s with 4 m/s² upwards: lowest at -4/8 = -0.5 m.
        {"the lowest point",
         {.V0 = -2, .A = 4, .S = -1},
         "no real solution: the lowest point is S = -0.5 m",
         "无实数解：最低点为S = -0.5 m"},
        // Vt² = V0² + 2·2·5 >= 20: |Vt| >= √20 = 4.47213595499958.
        {"the least final speed",
         {.Vt = 1, .A = 2, .S = 5},
         "no real solution: the final speed is at least |Vt| = 4.47213595499958 m/s",
         "无实数解：末速度至少为|Vt| = 4.47213595499958 m/s"},
        {"T = 0 fixes V0 to Vt",
         {.Vt = 3, .T = 0, .S = 0},
         "T = 0 leaves A undetermined; V0 = 3 m/s",
         "T = 0，A不确定；V0 = 3 m/s"},
        {"S = 0 with V0 = Vt fixes T",
         {.V0 = 3, .Vt = 3, .S = 0},
         "S = 0 and V0 = Vt give T = 0 and leave A undetermined; T = 0 s",
         "S = 0且V0 = Vt，得T = 0，A不确定；T = 0 s"},
        {"at rest, S = 0",
         {.V0 = 0, .A = 0, .S = 0},
         "at rest (A = 0, no velocity) and S = 0: T undetermined; Vt = 0 m/s",
         "静止（A = 0，速度为0）且S = 0，T不确定；Vt = 0 m/s"},
        {"no figure",
         {.V0 = 3, .Vt = 4, .A = 0},
         "inconsistent: A = 0 but V0 and Vt differ",
         "矛盾：A = 0但V0与Vt不等"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MotionAnswer answer = SolveMotion(c.knowns);
        ASSERT_TRUE(answer.reason.has_value());
        EXPECT_EQ(ReasonMessage(answer, TextLanguage::English), c.english);
        EXPECT_EQ(ReasonMessage(answer, TextLanguage::Chinese), c.chinese);
    }
    // A least speed beyond the double range has no figure: √(2·1.7e308·1.7e308) = 2.4e308.
    const MotionAnswer huge = SolveMotion({.Vt = 1, .A = 1.7e308, .S = 1.7e308});
    EXPECT_EQ(huge.reason, NoSolution::NoRealSolution);
    EXPECT_EQ(ReasonMessage(huge, TextLanguage::English), "no real solution");
    // In the units chosen: 0.0510204081632653 m is 5.10 cm to 3 digits.
    ValueStyle style;
    style.units[static_cast<std::size_t>(S)] = Unit::Centimetre;
    style.digits = 3;
    EXPECT_EQ(
        ReasonMessage(SolveMotion({.V0 = 1, .A = -9.8, .S = 100}), TextLanguage::English, style),
        "no real solution: the highest point is S = 5.1 cm");
}

} // namespace
} // namespace velomat
