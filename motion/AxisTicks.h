#pragma once
// Round numbers for the axes of a graph: ticks 1, 2 or 5 times a power of ten apart, and axis
// ranges that end on a tick.
//
// Example: NiceTicks(0, 2.5, 5) has the step 0.5 and the ticks 0, 0.5, 1, 1.5, 2, 2.5;
// AxisRangeFor({0.13, 9.2}, 0, 5) is [0, 10] (step 2).
//
// Tick values are n * step for whole n, one rounding each: 3 * 0.1 is 0.30000000000000004,
// which the program's 15-digit number text writes "0.3". A tick at zero is +0, never -0.

#include "motion/GraphTable.h"

#include <string>
#include <vector>

namespace velomat {

struct AxisTicks {
    double step = 0;
    /// The ticks inside [lo, hi], rising.
    std::vector<double> values;
};

/// The round step that cuts [lo, hi] (finite, lo < hi) into about `wanted` (at least 1)
/// intervals (from 0.6 to 1.5 times as many), and the ticks inside. A step below
/// the smallest positive double gives no ticks.
AxisTicks NiceTicks(double lo, double hi, int wanted);

/// A range for an axis showing `data`: widened on both sides by `margin` (a fraction of its
/// width), then out to the next ticks for `wanted` intervals. A range of one value gets room
/// of a tenth of the value (or 1 around zero) on each side; an empty one is [0, 1]. The ends
/// stay finite: they stop at the largest double.
ValueRange AxisRangeFor(ValueRange data, double margin, int wanted);

/// A range for a value axis showing `data`: `margin` (a fraction of the spread) added on each
/// side, except that an end goes to zero, and no further, when zero lies within
/// kNearZero spreads of the data; no round ends, the ticks fall inside. A range of one value
/// gets room of a tenth of the value (or 1 around zero) on each side; an empty one is [0, 1].
/// Example: ValueAxisRange({1, 61}, 0.05) is [0, 64]; ValueAxisRange({100, 160}, 0.05) is
/// [97, 163].
inline constexpr double kNearZero = 0.25;
ValueRange ValueAxisRange(ValueRange data, double margin);

/// The label of a tick: the program's number text, written as mantissa and exponent ("3E11",
/// "-2.5E6") when that is shorter and the number is a million or more in size; the number
/// text writes smaller sizes short enough, and switches itself below 0.0001 and from 1E15.
std::string TickText(double value);

} // namespace velomat
