// The two pairs of unknowns that solve a quadratic in T: (Vt, T) from V0, A, S and (V0, T)
// from Vt, A, S. Both are one problem: with K the known velocity, the unknown velocity is
// ±w, w = √D, and D = V0² + 2·A·S or Vt² - 2·A·S; the two values of T belong to the two
// signs.
//
// The roots are formed without subtracting nearly equal numbers. With σ the sign of K, the
// root of velocity σ·w has |V0 + Vt| = |K| + w, and its time comes from the mean velocity,
// T = 2·S/(V0 + Vt) (the product of the roots, -2·S/A, divided by the other root). The root of
// velocity -σ·w has |Vt - V0| = |K| + w, and its time comes from T = (Vt - V0)/A. The only
// cancellation left is inside D, when 2·A·S and the square have opposite signs: it belongs to
// the problem (the two roots merge as D goes to 0), not to the formulas.
//
// A discriminant within the rounding of the typed decimals (the bound of SolveMotion.h) is
// taken as 0: one solution, at the turning point, with the unknown velocity exactly 0.

#include "motion/SolveMotionCases.h"

#include <limits>

namespace velomat::detail {

namespace {

using enum Quantity;

// The parts that differ between the two cases: which velocity is known and how D is formed.
struct QuadraticCase {
    Quantity known;            // V0 or Vt
    Quantity unknown;          // Vt or V0
    std::string_view root;     // the unknown velocity +w
    std::string_view negRoot;  // the unknown velocity -w
    std::string_view constant; // the unknown velocity when A = 0
    std::string_view linearT;  // T when A = 0
};

constexpr QuadraticCase kVtT = {
    .known = V0,
    .unknown = Vt,
    .root = "√({V0}² + 2·{A}·{S})",
    .negRoot = "-√({V0}² + 2·{A}·{S})",
    .constant = "{V0}",
    .linearT = "{S}/{V0}",
};
constexpr QuadraticCase kV0T = {
    .known = Vt,
    .unknown = V0,
    .root = "√({Vt}² - 2·{A}·{S})",
    .negRoot = "-√({Vt}² - 2·{A}·{S})",
    .constant = "{Vt}",
    .linearT = "{S}/{Vt}",
};

constexpr std::string_view kMeanVelocityT = "2·{S}/({V0} + {Vt})";
constexpr std::string_view kVelocityChangeT = "({Vt} - {V0})/{A}";

double ValueIn(const Problem& p, Quantity q) {
    return q == V0 ? p.V0 : p.Vt;
}

constexpr double kLargestDouble = std::numeric_limits<double>::max();

/// |x|, exactly: 0 - x for a negative x (written with the model's operations and comparisons
/// between extended values only).
Ext Magnitude(Ext x) {
    return x < Widen(0.0) ? Sub(Widen(0.0), x) : x;
}

/// |D| <= 2^-51 · (K² + |2·A|·(|S| + |S0| + |St|)), the positions only where S came from
/// them: D is 0 to within the rounding of the typed decimals (see SolveMotion.h).
bool WithinTypedRounding(const Problem& p, Ext square, Ext d) {
    const Ext spread = Add(Magnitude(Widen(p.S)), Widen(p.positionsMagnitude));
    const Ext terms = Add(square, Mul(Magnitude(Mul(kTwo, Widen(p.A))), spread));
    return !(Magnitude(d) > Mul(Widen(kDoubleRootBound), terms));
}

/// Why D < 0 gives no solution, with its figure: from V0, the highest (A < 0) or lowest
/// (A > 0) point, S = V0²/(-2·A); towards Vt, the least final speed, √(2·A·S).
MotionAnswer NoRealRoot(const Problem& p, const QuadraticCase& c, Ext square, Ext twoAS) {
    MotionAnswer answer = Answer(NoSolution::NoRealSolution);
    if (c.known == V0) {
        answer.figure = ReasonFigure{p.A < 0 ? FigureKind::HighestPoint : FigureKind::LowestPoint,
                                     Store(Div(square, Mul(Widen(-2.0), Widen(p.A))))};
    } else if (const Ext least = Sqrt(twoAS); least < Widen(kLargestDouble)) {
        // (The highest point lies below S, so it is a double; the least speed may not be.)
        answer.figure = ReasonFigure{FigureKind::LeastFinalSpeed, Store(least)};
    }
    return answer;
}

/// One solution for the unknown velocity w (extended): stored, then T by the given formula.
/// meanVelocity: T = 2·S/(V0 + Vt); otherwise T = (Vt - V0)/A.
MotionSolution RootSolution(const Problem& p, const QuadraticCase& c, std::string_view root, Ext w,
                            bool meanVelocity) {
    MotionSolution s = StartSolution(p, c.unknown, T);
    const double k = ValueIn(p, c.known);
    SetSolved(s, c.unknown, root, {{c.known, k}, {A, p.A}, {S, p.S}}, w);
    const Ext u = c.unknown == V0 ? w : Widen(p.V0);
    const Ext v = c.unknown == Vt ? w : Widen(p.Vt);
    const double storedW = c.unknown == V0 ? s.V0 : s.Vt;
    const std::pair<Quantity, double> unknownValue = {c.unknown, storedW};
    const std::pair<Quantity, double> knownValue = {c.known, k};
    if (meanVelocity) {
        SetSolved(s, T, kMeanVelocityT, {{S, p.S}, knownValue, unknownValue},
                  Div(Mul(kTwo, Widen(p.S)), Add(u, v)));
    } else {
        SetSolved(s, T, kVelocityChangeT, {knownValue, unknownValue, {A, p.A}},
                  Div(Sub(v, u), Widen(p.A)));
    }
    return s;
}

MotionAnswer SolveQuadratic(const Problem& p, const QuadraticCase& c) {
    const double k = ValueIn(p, c.known);
    if (p.A == 0) {
        // No acceleration: the velocity stays K and S = K·T.
        if (k == 0) {
            if (p.S != 0) {
                return Answer(NoSolution::AtRestDisplacement);
            }
            return Answer(NoSolution::AtRestLeavesT, {{c.unknown, 0.0}});
        }
        MotionSolution s = StartSolution(p, c.unknown, T);
        SetSolved(s, c.unknown, c.constant, {{c.known, k}}, Widen(k));
        SetSolved(s, T, c.linearT, {{S, p.S}, {c.known, k}}, Div(Widen(p.S), Widen(k)));
        return Answer(std::move(s));
    }
    const Ext kk = Widen(k), twoAS = Mul(Mul(kTwo, Widen(p.A)), Widen(p.S));
    const Ext square = Mul(kk, kk);
    const Ext d = c.known == V0 ? Add(square, twoAS) : Sub(square, twoAS);
    if (WithinTypedRounding(p, square, d)) {
        // A double root: the velocity passes through 0; |K| + 0 = |K| keeps the second form
        // free of cancellation, and it needs no division by K (which may be 0 too).
        MotionSolution s = RootSolution(p, c, c.root, Widen(0.0), false);
        s.turningPoint = true;
        return Answer(std::move(s));
    }
    if (d < Widen(0.0)) {
        return NoRealRoot(p, c, square, twoAS);
    }
    const Ext w = Sqrt(d);
    const bool knownNegative = k < 0;
    const Ext sameSign = knownNegative ? Negate(w) : w;
    return Answer(RootSolution(p, c, knownNegative ? c.negRoot : c.root, sameSign, true),
                  RootSolution(p, c, knownNegative ? c.root : c.negRoot, Negate(sameSign), false));
}

} // namespace

MotionAnswer SolveVtT(const Problem& p) {
    return SolveQuadratic(p, kVtT);
}

MotionAnswer SolveV0T(const Problem& p) {
    return SolveQuadratic(p, kV0T);
}

} // namespace velomat::detail
