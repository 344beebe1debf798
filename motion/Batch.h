#pragma once
// The batch computation without the window: the row count, the series, one row and its line.

#include <cstdint>
#include <string>

#include "motion/BatchState.h"
#include "motion/MotionRecord.h"

namespace velomat {

/// (T2 - T1) / DeltaT in extended precision, truncated toward zero.
/// Throws ZeroDivideError / InvalidOpError for a zero DeltaT, and an Exception with a clear
/// message when the count does not fit a signed 32-bit integer.
std::int32_t ComputeStepCount(const MotionRecord& r);

/// Releases the series present (Vt, T, St), then creates three of n + 1 elements in the order
/// Vt, St, T. Throws OutOfMemoryError; series created before the failure stay.
void RecreateSeries(BatchState& b, std::int32_t n);

/// Computes row i from the record and stores it: t into TSeries[i], velocity into
/// VtSeries[i], position into StSeries[i], each rounded to double (OverflowError on overflow).
/// Returns false, writing nothing, when the series present cannot hold row i.
bool ComputeRow(const MotionRecord& r, BatchState& b, std::int32_t i);

/// Appends "ID:<i>,T=<t>,Vt=<vt>,St=<st>" (no line break) to out.
void AppendBatchLine(std::string& out, std::int32_t i, double t, double vt, double st);

} // namespace velomat
