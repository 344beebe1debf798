#pragma once
// Where a run's velocity changes sign: the body stops and turns back.
//
// Scanning the rows in order, the turning point is the first place where Vt, leaving out rows
// with Vt = 0, goes from above zero to below it or from below to above. When rows with Vt = 0
// lie between the two, the first of them is the turning point itself, exactly. Otherwise it
// lies between the two rows, at the time where the straight line through their velocities
// meets zero; under uniform acceleration the velocity is that line, so this is the exact
// time, and the position there is St + Vt * (T' - T) / 2 from the row before (the mean
// velocity over the rest of the way is Vt / 2). A run whose Vt keeps its sign, touches zero
// only at an end, or stays at zero has no turning point.
//
// Example: V0 = 1, A = -1, rows at T = 0.8 (Vt 0.2, St 1.48) and 1.2 (Vt -0.2, St 1.48) give
// the turning point T = 1, St = 1.5, between those two rows.

#include "motion/BatchLineReader.h"

#include <cstddef>
#include <optional>
#include <span>

namespace velomat {

struct TurningPoint {
    /// The rows around it: before < after, or before == after for a row with Vt = 0.
    std::size_t before = 0;
    std::size_t after = 0;
    double t = 0;
    double st = 0;
};

/// The first turning point of a run with finite numbers, computed in extended precision
/// (motion/Arithmetic.h). Never throws: a position beyond the double range, which only rows
/// of no real motion can give, is replaced by the St of the row before.
std::optional<TurningPoint> FindTurningPoint(std::span<const BatchRow> rows);

} // namespace velomat
