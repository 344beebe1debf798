#pragma once
// The arithmetic model every motion formula goes through.
//
// Operands are doubles widened exactly to x87 extended precision (64-bit significand, 15-bit
// exponent). Each operation rounds its exact result to extended, to nearest with ties to even,
// in the order the caller writes them: one call is one rounding, so a formula is written as a
// chain of calls, e.g. St := ((V0*T) + S0) + (((A*T)*T)*0.5) is
//     Store(Add(Add(Mul(V0, T), S0), Mul(Mul(Mul(A, T), T), Widen(0.5))))
// with every operand widened. Nothing is fused or reordered: the build uses -ffp-contract=off
// and never -ffast-math, x87 has no fused multiply-add, and long double is the widest format,
// so the compiler has no wider precision to keep intermediates in. The x87 unit must round to
// a 64-bit significand; SetFloatEnvironment() (motion/FloatEnvironment.h) makes sure of it.
//
// Faults are detected by explicit tests, not traps, and leave the target of a store as it was
// (the exception is thrown before anything is assigned):
//   Div(x, 0) with x != 0  -> ZeroDivideError  "Floating point division by zero"
//   Div(0, 0)              -> InvalidOpError   "Invalid floating point operation"
//   Sqrt(x) with x < 0     -> InvalidOpError   "Invalid floating point operation"
//   Store(v), v rounds beyond the largest double -> OverflowError "Floating point overflow"
// Underflow and inexact results pass silently: Store gives a subnormal number or zero.
// With finite doubles as operands no other fault can arise: an extended intermediate of these
// formulas stays far inside the extended range (at most about 2^3072).

#include <cmath>
#include <limits>

namespace velomat {

using Ext = long double;
static_assert(std::numeric_limits<Ext>::digits == 64,
              "the motion arithmetic needs x87 extended precision (64-bit significand)");
static_assert(std::numeric_limits<Ext>::max_exponent == 16384,
              "the motion arithmetic needs the 15-bit exponent of x87 extended precision");

namespace detail {
[[noreturn]] void ThrowDivisionFault(Ext dividend);
[[noreturn]] void ThrowStoreFault(Ext value);
[[noreturn]] void ThrowSqrtFault();

/// The midpoint between the largest double, (2^53 - 1) * 2^971, and 2^1024. Rounding to
/// nearest with ties to even takes this value and everything above it to infinity.
inline constexpr Ext kStoreOverflowBound = 0x1.fffffffffffff8p1023L;
} // namespace detail

/// Exact: every double is an extended value.
constexpr Ext Widen(double value) {
    return value;
}
inline Ext Add(Ext a, Ext b) {
    return a + b;
}
inline Ext Sub(Ext a, Ext b) {
    return a - b;
}
inline Ext Mul(Ext a, Ext b) {
    return a * b;
}

/// a / b; throws ZeroDivideError when b is zero and a is not, InvalidOpError when both are.
inline Ext Div(Ext a, Ext b) {
    if (b == 0) [[unlikely]] {
        detail::ThrowDivisionFault(a);
    }
    return a / b;
}

/// The square root of x, rounded once to extended (x87 computes it exactly rounded under the
/// 64-bit precision setting); Sqrt(-0) is -0. Throws InvalidOpError when x is negative.
/// Example: Sqrt(2) is 0x1.6a09e667f3bcc908p0 (the double square root of 2 is 0x1.6a09e667f3bcdp0).
inline Ext Sqrt(Ext x) {
    if (x < 0) [[unlikely]] {
        detail::ThrowSqrtFault();
    }
    return std::sqrt(x);
}

/// Rounds to double (to nearest, ties to even; below the double range to a subnormal or zero
/// without a report). Throws OverflowError when the result would exceed the largest double in
/// magnitude, and InvalidOpError for a NaN, which only an invalid operation can produce.
inline double Store(Ext value) {
    // One comparison pair catches both faults: it is false for NaN. Checking before the
    // conversion also keeps the conversion itself inside the double range.
    if (!(value < detail::kStoreOverflowBound && value > -detail::kStoreOverflowBound))
        [[unlikely]] {
        detail::ThrowStoreFault(value);
    }
    return static_cast<double>(value);
}

} // namespace velomat
