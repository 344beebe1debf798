#pragma once
// x87 extended precision computed with integers: a sign, a 64-bit significand and a wide
// exponent, for machines whose long double is not the x87 format.
//
// Every operation gives exactly what the x87 unit gives with a 64-bit significand and rounding
// to nearest: the exact result, rounded once to nearest with ties to even, to the extended
// range. Values from 2^16384 on overflow to infinity; values below 2^-16382 are kept on the
// grid of multiples of 2^-16445, as the unit's denormal numbers are, and round to zero below
// half of its first step. An invalid operation (0 * inf, inf - inf, 0 / 0, inf / inf, the
// square root of a negative number) gives a NaN. Nothing traps and no flag is set.
//
// ToDouble rounds once more, to the nearest double with ties to even, to a subnormal number or
// zero below the double range and to infinity from the midpoint above the largest double on,
// as the x87 store to a double does.
//
// The motion arithmetic (motion/Arithmetic.h) uses this type where the hardware lacks the x87
// format; on x86 the tests compare it with the unit itself.

#include <bit>
#include <cstdint>
#include <limits>

namespace velomat::soft {

/// A finite nonzero value is (-1)^negative * significand * 2^exponent with the top bit of the
/// significand set (denormal values too are kept in this form). Zero has significand 0 and the
/// lowest exponent; infinity significand 0 and the highest; a NaN a nonzero significand and the
/// highest exponent. So for every value but a NaN, the magnitudes compare as the pairs
/// (exponent, significand) do.
struct Extended {
    std::uint64_t significand = 0;
    std::int32_t exponent = std::numeric_limits<std::int32_t>::min();
    bool negative = false;
};

inline constexpr std::int32_t kZeroExponent = std::numeric_limits<std::int32_t>::min();
inline constexpr std::int32_t kSpecialExponent = std::numeric_limits<std::int32_t>::max();
inline constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

// The bits of a double and back. The builtin rather than std::bit_cast, which not every
// standard library of the compilers in use has yet.
constexpr std::uint64_t BitsOfDouble(double value) {
    return __builtin_bit_cast(std::uint64_t, value);
}
constexpr double DoubleOfBits(std::uint64_t bits) {
    return __builtin_bit_cast(double, bits);
}

constexpr Extended Zero(bool negative) {
    return {0, kZeroExponent, negative};
}
constexpr Extended Infinity(bool negative) {
    return {0, kSpecialExponent, negative};
}
/// The NaN the x87 unit gives for an invalid operation (the "real indefinite").
constexpr Extended DefaultNaN() {
    return {kTopBit | (kTopBit >> 1), kSpecialExponent, true};
}

constexpr bool IsZero(const Extended& x) {
    return x.exponent == kZeroExponent;
}
constexpr bool IsNaN(const Extended& x) {
    return x.exponent == kSpecialExponent && x.significand != 0;
}
constexpr bool IsInfinite(const Extended& x) {
    return x.exponent == kSpecialExponent && x.significand == 0;
}
constexpr bool IsFinite(const Extended& x) {
    return x.exponent != kSpecialExponent;
}

/// significand * 2^exponent, exactly (the value must lie within the extended range).
constexpr Extended FromParts(bool negative, std::uint64_t significand, std::int32_t exponent) {
    if (significand == 0) {
        return Zero(negative);
    }
    const int shift = std::countl_zero(significand);
    return {significand << shift, exponent - shift, negative};
}

/// Exact: every double is an extended value.
constexpr Extended Widen(double value) {
    const std::uint64_t bits = BitsOfDouble(value);
    const bool negative = (bits >> 63) != 0;
    const auto biased = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        return fraction == 0 ? Infinity(negative)
                             : Extended{kTopBit | (fraction << 11), kSpecialExponent, negative};
    }
    if (biased == 0) {
        return FromParts(negative, fraction, -1074);
    }
    return {(fraction | (std::uint64_t{1} << 52)) << 11, biased - 1086, negative};
}

constexpr Extended Negate(Extended x) {
    x.negative = !x.negative;
    return x;
}
constexpr Extended Abs(Extended x) {
    x.negative = false;
    return x;
}

Extended Add(Extended a, Extended b);
inline Extended Sub(Extended a, Extended b) {
    return Add(a, Negate(b));
}
Extended Mul(Extended a, Extended b);
/// a / b, and the square root of x (the names differ from the checked Div and Sqrt of the
/// motion arithmetic, which test for the faults first).
Extended Quotient(Extended a, Extended b);
Extended Root(Extended x);
/// The nearest whole numbers below and above, as frndint gives them when rounding down or up.
Extended Floor(Extended x);
Extended Ceil(Extended x);
/// Rounds to the nearest double (see above). A NaN gives a NaN.
double ToDouble(Extended x);

/// Comparisons as IEEE defines them: a NaN is unordered, +0 equals -0.
constexpr bool operator==(const Extended& a, const Extended& b) {
    if (IsNaN(a) || IsNaN(b)) {
        return false;
    }
    if (IsZero(a) && IsZero(b)) {
        return true;
    }
    return a.negative == b.negative && a.exponent == b.exponent && a.significand == b.significand;
}
constexpr bool operator<(const Extended& a, const Extended& b) {
    if (IsNaN(a) || IsNaN(b) || (IsZero(a) && IsZero(b))) {
        return false;
    }
    if (a.negative != b.negative) {
        return a.negative;
    }
    const bool smaller =
        a.exponent != b.exponent ? a.exponent < b.exponent : a.significand < b.significand;
    const bool same = a.exponent == b.exponent && a.significand == b.significand;
    return !same && (smaller != a.negative);
}
constexpr bool operator>(const Extended& a, const Extended& b) {
    return b < a;
}
constexpr bool operator<=(const Extended& a, const Extended& b) {
    return a < b || a == b;
}
constexpr bool operator>=(const Extended& a, const Extended& b) {
    return b < a || a == b;
}

} // namespace velomat::soft
