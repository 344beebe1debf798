#pragma once
// The software extended type against the x87 unit, operation by operation, on seeded random
// operands rich in the hard cases: exact ties, cancellation, zeros of both signs, results near
// the double overflow bound and in the double subnormal range, denormal and huge extended
// values, perfect squares. Used by the test (a short sample) and by the accuracy program under
// bench/ (a long one). Only where long double is the x87 format.

#include "motion/SoftExtended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace velomat::testing {

inline constexpr bool kHaveX87 = std::numeric_limits<long double>::digits == 64 &&
                                 std::numeric_limits<long double>::max_exponent == 16384;

/// An x87 value as its ten bytes: the significand (leading bit explicit) and sign + exponent.
struct X87Bits {
    std::uint64_t significand;
    std::uint16_t signExponent;
};

inline X87Bits BitsOf(long double x) {
    X87Bits bits{};
    std::memcpy(&bits.significand, &x, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return bits;
}

inline long double FromBits(X87Bits bits) {
    long double x = 0;
    std::memcpy(&x, &bits.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &bits.signExponent, 2);
    return x;
}

/// The software type's value of an x87 value (any class: zero, denormal, normal, special).
inline soft::Extended SoftFromX87(long double x) {
    const X87Bits bits = BitsOf(x);
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const int biased = bits.signExponent & 0x7FFF;
    if (biased == 0x7FFF) {
        const std::uint64_t fraction = bits.significand & ~soft::kTopBit;
        return fraction == 0 ? soft::Infinity(negative) : soft::DefaultNaN();
    }
    // A denormal number has the exponent of the smallest normal one.
    const int exponent = (biased == 0 ? 1 : biased) - 16383 - 63;
    return soft::FromParts(negative, bits.significand, exponent);
}

/// Whether the two are the same value: the same bits, zeros with their sign; any NaN matches
/// any NaN.
inline bool SameExtended(const soft::Extended& a, long double b) {
    if (std::isnan(b) || soft::IsNaN(a)) {
        return std::isnan(b) && soft::IsNaN(a);
    }
    const soft::Extended c = SoftFromX87(b);
    return a.negative == c.negative && a.exponent == c.exponent && a.significand == c.significand;
}

/// Random x87 operands, from the hard classes as often as from the plain random ones.
class ExtendedOperands {
public:
    explicit ExtendedOperands(std::uint64_t seed) : random_(seed) {}

    /// A value of any class.
    long double One() {
        switch (Pick(10)) {
        case 0:
            return Pick(2) != 0 ? -0.0L : 0.0L;
        case 1: { // a double, as the motion formulas take them
            double d = 0;
            const std::uint64_t bits = random_();
            std::memcpy(&d, &bits, 8);
            return std::isfinite(d) ? d : 1.5;
        }
        default:
            return Make(Significand(), Exponent());
        }
    }

    /// A second operand for a: related to it (near it, a few or many places below it, its
    /// negative) or independent.
    long double Partner(long double a) {
        if (a == 0 || !std::isfinite(a)) {
            return One();
        }
        const X87Bits bits = BitsOf(a);
        const int biased = bits.signExponent & 0x7FFF;
        switch (Pick(6)) {
        case 0: { // cancellation: -a with its last bits changed
            X87Bits near = bits;
            near.significand ^= random_() & 0xFF;
            near.significand |= soft::kTopBit;
            near.signExponent ^= 0x8000;
            return FromBits(near);
        }
        case 1: { // up to 130 places below a, sparse, so that sums fall on ties
            const int below = static_cast<int>(Pick(131));
            const int exponent = biased - 16383 - below;
            return Make(Sparse(), exponent, Pick(2) != 0);
        }
        case 2:
            return -a;
        default:
            return One();
        }
    }

    /// A square of a 32-bit number times an even power of two, or its neighbour.
    long double Square() {
        const std::uint64_t root = (random_() >> 32) | (std::uint64_t{1} << 31);
        const std::uint64_t square = root * root;
        const int shift = std::countl_zero(square);
        const long double exact =
            Make(square << shift, 2 * static_cast<int>(Pick(200)) - 200 - shift + 63);
        if (Pick(2) == 0) {
            return exact;
        }
        X87Bits bits = BitsOf(exact);
        bits.significand += Pick(2) == 0 ? 1 : ~std::uint64_t{0};
        bits.significand |= soft::kTopBit;
        return FromBits(bits);
    }

private:
    std::uint64_t Pick(std::uint64_t n) { return random_() % n; }

    /// A 64-bit significand with its top bit set.
    std::uint64_t Significand() {
        switch (Pick(5)) {
        case 0:
            return Sparse();
        case 1: // 32 bits, so that products are exact or fall on ties
            return (random_() | soft::kTopBit) & 0xFFFFFFFF00000000;
        case 2: { // next to a rounding place of the store to double (11 bits below)
            const std::uint64_t low[] = {0x3FF, 0x400, 0x401, 0x7FF, 0x000, 0xC00};
            return ((random_() | soft::kTopBit) & ~std::uint64_t{0x7FF}) | low[Pick(6)];
        }
        default:
            return random_() | soft::kTopBit;
        }
    }

    std::uint64_t Sparse() {
        std::uint64_t s = soft::kTopBit;
        for (int i = static_cast<int>(Pick(3)); i > 0; --i) {
            s |= std::uint64_t{1} << Pick(64);
        }
        return s;
    }

    /// The exponent of the top bit.
    int Exponent() {
        switch (Pick(8)) {
        case 0: // next to the double overflow bound
            return 1020 + static_cast<int>(Pick(8));
        case 1: // the double subnormal range and below it
            return -1130 + static_cast<int>(Pick(115));
        case 2: // the whole extended range, denormals included
            return -16450 + static_cast<int>(Pick(32834));
        case 3: // next to the ends of the extended range
            return Pick(2) != 0 ? 16370 + static_cast<int>(Pick(14))
                                : -16445 + static_cast<int>(Pick(80));
        default:
            return -70 + static_cast<int>(Pick(141));
        }
    }

    /// sign * significand * 2^(exponent - 63), rounded to nothing: below the extended range the
    /// significand is shifted into a denormal number (or zero), above it infinity.
    long double Make(std::uint64_t significand, int exponent) {
        return Make(significand, exponent, Pick(2) != 0);
    }

    static long double Make(std::uint64_t significand, int exponent, bool negative) {
        X87Bits bits{};
        int biased = exponent + 16383;
        if (biased >= 0x7FFF) {
            biased = 0x7FFE;
        }
        if (biased <= 0) {
            const int shift = 1 - biased;
            significand = shift >= 64 ? 0 : significand >> shift;
            biased = 0;
        }
        bits.significand = significand;
        bits.signExponent = static_cast<std::uint16_t>(biased | (negative ? 0x8000 : 0));
        return FromBits(bits);
    }

    std::mt19937_64 random_;
};

enum class Operation { Add, Sub, Mul, Div, Sqrt, Store };

inline const char* NameOf(Operation op) {
    switch (op) {
    case Operation::Add:
        return "Add";
    case Operation::Sub:
        return "Sub";
    case Operation::Mul:
        return "Mul";
    case Operation::Div:
        return "Div";
    case Operation::Sqrt:
        return "Sqrt";
    case Operation::Store:
        return "Store";
    }
    return "";
}

/// The x87 unit's result of one operation; of Store the double, widened back exactly.
inline long double X87Result(Operation op, long double a, long double b) {
    // The hardware computes through volatile operands: no constant folding, no reordering.
    volatile long double va = a;
    volatile long double vb = b;
    switch (op) {
    case Operation::Add:
        return va + vb;
    case Operation::Sub:
        return va - vb;
    case Operation::Mul:
        return va * vb;
    case Operation::Div:
        return va / vb;
    case Operation::Sqrt:
        return std::sqrt(static_cast<long double>(va));
    case Operation::Store: {
        volatile double stored = static_cast<double>(va);
        return stored;
    }
    }
    return 0;
}

/// The software type's result of one operation; of Store the double, widened back exactly.
inline soft::Extended SoftResult(Operation op, const soft::Extended& a, const soft::Extended& b) {
    switch (op) {
    case Operation::Add:
        return soft::Add(a, b);
    case Operation::Sub:
        return soft::Sub(a, b);
    case Operation::Mul:
        return soft::Mul(a, b);
    case Operation::Div:
        return soft::Quotient(a, b);
    case Operation::Sqrt:
        return soft::Root(a);
    case Operation::Store:
        return soft::Widen(soft::ToDouble(a));
    }
    return {};
}

/// The x87 unit's result and the software type's for one operation; "" when they agree, else a
/// description of the operands.
inline std::string Compare(Operation op, long double a, long double b) {
    if (SameExtended(SoftResult(op, SoftFromX87(a), SoftFromX87(b)), X87Result(op, a, b))) {
        return {};
    }
    char text[160];
    const X87Bits ba = BitsOf(a);
    const X87Bits bb = BitsOf(b);
    std::snprintf(text, sizeof text, "%s(%04x:%016llx, %04x:%016llx)", NameOf(op), ba.signExponent,
                  static_cast<unsigned long long>(ba.significand), bb.signExponent,
                  static_cast<unsigned long long>(bb.significand));
    return text;
}

/// Compares `count` random operand pairs for `op`; counts the disagreements and keeps the
/// first in `first`.
inline std::uint64_t CountDisagreements(Operation op, std::uint64_t seed, std::uint64_t count,
                                        std::string& first) {
    ExtendedOperands operands(seed);
    std::uint64_t disagreements = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        long double a = 0;
        long double b = 0;
        if (op == Operation::Sqrt && i % 2 == 0) {
            a = operands.Square();
        } else {
            a = operands.One();
            b = operands.Partner(a);
        }
        if (op == Operation::Sqrt) {
            a = std::fabs(a);
        }
        const std::string result = Compare(op, a, b);
        if (!result.empty()) {
            if (disagreements == 0) {
                first = result;
            }
            ++disagreements;
        }
    }
    return disagreements;
}

} // namespace velomat::testing
