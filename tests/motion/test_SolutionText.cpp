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
    // V0, A and T fix the motion, so there is one solution; its lines follow the order V0, Vt, A,
    // T, S.
    ASSERT_EQ(answer.solutions.size(), 1u);
    EXPECT_EQ(SolutionLines(answer.solutions[0]),
              (Lines{"V0=12", "Vt=-7.6", "A=-9.8", "T=2", "S=4.4"}));

    // Giving S0 adds S0 and St after S, with St = S0 + S = 3 + 4.4 = 7.4.
    const MotionAnswer withOrigin = SolveMotion({.V0 = 12, .A = -9.8, .T = 2, .S0 = 3});
    ASSERT_EQ(withOrigin.solutions.size(), 1u);
    EXPECT_EQ(SolutionLines(withOrigin.solutions[0]),
              (Lines{"V0=12", "Vt=-7.6", "A=-9.8", "T=2", "S=4.4", "S0=3", "St=7.4"}));
}

TEST(SolutionText, NumbersUseTheDecimalSeparator) {
    const SeparatorScope comma(',');
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .T = 2});
    ASSERT_EQ(answer.solutions.size(), 1u);
    // Only fractional numbers change: 12 and 2 have no separator to show.
    EXPECT_EQ(SolutionLines(answer.solutions[0]),
              (Lines{"V0=12", "Vt=-7,6", "A=-9,8", "T=2", "S=4,4"}));
    // The separator reaches the working too; its first line lists the given values, here with
    // commas.
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English)[0],
              "Known: V0 = 12 m/s; A = -9,8 m/s²; T = 2 s");
}

// A name for the trace, the WorkingStep to print and the text StepText must give for it.
struct StepCase {
    const char* name;
    WorkingStep step;
    const char* text;
};

TEST(SolutionText, StepsShowFormulaValuesAndResult) {
    // Each WorkingStep holds the quantity, a formula whose {NAME} fields are filled from the given
    // values, and the result; StepText prints the quantity, the formula, the filled formula and
    // the result. Negative values get parentheses after an operator and when squared, but not at
    // the start of a group; the fourth case fills T twice: 5·4 - (-2.5)·16/2 = 20 + 20 = 40.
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
    // The first solution takes the positive root and gets a negative time, so its working ends
    // with the before-the-start line; 15.5563491861040 prints as 15.556349186104, its trailing
    // zero dropped.
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English),
              (Lines{"Known: V0 = 12 m/s; A = -9.8 m/s²; S = -5 m",
                     "From Vt² = V0² + 2·A·S: Vt = ±√(V0² + 2·A·S) = √((12 m/s)² + 2·(-9.8 "
                     "m/s²)·(-5 m)) = 15.556349186104 m/s",
                     "From S = (V0 + Vt)·T/2: T = 2·S/(V0 + Vt) = 2·(-5 m)/(12 m/s + "
                     "15.556349186104 m/s) = -0.36289277409225 s",
                     "T < 0: before the start"}));
    // The second solution takes the negative root and finds T from Vt = V0 + A·T instead:
    // (-15.556349186104 - 12)/(-9.8) = 2.81187236592898.
    EXPECT_EQ(WorkingLines(answer.solutions[1], TextLanguage::English),
              (Lines{"Known: V0 = 12 m/s; A = -9.8 m/s²; S = -5 m",
                     "From Vt² = V0² + 2·A·S: Vt = ±√(V0² + 2·A·S) = -√((12 m/s)² + 2·(-9.8 "
                     "m/s²)·(-5 m)) = -15.556349186104 m/s",
                     "From Vt = V0 + A·T: T = (Vt - V0)/A = (-15.556349186104 m/s - 12 "
                     "m/s)/(-9.8 m/s²) = 2.81187236592898 s"}));
}

TEST(SolutionText, WorkingOfTheThrowInChinese) {
    const MotionAnswer answer = SolveMotion({.V0 = 12, .A = -9.8, .S = -5});
    ASSERT_EQ(answer.solutions.size(), 2u);
    // The same working in Chinese: a full-width colon and comma, 由 ... 得 around each formula, and
    // its own before-the-start text.
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::Chinese),
              (Lines{"已知：V0 = 12 m/s，A = -9.8 m/s²，S = -5 m",
                     "由Vt² = V0² + 2·A·S得：Vt = ±√(V0² + 2·A·S) = √((12 m/s)² + 2·(-9.8 "
                     "m/s²)·(-5 m)) = 15.556349186104 m/s",
                     "由S = (V0 + Vt)·T/2得：T = 2·S/(V0 + Vt) = 2·(-5 m)/(12 m/s + "
                     "15.556349186104 m/s) = -0.36289277409225 s",
                     "T < 0：在开始之前"}));
}

