#pragma once
// The complete solver: any three of V0, Vt, A, T and the displacement S = St - S0 give the
// other two, through Vt = V0 + A·T and S = V0·T + A·T²/2.
//
// Every solution is returned: the two pairs (V0, T) from Vt, A, S and (Vt, T) from V0, A, S
// solve a quadratic in T, which has two solutions, one when its discriminant is zero (a
// double root) and none when it is negative. The eight other pairs have at most one. A
// solution with T < 0 is kept: it lies before the start (BeforeStart()).
//
// Arithmetic: every formula runs under the program's model (motion/Arithmetic.h): knowns
// widened to extended precision, each operation rounded in the written order, one extended
// square root for a quadratic, each result stored to double once. The quadratic's roots are
// formed without cancellation: with w the square root of the discriminant, the root whose
// velocity has the sign of the known one (|V0 + Vt| = |V0| + w) takes its T from the mean
// velocity, T = 2·S/(V0 + Vt), which is the product of the roots divided by the other root;
// the other root takes T = (Vt - V0)/A, whose difference is a sum of like signs.
//
// Where the five single solvers (motion/Solvers.h) compute the same quantity the results
// agree bit for bit, the formulas being written in their operation order: Vt and St from V0,
// A, T (St with the origin S0, as the Vt-and-St solver; S alone as that St with S0 = 0); V0
// from Vt, A, T; A from V0, Vt, T; T from V0, Vt, A.
//
// Typed decimals: the knowns are the decimals the user typed, each stored as the nearest
// double. A discriminant D = K² ± 2·A·S (K the known velocity) whose decimal value is 0 — the
// top of a flight, "thrown up at 29.4 m/s with A = -9.8, when is it 44.1 m high?" — comes out
// a little off 0 in binary (here -1.7E-13), either sign. So D counts as 0, a double root, when
//     |D| <= 2^-51 · (K² + |2·A| · (|S| + |S0| + |St|))
// (S0 and St only when S came from them, as St - S0). Why this covers the decimal problem:
// each typed decimal x is stored with a relative error of at most 2^-53, so K² is off by at
// most (2^-52 + 2^-106)·K², and 2·A·S by at most (2^-52 + 2^-106)·|2·A·S|, plus
// 2^-53·|2·A|·(|S0| + |St|) when S = St - S0 was rounded once more; the three extended
// roundings of D (K², 2·A·S, the sum) add at most 3·2^-64 of the terms. The sum is below
// 1.0003·2^-52 of the terms, half the bound. Why it merges no genuine two-root problem: one
// whose decimal D exceeds 2^-50 of the terms (roots whose velocities ±√D differ by more than
// 2^-24 of √(terms), a relative 6E-8) computes D above 2^-50 - 1.0003·2^-52 > 2^-51 of them,
// clear of the bound; the bound only joins roots closer than that, which the 15 digits shown
// could barely tell apart. A problem whose D is below minus the bound has no solution.
// The merged root is the turning point: the unknown velocity is exactly 0 and T = (Vt - V0)/A.
//
// Four or five knowns are checked against each other, as a textbook's data are: they are
// consistent when some solution of three of them reproduces every other known to the digits
// typed, within its tolerance (MotionKnowns::tolerance: half a unit of its last typed digit)
// plus rounding noise of 2^-40 of the larger magnitude; e.g. T = 2.85 typed for 2.8542...
// The triples are tried in the order V0, Vt, A, T, S (V0-Vt-A first, A-T-S last); the first
// with a solution that passes gives the answer, its solutions that pass, `checked` set.
// Otherwise the answer is Inconsistent with the clash of the first triple that has a
// solution (its first solution, the first known in that order that it misses), or, when no
// triple has one, the answer of the first triple.
//
// Failures: a degenerate or inconsistent problem is not an error but an answer without
// solutions and with its reason (motion/NoSolution.h), e.g. A = 0 with V0 != Vt when T is
// sought. A result beyond the double range throws OverflowError ("Floating point overflow"),
// as every store of the program does, even when the other solution would fit. No division
// by zero and no invalid operation can occur: the reasons catch every zero divisor first.
//
// Example: V0 = 12, A = -9.8, S = -5 (thrown up at 12 m/s, landing 5 m below) gives two
// solutions, earlier T first: Vt = 15.556349186104, T = -0.36289277409225 (before the start),
// and Vt = -15.556349186104, T = 2.81187236592898.

#include "motion/MotionQuantity.h"
#include "motion/NoSolution.h"
#include "motion/WorkingStep.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace velomat {

/// The problem: three, four or five of V0, Vt, A, T, S. S0 is the origin, optional: when given,
/// every solution carries S0 and St as well. St is read only when S is known too, as the
/// final position S came from (see Displacement); it is then echoed unchanged.
struct MotionKnowns {
    std::optional<double> V0{}, Vt{}, A{}, T{}, S{};
    std::optional<double> S0{}, St{};
    /// With four or five knowns: how far each of V0, Vt, A, T, S may lie from a solution,
    /// half a unit of its last typed digit (HalfUnitOfLastDigit, motion/NumberText.h); 0 asks
    /// for the value itself (up to rounding noise).
    std::array<double, 5> tolerance{};
};

/// The field of q in k, S0 and St included: e.g. KnownOf(k, Quantity::A) is k.A.
std::optional<double>& KnownOf(MotionKnowns& k, Quantity q);
const std::optional<double>& KnownOf(const MotionKnowns& k, Quantity q);

/// S = St - S0, stored once: the known displacement of the positions the user keeps.
/// Throws OverflowError when the difference is beyond the double range.
double Displacement(double s0, double st);

struct MotionSolution {
    double V0 = 0.0, Vt = 0.0, A = 0.0, T = 0.0, S = 0.0;
    /// Present when the knowns had S0: St is then the known St, S0 + S when S was solved (or
    /// when S was given without St), stored once.
    std::optional<double> S0, St;
    /// The two quantities solved, in the order V0, Vt, A, T, S.
    std::array<Quantity, 2> unknowns{};
    /// How each solved value (and St) was found, in the order computed.
    std::vector<WorkingStep> steps;

    /// A double root within the rounding of the typed decimals: the turning point.
    bool turningPoint = false;

    /// T < 0: the moment lies before the start of the motion.
    bool BeforeStart() const { return T < 0; }

    friend bool operator==(const MotionSolution&, const MotionSolution&) = default;
};

/// The value of q in s; S0 and St must be present when asked for.
double ValueOf(const MotionSolution& s, Quantity q);

struct MotionAnswer {
    /// 0, 1 or 2 solutions, earlier T first.
    std::vector<MotionSolution> solutions;
    /// Present exactly when there is no solution.
    std::optional<NoSolution> reason;
    /// With NoRealSolution: the figure that shows why (the highest point reached, ...).
    std::optional<ReasonFigure> figure;
    /// With a reason that leaves a quantity undetermined: those it still determines, e.g.
    /// V0 = Vt when T = 0 and S = 0 leave A open.
    std::vector<std::pair<Quantity, double>> determined;
    /// With four or five knowns: the solutions reproduce every known to its typed digits.
    bool checked = false;
    /// With Inconsistent: the known that clashes with the solution of three others.
    std::optional<Clash> clash;
};

MotionAnswer SolveMotion(const MotionKnowns& knowns);

} // namespace velomat
