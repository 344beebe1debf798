#pragma once
// The batch computation without the window: the row count, the series, one row and its line.
//
// A run reads the record afresh at every row (other handlers may change it while the run
// processes window messages), so these functions take the record and state by reference
// and keep no copies.

#include "motion/BatchRow.h"
#include "motion/BatchState.h"
#include "motion/Errors.h"
#include "motion/MotionRecord.h"

#include <cstdint>
#include <string>

namespace velomat {

/// A run whose row count does not fit the signed 32-bit StepCount.
class TooManyRowsError : public Exception {
public:
    TooManyRowsError() : Exception("Too many rows: (T2-T1)/DeltaT must be below 2147483648") {}
};

/// The row count of a run: (T2 - T1) / DeltaT formed in extended precision and truncated
/// toward zero, never rounded to double first (T1 0, T2 1, DeltaT 0.01 gives 99: the extended
/// quotient lies just below 100).
///   DeltaT = 0, T2 != T1            -> ZeroDivideError
///   DeltaT = 0, T2 == T1            -> InvalidOpError
///   quotient >= 2^31                -> TooManyRowsError (a count that cannot be stored)
///   quotient <= -2^31 - 1           -> INT32_MIN: like every count of zero or less it means
///                                      a run with no rows, so it needs no error of its own.
/// Zero or negative results (T2 on the wrong side of T1, or closer than one step) mean no rows.
std::int32_t ComputeStepCount(const MotionRecord& r);

/// Releases the series present, in the order Vt, T, St, then creates three of n + 1
/// uninitialised elements in the order Vt, St, T. The caller sets StepCount to n first.
/// The size is computed in std::size_t (at most 2^31 elements), so it cannot overflow; a
/// negative n is treated as 0. Throws OutOfMemoryError: the series released stay released,
/// those created before the failing one stay, the others are absent.
void RecreateSeries(BatchState& b, std::int32_t n);

/// Computes row i from the record and stores it, each value rounded to double in this order:
///   t := (i * DeltaT) + T1;  VtSeries[i] := (A*t) + V0;  TSeries[i] := t;
///   StSeries[i] := ((V0*t) + S0) + (((A*t)*t)*0.5)
/// Throws OverflowError when velocity or position exceeds the double range (velocity first:
/// then nothing of the row is stored; position: velocity and time are already stored).
/// Returns false, computing and writing nothing, when i < 0 or any of the three series is
/// absent or too short for row i; this keeps a run safe from handlers that release or replace
/// the series while it processes window messages. StepCount is not consulted.
bool ComputeRow(const MotionRecord& r, BatchState& b, std::int32_t i);

/// Row i computed without series, for runs that stream their rows instead of keeping them:
/// the very values ComputeRow stores for row i, bit for bit. Both run the same three steps
/// (time, velocity, position; Batch.cpp), and a row depends on nothing but the record and i:
/// its time is formed afresh from the row number, never from the row before, and no earlier
/// row is read. So a streamed run writes, through AppendBatchLine, exactly the lines of a run
/// that keeps its series. Throws OverflowError when velocity or position exceeds the double
/// range. Example: the sample record, row 1, gives {1, 0.01, 1.01, 1.01005}.
BatchRow ComputeBatchRow(const MotionRecord& r, std::int32_t i);

/// Appends the row's line "ID:<i>,T=<t>,Vt=<vt>,St=<st>" (no line break), the numbers in the
/// program's number text (FormatNumber). Example: "ID:1,T=0.01,Vt=1.01,St=1.01005".
void AppendBatchLine(std::string& out, std::int32_t i, double t, double vt, double st);

} // namespace velomat
