#pragma once
// The five single solvers and the sample values.
//
// Each solver computes from the record under the arithmetic model (motion/Arithmetic.h), in
// exactly the operation order shown, and stores its result field(s). A fault throws before
// the failing field is assigned, so that field keeps its value; the solvers check no input
// beforehand and touch neither the row count, the series nor the stop flag.

#include "motion/BatchState.h"
#include "motion/MotionRecord.h"

namespace velomat {

/// St := ((V0*T) + S0) + (((A*T)*T)*0.5); then Vt := (A*T) + V0.
/// St is stored before Vt is computed: when only Vt overflows, St already holds its new value.
/// Example: S0 = V0 = A = T = 1 gives St 2.5, Vt 2.
void SolveVtSt(MotionRecord& r);
/// S0 := (St - (V0*T)) - (((A*T)*T)*0.5). Vt is not used.
void SolveS0(MotionRecord& r);
/// V0 := Vt - (A*T)
void SolveV0(MotionRecord& r);
/// A := (Vt - V0) / T. ZeroDivideError when T = 0 and Vt != V0, InvalidOpError when Vt = V0.
void SolveA(MotionRecord& r);
/// T := (Vt - V0) / A. ZeroDivideError when A = 0 and Vt != V0, InvalidOpError when Vt = V0.
void SolveT(MotionRecord& r);

/// Sample values: S0, V0, St, Vt, T, A = 1; T1 = 0; T2 = 1; DeltaT = 0.01 (the nearest
/// double); StepCount from the extended quotient (T2 - T1) / DeltaT truncated toward zero,
/// which is 99 because that quotient lies just below 100; the three series released.
/// The stop flag is left alone. Cannot fail.
void LoadSample(MotionRecord& r, BatchState& b);

} // namespace velomat
