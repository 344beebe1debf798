#pragma once
// The arithmetic model every motion formula goes through.
//
// Operands are doubles widened exactly to x87 extended precision (64-bit significand). Each
// operation rounds its exact result to extended, to nearest with ties to even, in the order
// the caller writes them: no fusing, no reordering (the build uses -ffp-contract=off).
// Faults are detected by explicit tests, not traps:
//   Div(x, 0) with x != 0  -> ZeroDivideError  "Floating point division by zero"
//   Div(0, 0)              -> InvalidOpError   "Invalid floating point operation"
//   Store(v), |v| rounds beyond the largest double -> OverflowError "Floating point overflow"
// Underflow and inexact results pass silently (Store gives a subnormal or zero).

#include <limits>

namespace velomat {

using Ext = long double;
static_assert(std::numeric_limits<Ext>::digits == 64,
              "the motion arithmetic needs x87 extended precision (64-bit significand)");

Ext Widen(double value);
Ext Add(Ext a, Ext b);
Ext Sub(Ext a, Ext b);
Ext Mul(Ext a, Ext b);
Ext Div(Ext a, Ext b);
/// Rounds to double; throws OverflowError when the result is not finite.
double Store(Ext value);

} // namespace velomat
