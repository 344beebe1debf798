#pragma once
// Places on an axis shown from lo to hi, as shares of the axis: 0 at lo, 1 at hi. A chart
// draws shares, never the values themselves, so that an axis from -1E308 to 1E308 (a span
// beyond the largest double) and one a hair wide (1E-300 to 3E-300) are drawn alike.
//
// Everything goes through the arithmetic model: spans of two doubles fit an extended number,
// and shares far outside the axis stop at +-kFarShare, beyond any picture.
//
// Example: on the axis [-1E308, 1E308], ShareOf(0) is 0.5 and ValueAt(0.75) is 5E307.
// Zooming [0, 10] (of all time [0, 100]) by 0.5 about the share 0.2 shows [1, 6].

#include "motion/GraphTable.h"

namespace velomat {

/// How far outside the axis a share goes: a point there is drawn as if it were further.
inline constexpr double kFarShare = 1e12;

/// Where `value` lies on [axis.lo, axis.hi] (lo < hi): (value - lo) / (hi - lo), within
/// +-kFarShare.
double ShareOf(ValueRange axis, double value);

/// The value at `share` of [axis.lo, axis.hi], within the double range.
double ValueAt(ValueRange axis, double share);

/// The least part of all the time a zoom shows: a millionth of it, and no less than a
/// 1E-12th of the times' size, below which 15-digit ticks could no longer tell apart.
inline constexpr double kLeastShownShare = 1e-6;
inline constexpr double kLeastShownRelative = 1e-12;

/// `shown` (inside `all`) zoomed by `factor` (below 1: less time shown) about the place at
/// `anchor`, a share of `shown` (brought into [0, 1]), which stays in place; never beyond
/// `all`, never less than the least part above.
ValueRange ZoomRange(ValueRange shown, ValueRange all, double factor, double anchor);

/// `shown` moved by `share` of its span (negative: to earlier times), never beyond `all`.
ValueRange PanRange(ValueRange shown, ValueRange all, double share);

} // namespace velomat
