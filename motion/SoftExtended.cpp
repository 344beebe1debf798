#include "motion/SoftExtended.h"

#include <cmath>

namespace velomat::soft {

namespace {

__extension__ using Wide = unsigned __int128;

/// The least exponent of a step of the extended grid: the unit's denormal numbers are the
/// multiples of 2^-16445 below 2^-16382.
constexpr std::int64_t kExtendedLeastStep = -16445;
/// Finite extended values lie below 2^16384.
constexpr std::int64_t kExtendedOverflow = 16384;
constexpr std::int64_t kDoubleLeastStep = -1074;

int LeadingZeros(Wide m) {
    const auto high = static_cast<std::uint64_t>(m >> 64);
    if (high != 0) {
        return std::countl_zero(high);
    }
    return 64 + std::countl_zero(static_cast<std::uint64_t>(m));
}

/// A value rounded to `Precision` bits: steps * 2^exponent, with steps at most 2^Precision.
struct Rounded {
    std::uint64_t steps;
    bool carried; // steps reached 2^64 (only with Precision 64)
    std::int64_t exponent;
};

/// Rounds m * 2^(top - 127) plus, when `sticky`, a little more (less than 2^(top - 127)) to
/// `Precision` significant bits, but to no step below 2^LeastStep, to nearest with ties to
/// even. m has its top bit (bit 127) set.
template <int Precision, std::int64_t LeastStep>
Rounded Round(Wide m, std::int64_t top, bool sticky) {
    std::int64_t step = top - (Precision - 1);
    if (step < LeastStep) {
        step = LeastStep;
    }
    const std::int64_t shift = step - (top - 127); // the bits of m below the step, >= 64
    std::uint64_t steps = 0;
    bool up = false;
    if (shift < 128) {
        const Wide rest = m & ((Wide{1} << shift) - 1);
        const Wide half = Wide{1} << (shift - 1);
        steps = static_cast<std::uint64_t>(m >> shift);
        up = rest > half || (rest == half && (sticky || (steps & 1) != 0));
    } else if (shift == 128) {
        const Wide half = Wide{1} << 127;
        up = m > half || (m == half && sticky);
    }
    if (up) {
        ++steps;
        if (steps == 0) {
            return {0, true, step};
        }
    }
    return {steps, false, step};
}

/// The extended value nearest to m * 2^(top - 127) (plus a sticky bit), m's top bit set.
Extended RoundToExtended(bool negative, Wide m, std::int64_t top, bool sticky) {
    // The common case: a normal result, where the step lies 63 bits below the top.
    if (top >= kExtendedLeastStep + 63 && top < kExtendedOverflow) [[likely]] {
        auto high = static_cast<std::uint64_t>(m >> 64);
        const auto low = static_cast<std::uint64_t>(m);
        if (low > kTopBit || (low == kTopBit && (sticky || (high & 1) != 0))) {
            if (++high == 0) {
                high = kTopBit;
                ++top;
                if (top >= kExtendedOverflow) {
                    return Infinity(negative);
                }
            }
        }
        return {high, static_cast<std::int32_t>(top - 63), negative};
    }
    if (top >= kExtendedOverflow) {
        return Infinity(negative);
    }
    const Rounded r = Round<64, kExtendedLeastStep>(m, top, sticky);
    if (r.carried) {
        return {kTopBit, static_cast<std::int32_t>(r.exponent + 1), negative};
    }
    return FromParts(negative, r.steps, static_cast<std::int32_t>(r.exponent));
}

/// The exponent of the top bit of a finite nonzero value.
std::int64_t Top(const Extended& x) {
    return std::int64_t{x.exponent} + 63;
}

Extended AddSpecial(const Extended& a, const Extended& b) {
    if (IsNaN(a)) {
        return a;
    }
    if (IsNaN(b)) {
        return b;
    }
    if (IsInfinite(a)) {
        return IsInfinite(b) && b.negative != a.negative ? DefaultNaN() : a;
    }
    return b;
}

Extended MulSpecial(const Extended& a, const Extended& b) {
    if (IsNaN(a)) {
        return a;
    }
    if (IsNaN(b)) {
        return b;
    }
    if (IsZero(a) || IsZero(b)) {
        return DefaultNaN();
    }
    return Infinity(a.negative != b.negative);
}

Extended DivSpecial(const Extended& a, const Extended& b) {
    if (IsNaN(a)) {
        return a;
    }
    if (IsNaN(b)) {
        return b;
    }
    const bool negative = a.negative != b.negative;
    if (IsInfinite(a)) {
        return IsInfinite(b) ? DefaultNaN() : Infinity(negative);
    }
    if (IsInfinite(b)) {
        return Zero(negative);
    }
    if (IsZero(b)) {
        return IsZero(a) ? DefaultNaN() : Infinity(negative);
    }
    return Zero(negative); // a is zero
}

/// The whole number |x| truncates to, for 1 <= |x| < 2^63, and whether a fraction was cut.
std::uint64_t WholePart(const Extended& x, bool& fraction) {
    const int cut = -x.exponent; // 1 .. 63
    fraction = (x.significand & ((std::uint64_t{1} << cut) - 1)) != 0;
    return x.significand >> cut;
}

/// x rounded to a whole number, away from zero when `outward` and toward it otherwise.
Extended ToWhole(const Extended& x, bool outward) {
    if (!IsFinite(x) || IsZero(x) || x.exponent >= 0) {
        return x;
    }
    if (x.exponent <= -64) { // |x| < 1
        return outward ? FromParts(x.negative, 1, 0) : Zero(x.negative);
    }
    bool fraction = false;
    const std::uint64_t whole = WholePart(x, fraction);
    return FromParts(x.negative, whole + (outward && fraction ? 1 : 0), 0);
}

} // namespace

Extended Add(Extended a, Extended b) {
    if (!IsFinite(a) || !IsFinite(b)) [[unlikely]] {
        return AddSpecial(a, b);
    }
    if (IsZero(b)) {
        if (IsZero(a)) {
            return Zero(a.negative && b.negative);
        }
        return a;
    }
    if (IsZero(a)) {
        return b;
    }
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        const Extended larger = b;
        b = a;
        a = larger;
    }
    // Both significands 63 bits up, so that bits 126..63 hold them; the smaller one moved down
    // by the exponents' difference, its lost bits kept as one sticky bit at the bottom. The sum
    // or difference is then exact but for that bit, which lies far below the rounding place.
    const std::int64_t distance = std::int64_t{a.exponent} - b.exponent;
    const Wide larger = Wide{a.significand} << 63;
    Wide smaller = Wide{b.significand} << 63;
    if (distance >= 127) {
        smaller = 1;
    } else if (distance > 0) {
        const bool lost = (smaller & ((Wide{1} << distance) - 1)) != 0;
        smaller = (smaller >> distance) | (lost ? 1 : 0);
    }
    const Wide sum = a.negative == b.negative ? larger + smaller : larger - smaller;
    if (sum == 0) {
        return Zero(false);
    }
    const int shift = LeadingZeros(sum);
    return RoundToExtended(a.negative, sum << shift, Top(a) + 1 - shift, false);
}

