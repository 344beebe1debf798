#pragma once
// The ten cases of the complete solver, one per pair of unknowns, shared by the files that
// hold them (SolveMotionLinear.cpp, SolveMotionQuadratic.cpp) and the dispatch in
// SolveMotion.cpp. Not part of the motion library's interface.

#include "motion/Arithmetic.h"
#include "motion/SolveMotion.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

namespace velomat::detail {

/// The five values with the two unknown ones 0, and the origin when the caller keeps it.
struct Problem {
    double V0 = 0.0, Vt = 0.0, A = 0.0, T = 0.0, S = 0.0;
    std::optional<double> S0;
    /// |S0| + |St| when S came from the positions, else 0: their rounding is S's too.
    double positionsMagnitude = 0.0;
};

/// 2^-51: the factor of the double-root bound (SolveMotion.h).
inline constexpr double kDoubleRootBound = 0x1p-51;

inline constexpr Ext kHalf = Widen(0.5);
inline constexpr Ext kTwo = Widen(2.0);

/// A solution holding the problem's values, to be completed by a case.
MotionSolution StartSolution(const Problem& p, Quantity first, Quantity second);

/// Stores value into q of s and appends the step that found it.
void SetSolved(MotionSolution& s, Quantity q, std::string_view expression,
               std::initializer_list<std::pair<Quantity, double>> inputs, Ext value);

/// Stores the solved displacement and, with an origin, St := S0 + S from the extended S.
void SetSolvedDisplacement(MotionSolution& s, const Problem& p, std::string_view expression,
                           std::initializer_list<std::pair<Quantity, double>> inputs, Ext value);

MotionAnswer Answer(MotionSolution s);
MotionAnswer Answer(MotionSolution first, MotionSolution second);
MotionAnswer Answer(NoSolution reason);
/// No solution, with the values the reason leaves determined.
MotionAnswer Answer(NoSolution reason, std::initializer_list<std::pair<Quantity, double>> known);

/// Four or five knowns: the solutions of three of them that reproduce the others (SolveMotion.h).
MotionAnswer SolveChecked(const MotionKnowns& k);

// One function per pair of unknowns, named for the pair.
MotionAnswer SolveVtS(const Problem& p);
MotionAnswer SolveV0S(const Problem& p);
MotionAnswer SolveAS(const Problem& p);
MotionAnswer SolveTS(const Problem& p);
MotionAnswer SolveV0Vt(const Problem& p);
MotionAnswer SolveV0A(const Problem& p);
MotionAnswer SolveVtA(const Problem& p);
MotionAnswer SolveAT(const Problem& p);
MotionAnswer SolveVtT(const Problem& p); // quadratic
MotionAnswer SolveV0T(const Problem& p); // quadratic

} // namespace velomat::detail
