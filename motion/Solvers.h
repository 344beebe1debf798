#pragma once
// The five single solvers and the sample values. Each solver computes from the record and
// stores its result field(s) under the arithmetic model; a fault leaves the field unchanged.

#include "motion/BatchState.h"
#include "motion/MotionRecord.h"

namespace velomat {

/// St := ((V0*T) + S0) + (((A*T)*T)*0.5); then Vt := (A*T) + V0. St is stored first.
void SolveVtSt(MotionRecord& r);
/// S0 := (St - (V0*T)) - (((A*T)*T)*0.5)
void SolveS0(MotionRecord& r);
/// V0 := Vt - (A*T)
void SolveV0(MotionRecord& r);
/// A := (Vt - V0) / T
void SolveA(MotionRecord& r);
/// T := (Vt - V0) / A
void SolveT(MotionRecord& r);

/// Sample values: S0, V0, St, Vt, T, A = 1; T1 = 0; T2 = 1; DeltaT = 0.01; StepCount from the
/// extended quotient (99); the three series released.
void LoadSample(MotionRecord& r, BatchState& b);

} // namespace velomat