Extended Mul(Extended a, Extended b) {
    const bool negative = a.negative != b.negative;
    if (!IsFinite(a) || !IsFinite(b)) [[unlikely]] {
        return MulSpecial(a, b);
    }
    if (IsZero(a) || IsZero(b)) {
        return Zero(negative);
    }
    const Wide product = Wide{a.significand} * b.significand; // in [2^126, 2^128)
    const int shift = (product >> 127) != 0 ? 0 : 1;
    return RoundToExtended(negative, product << shift, Top(a) + Top(b) + 1 - shift, false);
}

Extended Quotient(Extended a, Extended b) {
    if (!IsFinite(a) || !IsFinite(b) || IsZero(a) || IsZero(b)) [[unlikely]] {
        return DivSpecial(a, b);
    }
    const bool negative = a.negative != b.negative;
    // The dividend is a.significand moved up 63 or 64 bits, as far as keeps the quotient
    // below 2^64: its upper half is then below the divisor, which lets the division take one
    // machine step where there is one (128 by 64 bits). The quotient lies in [2^63, 2^64); one
    // more bit from the remainder is the rounding bit, and what remains the sticky one.
    const bool larger = a.significand >= b.significand;
    const Wide dividend = Wide{a.significand} << (larger ? 63 : 64);
    const auto quotient = static_cast<std::uint64_t>(dividend / b.significand);
    const Wide remainder = (dividend - Wide{quotient} * b.significand) << 1;
    const bool half = remainder >= b.significand;
    const bool sticky = remainder != (half ? Wide{b.significand} : 0);
    const Wide m = (Wide{quotient} << 64) | (half ? Wide{kTopBit} : 0);
    // The quotient's bit 63 is worth 2^top.
    const std::int64_t top = Top(a) - Top(b) - (larger ? 0 : 1);
    return RoundToExtended(negative, m, top, sticky);
}

