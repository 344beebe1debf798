#pragma once
// The texts of the complete solver's answers (motion/SolveMotion.h), shared by the window and
// the command line: the NAME=TEXT lines of a solution and its working in English or Chinese.
// Numbers are in the program's number text (motion/NumberText.h), with its decimal separator;
// texts are UTF-8.
//
// Example, V0 = 12, A = -9.8, T = 2 (Vt and S solved), in English:
//   SolutionLines:  "V0=12" "Vt=-7.6" "A=-9.8" "T=2" "S=4.4"
//   WorkingLines:   "Known: V0 = 12; A = -9.8; T = 2"
//                   "Vt = V0 + A·T = 12 + (-9.8)·2 = -7.6"
//                   "S = V0·T + A·T²/2 = 12·2 + (-9.8)·2²/2 = 4.4"
// In Chinese the first line is "已知：V0 = 12，A = -9.8，T = 2"; formulas read the same.

#include "motion/NoSolution.h"
#include "motion/ShownValue.h"
#include "motion/SolveMotion.h"
#include "motion/TextLanguage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velomat {

/// One NAME=TEXT line for each of V0, Vt, A, T, S in that order, then S0 and St when the
/// solution carries them.
std::vector<std::string> SolutionLines(const MotionSolution& s);

/// "NAME = formula = values put in = result", e.g. "T = (Vt - V0)/A = (-7.6 - 12)/(-9.8) = 2";
/// negative values stand in parentheses. A step that copies one value reads "Vt = V0 = 12".
std::string StepText(const WorkingStep& step);

/// The working of one solution as a teacher writes it: the line of the three knowns with
/// their units (and each one's conversion to SI when it is shown in another unit: "V0 = 36
/// km/h = 10 m/s"); at a merged double root the line that says so; one line per step, naming
/// the standard equation it comes from (Vt = V0 + A·T, S = V0·T + A·T²/2, Vt² = V0² + 2·A·S,
/// S = (V0 + Vt)·T/2, S = Vt·T - A·T²/2), then the formula, "±" before a square root, the
/// values put in with their SI units and the result with its unit (and in the unit shown);
/// and, when T < 0, the line "T < 0: before the start" ("T < 0：在开始之前"). Example:
///   "From Vt = V0 + A·T: T = (Vt - V0)/A = (-7.6 m/s - 12 m/s)/(-9.8 m/s²) = 2 s"
std::vector<std::string> WorkingLines(const MotionSolution& s, TextLanguage language,
                                      const ValueStyle& style = {});

/// "checked: agrees with every value given" / "已核对：与每个给定值一致": the mark of the
/// solutions of four or five knowns that passed the check.
std::string_view CheckedText(TextLanguage language);

/// "Solution 1" / "解1" for number 1.
std::string SolutionHeading(std::size_t number, TextLanguage language);

/// "before the start" / "在开始之前": the mark of a solution with T < 0.
std::string_view BeforeStartText(TextLanguage language);

} // namespace velomat
