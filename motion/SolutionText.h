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

/// The values a solution found, one "NAME = VALUE" line per unknown in the order solved, each
/// value with its unit in `style`, as the Solve All window shows them: T < 0 is marked
/// "T = -0.36 s (before the start)" in English and "T = -0.36 s（在开始之前）" in Chinese, and
/// S is followed by "St = VALUE" when the solution carries St.
std::vector<std::string> SolvedLines(const MotionSolution& s, TextLanguage language,
                                     const ValueStyle& style = {});

/// What a row of knowns in `unit` shows for a box's text (in SI) before solving: the number
/// text of the value it reads, converted to the unit; the text as typed when it does not read
/// as a number or the converted value is beyond the double range (so that the user sees what
/// Solve would stumble on). Example: " 1.50" shows "1.5" in m/s, "5.4" in km/h.
std::string KnownValueText(const std::string& box, Unit unit);

/// The same for the displacement S = St - S0 of the boxes St and S0: its number text, "St - S0"
/// of the texts as typed when either is not a number or the difference is beyond the double
/// range. Example: St "x", S0 "1" show "x - 1".
std::string DisplacementValueText(const std::string& s0, const std::string& st, Unit unit);

/// "No solution: no real solution" / "无解：无实数解": the line of an answer without one, its
/// values in `style` (motion/ReasonMessage.h).
std::string NoSolutionLine(const MotionAnswer& answer, TextLanguage language,
                           const ValueStyle& style = {});

} // namespace velomat
