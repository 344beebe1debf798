// The eight pairs of unknowns with at most one solution. Each formula uses the three knowns
// only, so neither result inherits the rounding of the other.

#include "motion/SolveMotionCases.h"

namespace velomat::detail {

namespace {
using enum Quantity;
} // namespace

MotionAnswer SolveVtS(const Problem& p) {
    // The operation order of the Vt-and-St solver: Vt := (A*T) + V0 and
    // St := ((V0*T) + S0) + (((A*T)*T)*0.5), so that both agree with it bit for bit.
    const Ext u = Widen(p.V0), a = Widen(p.A), t = Widen(p.T);
    MotionSolution s = StartSolution(p, Vt, S);
    SetSolved(s, Vt, "{V0} + {A}·{T}", {{V0, p.V0}, {A, p.A}, {T, p.T}}, Add(Mul(a, t), u));
    SetSolved(s, S, "{V0}·{T} + {A}·{T}²/2", {{V0, p.V0}, {T, p.T}, {A, p.A}},
              Add(Mul(u, t), Mul(Mul(Mul(a, t), t), kHalf)));
    if (p.S0) {
        SetSolved(s, St, "{S0} + {V0}·{T} + {A}·{T}²/2",
                  {{S0, *p.S0}, {V0, p.V0}, {T, p.T}, {A, p.A}},
                  Add(Add(Mul(u, t), Widen(*p.S0)), Mul(Mul(Mul(a, t), t), kHalf)));
    }
    return Answer(std::move(s));
}

MotionAnswer SolveV0S(const Problem& p) {
    // V0 in the operation order of the V0 solver, V0 := Vt - (A*T).
    const Ext v = Widen(p.Vt), a = Widen(p.A), t = Widen(p.T);
    MotionSolution s = StartSolution(p, V0, S);
    SetSolved(s, V0, "{Vt} - {A}·{T}", {{Vt, p.Vt}, {A, p.A}, {T, p.T}}, Sub(v, Mul(a, t)));
    SetSolvedDisplacement(s, p, "{Vt}·{T} - {A}·{T}²/2", {{Vt, p.Vt}, {T, p.T}, {A, p.A}},
                          Sub(Mul(v, t), Mul(Mul(Mul(a, t), t), kHalf)));
    return Answer(std::move(s));
}

MotionAnswer SolveAS(const Problem& p) {
    if (p.T == 0) {
        if (p.V0 != p.Vt) {
            return Answer(NoSolution::ZeroTimeVelocityChange);
        }
        return Answer(NoSolution::ZeroTimeLeavesAUndetermined, {{S, 0.0}});
    }
    // A in the operation order of the A solver, A := (Vt - V0) / T.
    const Ext u = Widen(p.V0), v = Widen(p.Vt), t = Widen(p.T);
    MotionSolution s = StartSolution(p, A, S);
    SetSolved(s, A, "({Vt} - {V0})/{T}", {{Vt, p.Vt}, {V0, p.V0}, {T, p.T}}, Div(Sub(v, u), t));
    SetSolvedDisplacement(s, p, "({V0} + {Vt})·{T}/2", {{V0, p.V0}, {Vt, p.Vt}, {T, p.T}},
                          Mul(Mul(Add(u, v), t), kHalf));
    return Answer(std::move(s));
}

MotionAnswer SolveTS(const Problem& p) {
    if (p.A == 0) {
        if (p.V0 != p.Vt) {
            return Answer(NoSolution::NoAccelerationVelocityChange);
        }
        // At rest for good: whatever T, S = 0.
        return p.V0 == 0 ? Answer(NoSolution::NoAccelerationLeavesT, {{S, 0.0}})
                         : Answer(NoSolution::NoAccelerationLeavesT);
    }
    // T in the operation order of the T solver, T := (Vt - V0) / A. S = (Vt² - V0²)/(2·A)
    // with the difference of squares factored: no cancellation beyond that of Vt - V0.
    const Ext u = Widen(p.V0), v = Widen(p.Vt), a = Widen(p.A);
    MotionSolution s = StartSolution(p, T, S);
    SetSolved(s, T, "({Vt} - {V0})/{A}", {{Vt, p.Vt}, {V0, p.V0}, {A, p.A}}, Div(Sub(v, u), a));
    SetSolvedDisplacement(s, p, "({Vt} - {V0})·({Vt} + {V0})/(2·{A})",
                          {{Vt, p.Vt}, {V0, p.V0}, {A, p.A}},
                          Div(Mul(Sub(v, u), Add(v, u)), Mul(kTwo, a)));
    return Answer(std::move(s));
}

MotionAnswer SolveV0Vt(const Problem& p) {
    if (p.T == 0) {
        return Answer(p.S == 0 ? NoSolution::ZeroTimeLeavesVelocities
                               : NoSolution::ZeroTimeDisplacement);
    }
    // The mean velocity S/T lies halfway between V0 and Vt, each A·T/2 away.
    const Ext a = Widen(p.A), t = Widen(p.T), d = Widen(p.S);
    MotionSolution s = StartSolution(p, V0, Vt);
    SetSolved(s, V0, "{S}/{T} - {A}·{T}/2", {{S, p.S}, {T, p.T}, {A, p.A}},
              Sub(Div(d, t), Mul(Mul(a, t), kHalf)));
    SetSolved(s, Vt, "{S}/{T} + {A}·{T}/2", {{S, p.S}, {T, p.T}, {A, p.A}},
              Add(Div(d, t), Mul(Mul(a, t), kHalf)));
    return Answer(std::move(s));
}

MotionAnswer SolveV0A(const Problem& p) {
    if (p.T == 0) {
        // No time: V0 is Vt, only A stays open.
        return p.S == 0 ? Answer(NoSolution::ZeroTimeLeavesAUndetermined, {{V0, p.Vt}})
                        : Answer(NoSolution::ZeroTimeDisplacement);
    }
    // From S = Vt·T - A·T²/2 and S = (V0 + Vt)·T/2.
    const Ext v = Widen(p.Vt), t = Widen(p.T), d = Widen(p.S);
    MotionSolution s = StartSolution(p, V0, A);
    SetSolved(s, V0, "2·{S}/{T} - {Vt}", {{S, p.S}, {T, p.T}, {Vt, p.Vt}},
              Sub(Div(Mul(kTwo, d), t), v));
    SetSolved(s, A, "2·({Vt}·{T} - {S})/{T}²", {{Vt, p.Vt}, {T, p.T}, {S, p.S}},
              Div(Mul(kTwo, Sub(Mul(v, t), d)), Mul(t, t)));
    return Answer(std::move(s));
}

MotionAnswer SolveVtA(const Problem& p) {
    if (p.T == 0) {
        return p.S == 0 ? Answer(NoSolution::ZeroTimeLeavesAUndetermined, {{Vt, p.V0}})
                        : Answer(NoSolution::ZeroTimeDisplacement);
    }
    // From S = V0·T + A·T²/2 and S = (V0 + Vt)·T/2.
    const Ext u = Widen(p.V0), t = Widen(p.T), d = Widen(p.S);
    MotionSolution s = StartSolution(p, Vt, A);
    SetSolved(s, Vt, "2·{S}/{T} - {V0}", {{S, p.S}, {T, p.T}, {V0, p.V0}},
              Sub(Div(Mul(kTwo, d), t), u));
    SetSolved(s, A, "2·({S} - {V0}·{T})/{T}²", {{S, p.S}, {V0, p.V0}, {T, p.T}},
              Div(Mul(kTwo, Sub(d, Mul(u, t))), Mul(t, t)));
    return Answer(std::move(s));
}

MotionAnswer SolveAT(const Problem& p) {
    if (p.V0 == -p.Vt) {
        return Answer(p.S == 0 ? NoSolution::ZeroMeanVelocityLeavesAT
                               : NoSolution::ZeroMeanVelocityDisplacement);
    }
    if (p.S == 0) { // then T = 0, and Vt = V0 + A·0
        return p.V0 == p.Vt ? Answer(NoSolution::NoDisplacementLeavesA, {{T, 0.0}})
                            : Answer(NoSolution::NoDisplacementVelocityChange);
    }
    // T from the mean velocity, A from Vt² = V0² + 2·A·S with the squares' difference
    // factored.
    const Ext u = Widen(p.V0), v = Widen(p.Vt), d = Widen(p.S);
    MotionSolution s = StartSolution(p, A, T);
    SetSolved(s, A, "({Vt} - {V0})·({Vt} + {V0})/(2·{S})", {{Vt, p.Vt}, {V0, p.V0}, {S, p.S}},
              Div(Mul(Sub(v, u), Add(v, u)), Mul(kTwo, d)));
    SetSolved(s, T, "2·{S}/({V0} + {Vt})", {{S, p.S}, {V0, p.V0}, {Vt, p.Vt}},
              Div(Mul(kTwo, d), Add(u, v)));
    return Answer(std::move(s));
}

} // namespace velomat::detail
