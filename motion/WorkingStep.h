#pragma once
// One step of the working the complete solver shows: the formula, the values put into it and
// the result, kept as data so that each reader (window, command line) words it itself.

#include "motion/MotionQuantity.h"

#include <string_view>
#include <utility>
#include <vector>

namespace velomat {

struct WorkingStep {
    /// The quantity the step gives.
    Quantity target;
    /// The right-hand side with each input as {NAME}, e.g. "{V0} + {A}·{T}" for Vt. It shows
    /// the grouping the computation uses (left to right, parentheses first, A·T²/2 being
    /// ((A·T)·T)/2) and the operands of a sum or product in the textbook order, which changes
    /// no rounding since each single addition and multiplication is commutative. A static
    /// string: the view stays valid for the whole run.
    std::string_view expression;
    /// The value of each quantity the expression names, once each, as stored (a value the
    /// step took still in extended precision, such as a root of the quadratic, appears here
    /// rounded to double).
    std::vector<std::pair<Quantity, double>> inputs;
    /// The result as stored.
    double result = 0.0;

    friend bool operator==(const WorkingStep&, const WorkingStep&) = default;
};

} // namespace velomat
