#pragma once
// Why three known quantities give no solution: one reason for each way a motion problem can
// fail, with its text in both languages (English in ASCII, Chinese in UTF-8).

#include "motion/MotionQuantity.h"
#include "motion/TextLanguage.h"

#include <array>
#include <string_view>

namespace velomat {

enum class NoSolution {
    NotThreeKnowns,               ///< fewer than three of V0, Vt, A, T, S given
    NoRealSolution,               ///< the quadratic's discriminant is negative
    ZeroTimeLeavesAUndetermined,  ///< T = 0 and V0 = Vt (or S = 0): any A fits
    ZeroTimeLeavesVelocities,     ///< T = 0 and S = 0: V0 = Vt, any value
    ZeroTimeVelocityChange,       ///< T = 0 but V0 != Vt
    ZeroTimeDisplacement,         ///< T = 0 but S != 0
    NoAccelerationLeavesT,        ///< A = 0 and V0 = Vt: any T fits
    NoAccelerationVelocityChange, ///< A = 0 but V0 != Vt
    ZeroMeanVelocityLeavesAT,     ///< V0 + Vt = 0 and S = 0: A and T tied, neither fixed
    ZeroMeanVelocityDisplacement, ///< V0 + Vt = 0 but S != 0
    NoDisplacementLeavesA,        ///< S = 0 and V0 = Vt != 0: T = 0, any A fits
    NoDisplacementVelocityChange, ///< S = 0 with V0 + Vt != 0 forces T = 0, but V0 != Vt
    AtRestLeavesT,                ///< A = 0, zero velocity and S = 0: any T fits
    AtRestDisplacement,           ///< A = 0 and zero velocity, but S != 0
    Inconsistent,                 ///< four or five knowns that no solution reproduces
};

/// What a figure beside NoRealSolution shows.
enum class FigureKind {
    HighestPoint,    ///< from V0 with A < 0: the greatest S reached, V0²/(-2·A)
    LowestPoint,     ///< from V0 with A > 0: the least S reached, V0²/(-2·A)
    LeastFinalSpeed, ///< towards Vt: |Vt| is at least √(2·A·S)
};

struct ReasonFigure {
    FigureKind kind;
    double value; ///< S for the points, |Vt| for the speed
    friend bool operator==(const ReasonFigure&, const ReasonFigure&) = default;
};

/// Four or five knowns that disagree: from the three named (V0 ... S order) the known
/// `quantity` is `solved`, not the `given` value.
struct Clash {
    std::array<Quantity, 3> from;
    Quantity quantity;
    double solved;
    double given;
    friend bool operator==(const Clash&, const Clash&) = default;
};

/// The reason as the user reads it, e.g. NoRealSolution gives "no real solution" in English
/// and "无实数解" in Chinese. No final period: the caller adds punctuation if it wants any.
std::string_view ReasonText(NoSolution reason, TextLanguage language);

} // namespace velomat