TEST(SolutionText, WorkingStartsFromThePositionsAndEndsWithSt) {
    // S = 7 - 3 = 4 from the positions; from rest at 2 m/s², 4 m take 2 s and reach 4 m/s.
    const MotionAnswer fromPositions =
        SolveMotion({.V0 = 0, .A = 2, .S = Displacement(3, 7), .S0 = 3, .St = 7});
    // Two solutions come back and only the second is checked: its working first derives S from the
    // positions, then Vt = √(2·2·4) = 4 and T = 2·4/(0 + 4) = 2, with positive values standing
    // without parentheses.
    ASSERT_EQ(fromPositions.solutions.size(), 2u);
    EXPECT_EQ(
        WorkingLines(fromPositions.solutions[1], TextLanguage::English),
        (Lines{"Known: V0 = 0 m/s; A = 2 m/s²; S = 4 m", "S = St - S0 = 7 m - 3 m = 4 m",
               "From Vt² = V0² + 2·A·S: Vt = ±√(V0² + 2·A·S) = √((0 m/s)² + 2·2 m/s²·4 m) = 4 m/s",
               "From S = (V0 + Vt)·T/2: T = 2·S/(V0 + Vt) = 2·4 m/(0 m/s + 4 m/s) = 2 s"}));

    const MotionAnswer solved = SolveMotion({.Vt = 5, .A = -2.5, .T = 4, .S0 = 3});
    ASSERT_EQ(solved.solutions.size(), 1u);
    // V0 = 5 - (-2.5)·4 = 15 comes first; the S line has no 由 ... 得 wrapper, and with S0 given the
    // working ends with St = 3 + 40 = 43.
    EXPECT_EQ(WorkingLines(solved.solutions[0], TextLanguage::Chinese),
              (Lines{"已知：Vt = 5 m/s，A = -2.5 m/s²，T = 4 s",
                     "由Vt = V0 + A·T得：V0 = Vt - A·T = 5 m/s - (-2.5 m/s²)·4 s = 15 m/s",
                     "S = Vt·T - A·T²/2 = 5 m/s·4 s - (-2.5 m/s²)·(4 s)²/2 = 40 m",
                     "St = S0 + S = 3 m + 40 m = 43 m"}));
}

TEST(SolutionText, WorkingShowsTheConversionsOfOtherUnits) {
    // 36 km/h = 10 m/s braking at 1 g = 9.80665 m/s² to a stop: T = 10/9.80665 =
    // 1.01971621297793 s, S = 100/19.6133 = 5.09858106488964 m = 509.858106488964 cm.
    const MotionAnswer answer = SolveMotion({.V0 = 10, .Vt = 0, .A = -9.80665});
    ASSERT_EQ(answer.solutions.size(), 1u);
    // units holds one unit per quantity in the order V0, Vt, A, T, S: a given value whose unit
    // differs from m/s, m/s², s or m is shown in it and then converted, 10 m/s as 36 km/h and
    // -9.80665 m/s² as -1 g, while the derived S is shown in m first and then as 509.858106488964
    // cm.
    ValueStyle style;
    style.units = {Unit::KilometrePerHour, Unit::MetrePerSecond, Unit::StandardGravity,
                   Unit::Second, Unit::Centimetre};
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English, style),
              (Lines{"Known: V0 = 36 km/h = 10 m/s; Vt = 0 m/s; A = -1 g = -9.80665 m/s²",
                     "From Vt = V0 + A·T: T = (Vt - V0)/A = (0 m/s - 10 m/s)/(-9.80665 m/s²) = "
                     "1.01971621297793 s",
                     "From Vt² = V0² + 2·A·S: S = (Vt - V0)·(Vt + V0)/(2·A) = (0 m/s - 10 "
                     "m/s)·(0 m/s + 10 m/s)/(2·(-9.80665 m/s²)) = 5.09858106488964 m = "
                     "509.858106488964 cm"}));
    // digits = 3 rounds every number in the working, given ones included: 9.80665 shows as 9.81
    // and 1.01971621297793 as 1.02, while 10 and 0 stay as they are.
    style.digits = 3;
    EXPECT_EQ(WorkingLines(answer.solutions[0], TextLanguage::English, style)[1],
              "From Vt = V0 + A·T: T = (Vt - V0)/A = (0 m/s - 10 m/s)/(-9.81 m/s²) = 1.02 s");
}

TEST(SolutionText, HeadingsAndMarks) {
    // Fixed texts per language; SolutionHeading takes the solution's number, starting from 1.
    EXPECT_EQ(CheckedText(TextLanguage::English), "checked: agrees with every value given");
    EXPECT_EQ(CheckedText(TextLanguage::Chinese), "已核对：与每个给定值一致");
    EXPECT_EQ(SolutionHeading(1, TextLanguage::English), "Solution 1");
    EXPECT_EQ(SolutionHeading(2, TextLanguage::Chinese), "解2");
    EXPECT_EQ(BeforeStartText(TextLanguage::English), "before the start");
    EXPECT_EQ(BeforeStartText(TextLanguage::Chinese), "在开始之前");
}

} // namespace
} // namespace velomat
