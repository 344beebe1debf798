#include "motion/Solvers.h"
// TODO(stub): replaced by the real solvers.
namespace velomat {
void SolveVtSt(MotionRecord&) {}
void SolveS0(MotionRecord&) {}
void SolveV0(MotionRecord&) {}
void SolveA(MotionRecord&) {}
void SolveT(MotionRecord&) {}
void LoadSample(MotionRecord&, BatchState&) {}
} // namespace velomat
