/*
 * Solves the constant-acceleration relations for one chosen quantity: each solver widens the
 * record's doubles, chains the arithmetic model's operations, and stores each result back as a
 * double. LoadSample resets a record and its batch state to the sample case.
 */
#include "motion/Solvers.h"

#include "motion/Arithmetic.h"
#include "motion/Batch.h"

namespace velomat {

namespace {
// Halving is a multiplication by 0.5, so SolveVtSt and SolveS0 round A·T²/2 in exactly the same
// way.
constexpr Ext kHalf = Widen(0.5);
} // namespace

void SolveVtSt(MotionRecord& r) {
    const Ext s0 = Widen(r.S0), v0 = Widen(r.V0), a = Widen(r.A), t = Widen(r.T);
    r.St = Store(Add(Add(Mul(v0, t), s0), Mul(Mul(Mul(a, t), t), kHalf)));
    r.Vt = Store(Add(Mul(a, t), v0));
}

void SolveS0(MotionRecord& r) {
    const Ext st = Widen(r.St), v0 = Widen(r.V0), a = Widen(r.A), t = Widen(r.T);
    r.S0 = Store(Sub(Sub(st, Mul(v0, t)), Mul(Mul(Mul(a, t), t), kHalf)));
}

void SolveV0(MotionRecord& r) {
    r.V0 = Store(Sub(Widen(r.Vt), Mul(Widen(r.A), Widen(r.T))));
}

void SolveA(MotionRecord& r) {
    r.A = Store(Div(Sub(Widen(r.Vt), Widen(r.V0)), Widen(r.T)));
}

void SolveT(MotionRecord& r) {
    r.T = Store(Div(Sub(Widen(r.Vt), Widen(r.V0)), Widen(r.A)));
}

void LoadSample(MotionRecord& r, BatchState& b) {
    r.S0 = r.V0 = r.St = r.Vt = r.T = r.A = 1.0;
    r.T1 = 0.0;
    r.T2 = 1.0;
    r.DeltaT = 0.01;
    b.StepCount = ComputeStepCount(r);
    b.VtSeries.Release();
    b.TSeries.Release();
    b.StSeries.Release();
}

} // namespace velomat
