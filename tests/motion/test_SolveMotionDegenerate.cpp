// The complete solver on problems without a solution: every degenerate or inconsistent case
// with its reason, and the reasons' texts in both languages.

#include "FaultOf.h"
#include "motion/NoSolution.h"
#include "motion/SolveMotion.h"

#include <gtest/gtest.h>
#include <set>
#include <string_view>

namespace velomat {
namespace {

using testing::FaultOf;
using enum NoSolution;

struct DegenerateCase {
    const char* name;
    MotionKnowns knowns;
    NoSolution reason;
};

TEST(SolveMotionDegenerate, EachDegenerateCaseGivesItsReason) {
    const DegenerateCase cases[] = {
        // A and S sought: no time for the velocity to change.
        {"T = 0, V0 = Vt", {.V0 = 3, .Vt = 3, .T = 0}, ZeroTimeLeavesAUndetermined},
        {"T = -0, V0 = Vt", {.V0 = 3, .Vt = 3, .T = -0.0}, ZeroTimeLeavesAUndetermined},
        {"T = 0, V0 = 0 and Vt = -0", {.V0 = 0, .Vt = -0.0, .T = 0}, ZeroTimeLeavesAUndetermined},
        {"T = 0, V0 != Vt", {.V0 = 3, .Vt = 4, .T = 0}, ZeroTimeVelocityChange},
        // T and S sought: no acceleration.
        {"A = 0, V0 = Vt", {.V0 = 3, .Vt = 3, .A = 0}, NoAccelerationLeavesT},
        {"A = 0, V0 != Vt", {.V0 = 3, .Vt = 4, .A = 0}, NoAccelerationVelocityChange},
        // Two velocities, or a velocity and A, sought with T = 0.
        {"V0, Vt: T = 0, S = 0", {.A = 2, .T = 0, .S = 0}, ZeroTimeLeavesVelocities},
        {"V0, Vt: T = 0, S != 0", {.A = 2, .T = 0, .S = 1}, ZeroTimeDisplacement},
        {"V0, A: T = 0, S = 0", {.Vt = 5, .T = 0, .S = 0}, ZeroTimeLeavesAUndetermined},
        {"V0, A: T = 0, S != 0", {.Vt = 5, .T = 0, .S = 2}, ZeroTimeDisplacement},
        {"Vt, A: T = 0, S = 0", {.V0 = 5, .T = 0, .S = 0}, ZeroTimeLeavesAUndetermined},
        {"Vt, A: T = 0, S != 0", {.V0 = 5, .T = 0, .S = -2}, ZeroTimeDisplacement},
        // A and T sought: the mean velocity (V0 + Vt)/2 and S.
        {"V0 + Vt = 0, S = 0", {.V0 = 5, .Vt = -5, .S = 0}, ZeroMeanVelocityLeavesAT},
        {"V0 = Vt = 0, S = 0", {.V0 = 0, .Vt = 0, .S = 0}, ZeroMeanVelocityLeavesAT},
        {"V0 + Vt = 0, S != 0", {.V0 = 5, .Vt = -5, .S = 1}, ZeroMeanVelocityDisplacement},
        {"V0 = Vt = 0, S != 0", {.V0 = 0, .Vt = 0, .S = 1}, ZeroMeanVelocityDisplacement},
        {"S = 0, V0 = Vt != 0", {.V0 = 3, .Vt = 3, .S = 0}, NoDisplacementLeavesA},
        {"S = 0, V0 != Vt", {.V0 = 3, .Vt = 4, .S = 0}, NoDisplacementVelocityChange},
        // The quadratic pairs.
        {"Vt, T: at rest, S = 0", {.V0 = 0, .A = 0, .S = 0}, AtRestLeavesT},
        {"Vt, T: at rest, S != 0", {.V0 = 0, .A = 0, .S = 3}, AtRestDisplacement},
        {"V0, T: at rest, S = 0", {.Vt = -0.0, .A = 0, .S = 0}, AtRestLeavesT},
        {"V0, T: at rest, S != 0", {.Vt = 0, .A = -0.0, .S = -3}, AtRestDisplacement},
        // Thrown up at 1 m/s against 1 m/s², it never rises 1 m: 1 - 2 < 0.
        {"Vt, T: never reaches S", {.V0 = 1, .A = -1, .S = 1}, NoRealSolution},
        {"V0, T: no start reaches Vt", {.Vt = 1, .A = 1, .S = 1}, NoRealSolution},
        // (1 + 2^-20)² - (1 + 2^-19 + 2^-38) = 2^-40 - 2^-38 < 0, well beyond the typed-decimal
        // bound (about 2^-50).
        {"Vt, T: a discriminant a little below zero",
         {.V0 = 1 + 0x1p-20, .A = -0.5, .S = 1 + 0x1p-19 + 0x1p-38},
         NoRealSolution},
        {"too few knowns", {.V0 = 1}, NotThreeKnowns},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MotionAnswer answer;
        EXPECT_EQ(FaultOf([&] { answer = SolveMotion(c.knowns); }), "");
        EXPECT_TRUE(answer.solutions.empty());
        EXPECT_EQ(answer.reason, c.reason);
    }
}

TEST(SolveMotionDegenerate, ReasonTextsInBothLanguages) {
    EXPECT_EQ(ReasonText(NoRealSolution, TextLanguage::English), "no real solution");
    EXPECT_EQ(ReasonText(NoRealSolution, TextLanguage::Chinese), "无实数解");
    EXPECT_EQ(ReasonText(NoAccelerationVelocityChange, TextLanguage::English),
              "inconsistent: A = 0 but V0 and Vt differ");
    EXPECT_EQ(ReasonText(NoAccelerationVelocityChange, TextLanguage::Chinese),
              "矛盾：A = 0但V0与Vt不等");
}

TEST(SolveMotionDegenerate, EveryReasonHasItsOwnTextInEachLanguage) {
    for (const TextLanguage language : {TextLanguage::English, TextLanguage::Chinese}) {
        std::set<std::string_view> texts;
        for (int k = 0; k <= static_cast<int>(AtRestDisplacement); ++k) {
            const std::string_view text = ReasonText(static_cast<NoSolution>(k), language);
            EXPECT_FALSE(text.empty()) << k;
            EXPECT_TRUE(texts.insert(text).second) << "repeated: " << text;
        }
    }
}

} // namespace
} // namespace velomat
