// The texts of the complete solver's answers: NAME=TEXT lines and the working in English and
// Chinese. Numbers are the 15-significant-digit texts of the values worked out by hand or in
// rational arithmetic (Vt = ±11·√2 = ±15.5563491861040..., T = -0.362892774092250 and
// 2.81187236592898 for the throw from 5 m above the ground).

#include "SeparatorScope.h"
#include "motion/SolutionText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velomat {
namespace {

using testing::SeparatorScope;
using Lines = std::vector<std::string>;
using enum Quantity;

TEST(SolutionText, NameTextLinesInTheOrderOfTheQuantities) {
    // Vt = 12 - 19.6 and S = 24 - 19.6 in the program's number text.
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .T = 2});
    ASSERT_EQ(answer.solutions.size(), 1u);
    EXPECT_EQ(SolutionLines(answer.solutions[0]),
              (Lines{"V0=12", "Vt=-7.6", "A=-9.8", "T=2", "S=4.4"}));

    const MotionAnswer withOrigin = SolveMotion({.V0 = 12, .A = -9.8, .T = 2, .S0 = 3});
    ASSERT_EQ(withOrigin.solutions.size(), 1u);
    EXPECT_EQ(SolutionLines(withOrigin.solutions[0]),
              (Lines{"V0=12", "Vt=-7.6", "A=-9.8", "T=2", "S=4.4", "S0=3", "St=7.4"}));
}

TEST(SolutionText, NumbersUseTheDecimalSeparator) {
    const SeparatorScope comma(',');
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .T = 2});
    ASSERT_EQ(answer.solutions.size(), 1u);
    EXPECT_EQ(SolutionLines(answer.solutions[0]),
              (Lines{"V0=12", "Vt=-7,6", "A=-9,8", "T=2", "S=4,4"}));
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English)[0],
              "Known: V0 = 12; A = -9,8; T = 2");
}

struct StepCase {
    const char* name;
    WorkingStep step;
    const char* text;
};

TEST(SolutionText, StepsShowFormulaValuesAndResult) {
    const StepCase cases[] = {
        {"negative operands in parentheses",
         {Vt, "{V0} + {A}·{T}", {{V0, 12}, {A, -9.8}, {T, 2}}, -7.6},
         "Vt = V0 + A·T = 12 + (-9.8)·2 = -7.6"},
        {"a negative value opening a group needs none",
         {T, "({Vt} - {V0})/{A}", {{Vt, -7.6}, {V0, 12}, {A, -9.8}}, 2},
         "T = (Vt - V0)/A = (-7.6 - 12)/(-9.8) = 2"},
        {"a negative value squared keeps them",
         {Vt, "√({V0}² + 2·{A}·{S})", {{V0, -12}, {A, 1}, {S, 2}}, 12.1655250605964},
         "Vt = √(V0² + 2·A·S) = √((-12)² + 2·1·2) = 12.1655250605964"},
        {"a value used twice",
         {S, "{Vt}·{T} - {A}·{T}²/2", {{Vt, 5}, {T, 4}, {A, -2.5}}, 40},
         "S = Vt·T - A·T²/2 = 5·4 - (-2.5)·4²/2 = 40"},
        {"a copied value", {Vt, "{V0}", {{V0, -4}}, -4}, "Vt = V0 = -4"},
        {"exponent notation",
         {St, "{S0} + {S}", {{S0, 1e20}, {S, -1.5e-7}}, 1e20},
         "St = S0 + S = 1E20 + (-1.5E-7) = 1E20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StepText(c.step), c.text);
    }
}

TEST(SolutionText, WorkingOfTheThrowInEnglish) {
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .S = -5});
    ASSERT_EQ(answer.solutions.size(), 2u);
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English),
              (Lines{"Known: V0 = 12; A = -9.8; S = -5",
                     "Vt = √(V0² + 2·A·S) = √(12² + 2·(-9.8)·(-5)) = 15.556349186104",
                     "T = 2·S/(V0 + Vt) = 2·(-5)/(12 + 15.556349186104) = -0.36289277409225",
                     "T < 0: before the start"}));
    EXPECT_EQ(WorkingLines(answer.solutions[1], TextLanguage::English),
              (Lines{"Known: V0 = 12; A = -9.8; S = -5",
                     "Vt = -√(V0² + 2·A·S) = -√(12² + 2·(-9.8)·(-5)) = -15.556349186104",
                     "T = (Vt - V0)/A = (-15.556349186104 - 12)/(-9.8) = 2.81187236592898"}));
}

TEST(SolutionText, WorkingOfTheThrowInChinese) {
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .S = -5});
    ASSERT_EQ(answer.solutions.size(), 2u);
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::Chinese),
              (Lines{"已知：V0 = 12，A = -9.8，S = -5",
                     "Vt = √(V0² + 2·A·S) = √(12² + 2·(-9.8)·(-5)) = 15.556349186104",
                     "T = 2·S/(V0 + Vt) = 2·(-5)/(12 + 15.556349186104) = -0.36289277409225",
                     "T < 0：在开始之前"}));
}

TEST(SolutionText, WorkingStartsFromThePositionsAndEndsWithSt) {
    // S = 7 - 3 = 4 from the positions; from rest at 2 m/s², 4 m take 2 s and reach 4 m/s.
    const MotionAnswer fromPositions =
        SolveMotion({.V0 = 0, .A = 2, .S = Displacement(3, 7), .S0 = 3, .St = 7});
    ASSERT_EQ(fromPositions.solutions.size(), 2u);
    EXPECT_EQ(
        WorkingLines(fromPositions.solutions[1], TextLanguage::English),
        (Lines{"Known: V0 = 0; A = 2; S = 4", "S = St - S0 = 7 - 3 = 4",
               "Vt = √(V0² + 2·A·S) = √(0² + 2·2·4) = 4", "T = 2·S/(V0 + Vt) = 2·4/(0 + 4) = 2"}));

    const MotionAnswer solved = SolveMotion({.Vt = 5, .A = -2.5, .T = 4, .S0 = 3});
    ASSERT_EQ(solved.solutions.size(), 1u);
    EXPECT_EQ(WorkingLines(solved.solutions[0], TextLanguage::Chinese),
              (Lines{"已知：Vt = 5，A = -2.5，T = 4", "V0 = Vt - A·T = 5 - (-2.5)·4 = 15",
                     "S = Vt·T - A·T²/2 = 5·4 - (-2.5)·4²/2 = 40", "St = S0 + S = 3 + 40 = 43"}));
}

TEST(SolutionText, HeadingsAndMarks) {
    EXPECT_EQ(SolutionHeading(1, TextLanguage::English), "Solution 1");
    EXPECT_EQ(SolutionHeading(2, TextLanguage::Chinese), "解2");
    EXPECT_EQ(BeforeStartText(TextLanguage::English), "before the start");
    EXPECT_EQ(BeforeStartText(TextLanguage::Chinese), "在开始之前");
}

} // namespace
} // namespace velomat
