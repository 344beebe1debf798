#pragma once
// How the complete solver's values are shown: each quantity in the unit the user chose, with
// the significant digits chosen (motion/Units.h, motion/SignificantDigits.h). The arithmetic
// always works in SI; only the texts change.
//
// Example: with V0 in km/h and 4 digits, 10 m/s shows as "36" and, with its unit, "36 km/h".

#include "motion/MotionQuantity.h"
#include "motion/SignificantDigits.h"
#include "motion/Units.h"

#include <array>
#include <string>

namespace velomat {

struct ValueStyle {
    /// The units of V0, Vt, A, T and S (S0 and St take S's).
    std::array<Unit, 5> units = {Unit::MetrePerSecond, Unit::MetrePerSecond,
                                 Unit::MetrePerSecondSquared, Unit::Second, Unit::Metre};
    int digits = kProgramDigits;

    /// The unit q is shown in.
    Unit UnitOf(Quantity q) const;
    /// Every quantity in its SI unit.
    bool AllSi() const;
};

/// The number of an SI value of q in its unit, with the digits chosen: "36".
std::string ShownNumber(double si, Quantity q, const ValueStyle& style);
/// The number and its unit: "36 km/h".
std::string ShownValue(double si, Quantity q, const ValueStyle& style);

} // namespace velomat