Extended Root(Extended x) {
    if (IsNaN(x) || IsZero(x)) {
        return x;
    }
    if (x.negative) {
        return DefaultNaN();
    }
    if (IsInfinite(x)) {
        return x;
    }
    // x = n * 2^(2k) with n the significand moved up 64 or 63 bits, so that n lies in
    // [2^126, 2^128) and its root r = floor(sqrt(n)) in [2^63, 2^64).
    const bool odd = (x.exponent & 1) != 0;
    const Wide n = Wide{x.significand} << (odd ? 63 : 64);
    const std::int64_t half = (std::int64_t{x.exponent} - (odd ? 63 : 64)) / 2;
    // An estimate from the double root, one Newton step (about 100 correct bits), then
    // corrected to the exact floor.
    const double estimate =
        std::sqrt(std::ldexp(static_cast<double>(x.significand), odd ? 63 : 64));
    Wide r = estimate >= 0x1p64 ? ~std::uint64_t{0} : static_cast<std::uint64_t>(estimate);
    r = (r + n / r) >> 1;
    constexpr Wide kLargest = ~std::uint64_t{0};
    if (r > kLargest) {
        r = kLargest;
    }
    while (r * r > n) {
        --r;
    }
    while (r < kLargest && (r + 1) * (r + 1) <= n) {
        ++r;
    }
    // sqrt(n) > r + 1/2 exactly when n - r^2 > r (n is whole, so no tie can happen).
    auto root = static_cast<std::uint64_t>(r);
    const Wide rest = n - r * r;
    if (rest > r) {
        if (++root == 0) {
            return {kTopBit, static_cast<std::int32_t>(half + 1), false};
        }
    }
    return {root, static_cast<std::int32_t>(half), false};
}

Extended Floor(Extended x) {
    return ToWhole(x, x.negative);
}

Extended Ceil(Extended x) {
    return ToWhole(x, !x.negative);
}

double ToDouble(Extended x) {
    // The common case first: a normal double, rounded 11 bits below the significand's top.
    const std::int64_t top = Top(x);
    if (IsFinite(x) && !IsZero(x) && top >= -1022 && top <= 1023) [[likely]] {
        constexpr std::uint64_t kHalf = 0x400;
        std::uint64_t steps = x.significand >> 11;
        const std::uint64_t rest = x.significand & 0x7FF;
        std::int64_t exponent = top;
        if (rest > kHalf || (rest == kHalf && (steps & 1) != 0)) {
            if (++steps == (std::uint64_t{1} << 53)) {
                steps >>= 1;
                ++exponent;
            }
        }
        const std::uint64_t sign = x.negative ? kTopBit : 0;
        if (exponent > 1023) {
            return DoubleOfBits(sign | 0x7FF0000000000000);
        }
        return DoubleOfBits(sign | (static_cast<std::uint64_t>(exponent + 1023) << 52) |
                            (steps & ((std::uint64_t{1} << 52) - 1)));
    }
    if (IsNaN(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const std::uint64_t sign = x.negative ? kTopBit : 0;
    if (IsZero(x) || IsInfinite(x)) {
        return DoubleOfBits(sign | (IsZero(x) ? 0 : 0x7FF0000000000000));
    }
    const Rounded r = Round<53, kDoubleLeastStep>(Wide{x.significand} << 64, Top(x), false);
    std::uint64_t steps = r.steps;
    std::int64_t step = r.exponent;
    if (steps == std::uint64_t{1} << 53) {
        steps >>= 1;
        ++step;
    }
    if (steps < (std::uint64_t{1} << 52)) { // a subnormal number or zero: step is 2^-1074
        return DoubleOfBits(sign | steps);
    }
    const std::int64_t biased = step + 1075;
    if (biased >= 0x7FF) {
        return DoubleOfBits(sign | 0x7FF0000000000000);
    }
    return DoubleOfBits(sign | (static_cast<std::uint64_t>(biased) << 52) |
                        (steps & ((std::uint64_t{1} << 52) - 1)));
}

} // namespace velomat::soft
