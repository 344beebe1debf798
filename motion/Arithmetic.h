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
//
// The extended format itself comes from the x87 unit where long double is that format, and
// from the software type soft::Extended (motion/SoftExtended.h) elsewhere, or when the build
// asks for it (VELOMAT_SOFT_EXTENDED): both give the same bits for every operation. Besides
// the operations, the few functions the number text and the graph helpers need are here, so
// that no other code depends on what Ext is: exact conversions, comparisons (operators),
// Negate, Abs, Floor, Ceil, IsFinite, IsNaN and access to the 64-bit significand.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#if VELOMAT_SOFT_EXTENDED
#include "motion/SoftExtended.h"
#endif

namespace velomat {

#if VELOMAT_SOFT_EXTENDED
using Ext = soft::Extended;
#else
using Ext = long double;
static_assert(std::numeric_limits<Ext>::digits == 64,
              "the motion arithmetic needs x87 extended precision (64-bit significand); "
              "configure with -DVELOMAT_SOFT_EXTENDED=ON");
static_assert(std::numeric_limits<Ext>::max_exponent == 16384,
              "the motion arithmetic needs the 15-bit exponent of x87 extended precision");
#endif

namespace detail {
[[noreturn]] void ThrowDivisionFault(Ext dividend);
[[noreturn]] void ThrowStoreFault(Ext value);
[[noreturn]] void ThrowSqrtFault();
} // namespace detail

#if VELOMAT_SOFT_EXTENDED

/// significand * 2^exponent, exactly; the value must lie within the extended range.
constexpr Ext ExtFromParts(std::uint64_t significand, std::int32_t exponent) {
    return soft::FromParts(false, significand, exponent);
}
/// Exact: every whole number below 2^64 is an extended value.
constexpr Ext WidenWhole(std::uint64_t value) {
    return soft::FromParts(false, value, 0);
}
/// The 64-bit significand of a normal value, its leading bit included.
constexpr std::uint64_t SignificandOf(Ext x) {
    return x.significand;
}
// Widen, Add, Sub, Mul, Negate, Abs, Floor, Ceil, IsFinite, IsNaN, and ToDouble, the
// nearest double without the fault checks of Store (beyond the double range: infinity).
using soft::Abs;
using soft::Add;
using soft::Ceil;
using soft::Floor;
using soft::IsFinite;
using soft::IsNaN;
using soft::Mul;
using soft::Negate;
using soft::Sub;
using soft::ToDouble;
using soft::Widen;
namespace detail {
inline Ext Quotient(Ext a, Ext b) {
    return soft::Quotient(a, b);
}
inline Ext Root(Ext x) {
    return soft::Root(x);
}
} // namespace detail

#else

constexpr Ext ExtFromParts(std::uint64_t significand, std::int32_t exponent) {
    // Powers of two scale exactly, 2^32 at a time so that no factor leaves the range.
    Ext value = static_cast<Ext>(significand);
    for (; exponent >= 32; exponent -= 32) {
        value *= 0x1p32L;
    }
    for (; exponent <= -32; exponent += 32) {
        value /= 0x1p32L;
    }
    const auto power = static_cast<Ext>(std::uint64_t{1} << (exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? value / power : value * power;
}
constexpr Ext Widen(double value) {
    return value;
}
constexpr Ext WidenWhole(std::uint64_t value) {
    return static_cast<Ext>(value);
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
constexpr Ext Negate(Ext x) {
    return -x;
}
inline Ext Abs(Ext x) {
    return std::fabs(x);
}
inline Ext Floor(Ext x) {
    return std::floor(x);
}
inline Ext Ceil(Ext x) {
    return std::ceil(x);
}
inline bool IsFinite(Ext x) {
    return std::isfinite(x);
}
inline bool IsNaN(Ext x) {
    return std::isnan(x);
}
inline std::uint64_t SignificandOf(Ext x) {
    // x87 keeps the significand, its leading bit explicit, in the first eight bytes.
    std::uint64_t significand;
    std::memcpy(&significand, &x, sizeof significand);
    return significand;
}
inline double ToDouble(Ext x) {
    return static_cast<double>(x);
}
namespace detail {
inline Ext Quotient(Ext a, Ext b) {
    return a / b;
}
inline Ext Root(Ext x) {
    return std::sqrt(x);
}
} // namespace detail

#endif

namespace detail {
/// The midpoint between the largest double, (2^53 - 1) * 2^971, and 2^1024. Rounding to
/// nearest with ties to even takes this value and everything above it to infinity.
inline constexpr Ext kStoreOverflowBound = ExtFromParts(0xFFFFFFFFFFFFFC00, 960);
} // namespace detail

/// a / b; throws ZeroDivideError when b is zero and a is not, InvalidOpError when both are.
inline Ext Div(Ext a, Ext b) {
    if (b == Ext{}) [[unlikely]] {
        detail::ThrowDivisionFault(a);
    }
    return detail::Quotient(a, b);
}

/// The square root of x, rounded once to extended (x87 computes it exactly rounded under the
/// 64-bit precision setting); Sqrt(-0) is -0. Throws InvalidOpError when x is negative.
/// Example: Sqrt(2) is 0x1.6a09e667f3bcc908p0 (the double square root of 2 is 0x1.6a09e667f3bcdp0).
inline Ext Sqrt(Ext x) {
    if (x < Ext{}) [[unlikely]] {
        detail::ThrowSqrtFault();
    }
    return detail::Root(x);
}

/// Rounds to double (to nearest, ties to even; below the double range to a subnormal number or
/// zero without a report). Throws OverflowError when the result would exceed the largest double
/// in magnitude, and InvalidOpError for a NaN, which only an invalid operation can produce.
inline double Store(Ext value) {
    // One comparison pair catches both faults: it is false for NaN. Checking before the
    // conversion also keeps the conversion itself inside the double range.
    if (!(value < detail::kStoreOverflowBound && value > Negate(detail::kStoreOverflowBound)))
        [[unlikely]] {
        detail::ThrowStoreFault(value);
    }
    return ToDouble(value);
}

} // namespace velomat
