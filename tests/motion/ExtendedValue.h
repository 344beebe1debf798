#pragma once
// Extended values in tests, whatever form the build gives the extended type: written as long
// double literals (exact where long double holds every extended value, as the x87 format and
// IEEE quadruple precision do), taken apart into significand and exponent, and printed.

#include "motion/Arithmetic.h"
#include "motion/SoftExtended.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <stdexcept>

namespace velomat::testing {

/// The software type's value of x, which must have at most 64 significant bits.
inline soft::Extended SoftOf(long double x) {
    if (std::isnan(x)) {
        return soft::DefaultNaN();
    }
    if (std::isinf(x)) {
        return soft::Infinity(std::signbit(x));
    }
    if (x == 0) {
        return soft::Zero(std::signbit(x));
    }
    int binary = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(x), &binary), 64);
    const auto significand = static_cast<std::uint64_t>(scaled);
    if (static_cast<long double>(significand) != scaled) {
        throw std::invalid_argument("more than 64 significant bits");
    }
    return soft::FromParts(std::signbit(x), significand, binary - 64);
}

/// The extended value of x, which must have at most 64 significant bits.
inline Ext ExtOf(long double x) {
#if VELOMAT_SOFT_EXTENDED
    return SoftOf(x);
#else
    return x;
#endif
}

/// |value| = significand * 2^exponent with a 64-bit significand whose top bit is set (value
/// finite and nonzero).
inline void Decompose(Ext value, std::uint64_t& significand, int& exponent) {
#if VELOMAT_SOFT_EXTENDED
    significand = value.significand;
    exponent = value.exponent;
#else
    int binary = 0;
    const long double fraction = std::frexp(std::fabs(value), &binary); // in [0.5, 1)
    significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    exponent = binary - 64;
#endif
}

} // namespace velomat::testing

namespace velomat::soft {
/// How GoogleTest shows a value: sign, significand and power of two, all exact.
inline void PrintTo(const Extended& x, std::ostream* out) {
    char text[64];
    if (IsNaN(x)) {
        std::snprintf(text, sizeof text, "NaN");
    } else if (IsInfinite(x)) {
        std::snprintf(text, sizeof text, "%sinf", x.negative ? "-" : "");
    } else if (IsZero(x)) {
        std::snprintf(text, sizeof text, "%s0", x.negative ? "-" : "");
    } else {
        std::snprintf(text, sizeof text, "%s0x%016llxp%d", x.negative ? "-" : "",
                      static_cast<unsigned long long>(x.significand), static_cast<int>(x.exponent));
    }
    *out << text;
}
} // namespace velomat::soft
