#pragma once
// The full message of an answer without a solution: the reason (motion/NoSolution.h) with the
// figures that explain it, in both languages, values in the units and digits chosen.
//
//   "no real solution: the highest point is S = 9.99 m"
//   "no real solution: the final speed is at least |Vt| = 9.9 m/s"
//   "T = 0 leaves A undetermined; V0 = 3 m/s"
//   "inconsistent: from V0, A and T the displacement is 4.4 m, not 4.5 m"
// In Chinese "无实数解：最高点为S = 9.99 m", "T = 0，A不确定；V0 = 3 m/s",
// "矛盾：由V0、A和T得位移为4.4 m，而非4.5 m". A reason without figures is ReasonText alone.

#include "motion/ShownValue.h"
#include "motion/SolveMotion.h"
#include "motion/TextLanguage.h"

#include <string>
#include <string_view>

namespace velomat {

/// The answer must have a reason.
std::string ReasonMessage(const MotionAnswer& answer, TextLanguage language,
                          const ValueStyle& style = {});

/// "initial velocity", "final velocity", "acceleration", "time", "displacement"; in Chinese
/// "初速度", "末速度", "加速度", "时间", "位移".
std::string_view QuantityWord(Quantity q, TextLanguage language);

} // namespace velomat
