#include "motion/AxisTicks.h"

#include "motion/Arithmetic.h"
#include "motion/NumberText.h"
#include "motion/PowersOfTen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>

namespace velomat {
namespace {

/// Back to double, stopping at the largest double instead of overflowing.
double Clamped(Ext value) {
    const Ext largest = Widen(DBL_MAX);
    if (value > largest)
        return DBL_MAX;
    if (value < Negate(largest))
        return -DBL_MAX;
    return ToDouble(value);
}

/// A share of a step by which a tick may lie beyond an end and still count: the quotients
/// below carry rounding errors, and 0.1 / 0.05 must count as 2, not a hair above.
constexpr Ext kSlack = ExtFromParts(0x89705F4136B4A597, -93); // 10^-9

/// 10^k as the number text scales by it.
Ext PowerOfTen(int k) {
    return ScaleByPowerOfTen(WidenWhole(1), k);
}

/// The k with 10^k <= raw < 10^(k+1), for raw > 0 within about the double range; the double
/// logarithm gives a first guess, exact comparisons the answer.
int DecimalExponent(Ext raw) {
    const double near = ToDouble(raw); // 0 or infinite just beyond the double range
    int k = near == 0          ? -324
            : std::isinf(near) ? 308
                               : static_cast<int>(std::floor(std::log10(near)));
    while (PowerOfTen(k) > raw)
        --k;
    while (!(PowerOfTen(k + 1) > raw))
        ++k;
    return k;
}

/// 1, 2, 5 or 10 times a power of ten, the one nearest to `raw` (> 0) on a log scale, roughly.
Ext RoundStep(Ext raw) {
    const Ext power = PowerOfTen(DecimalExponent(raw));
    const Ext fraction = Div(raw, power);
    const std::uint64_t factor = fraction < ExtFromParts(3, -1) ? 1
                                 : fraction < WidenWhole(3)     ? 2
                                 : fraction < WidenWhole(7)     ? 5
                                                                : 10;
    return Mul(WidenWhole(factor), power);
}

/// The round step for [lo, hi], or 0 when lo is not below hi.
Ext StepFor(double lo, double hi, int wanted) {
    const Ext span = Sub(Widen(hi), Widen(lo));
    return span > Ext{} ? RoundStep(Div(span, Widen(wanted))) : Ext{};
}

/// More ticks than any step from StepFor can give; a guard against rounding surprises.
constexpr std::size_t kMaxTicks = 1000;

} // namespace

AxisTicks NiceTicks(double lo, double hi, int wanted) {
    AxisTicks ticks;
    const Ext step = StepFor(lo, hi, wanted);
    ticks.step = Clamped(step);
    if (!(ticks.step >= DBL_TRUE_MIN))
        return ticks;
    const Ext first = Ceil(Sub(Div(Widen(lo), step), kSlack));
    const Ext last = Floor(Add(Div(Widen(hi), step), kSlack));
    for (Ext n = first; n <= last && ticks.values.size() < kMaxTicks; n = Add(n, WidenWhole(1))) {
        const double value = Clamped(Mul(n, step));
        // Steps near the resolution of the values can round two ticks together.
        if (ticks.values.empty() || value > ticks.values.back())
            ticks.values.push_back(value == 0 ? 0.0 : value);
    }
    return ticks;
}

ValueRange AxisRangeFor(ValueRange data, double margin, int wanted) {
    if (data.Empty())
        return {0, 1};
    Ext lo = Widen(data.lo);
    Ext hi = Widen(data.hi);
    if (lo == hi) {
        const Ext room = lo == Ext{} ? WidenWhole(1) : Abs(Mul(lo, Widen(0.1)));
        lo = Sub(lo, room);
        hi = Add(hi, room);
    } else {
        const Ext room = Mul(Sub(hi, lo), Widen(margin));
        lo = Sub(lo, room);
        hi = Add(hi, room);
    }
    ValueRange range{Clamped(lo), Clamped(hi)};
    const Ext step = StepFor(range.lo, range.hi, wanted);
    if (step > Ext{}) {
        // An end a hair beyond a tick stays where it is rather than losing a whole step.
        range.lo =
            std::min(range.lo, Clamped(Mul(Floor(Add(Div(Widen(range.lo), step), kSlack)), step)));
        range.hi =
            std::max(range.hi, Clamped(Mul(Ceil(Sub(Div(Widen(range.hi), step), kSlack)), step)));
    }
    if (!(range.lo < range.hi)) // values so small that no room is left between them
        range = {range.lo - 1, range.hi + 1};
    return range;
}

ValueRange ValueAxisRange(ValueRange data, double margin) {
    if (data.Empty())
        return {0, 1};
    const Ext lo = Widen(data.lo);
    const Ext hi = Widen(data.hi);
    if (data.lo == data.hi) {
        const Ext tenth = Mul(lo, Widen(data.lo > 0 ? 0.1 : -0.1));
        const Ext room = data.lo == 0 ? Widen(1) : tenth;
        ValueRange range{Clamped(Sub(lo, room)), Clamped(Add(hi, room))};
        if (!(range.lo < range.hi)) // a tenth of the smallest doubles rounds away
            range = {std::nextafter(data.lo, -DBL_MAX), std::nextafter(data.hi, DBL_MAX)};
        return range;
    }
    const Ext spread = Sub(hi, lo);
    const Ext near = Mul(spread, Widen(kNearZero));
    const Ext room = Mul(spread, Widen(margin));
    ValueRange range{Clamped(Sub(lo, room)), Clamped(Add(hi, room))};
    if (data.lo > 0 && !(lo > near))
        range.lo = 0;
    if (data.hi < 0 && !(Sub(Widen(0), hi) > near))
        range.hi = 0;
    if (!(range.lo < range.hi)) // values so close that no room is left between them
        range = {data.lo, data.hi};
    return range;
}

std::string TickText(double value) {
    const std::string plain = FormatNumber(value);
    const std::size_t sign = plain.starts_with('-') ? 1 : 0;
    const std::size_t point = plain.find(DecimalSeparator(), sign);
    const std::size_t whole = (point == std::string::npos ? plain.size() : point) - sign;
    constexpr std::size_t kMillionDigits = 7;
    if (plain.find('E') != std::string::npos || whole < kMillionDigits)
        return plain;
    std::string digits = plain.substr(sign, whole);
    if (point != std::string::npos)
        digits += plain.substr(point + 1);
    digits.erase(digits.find_last_not_of('0') + 1);
    std::string text = plain.substr(0, sign) + digits.substr(0, 1);
    if (digits.size() > 1)
        text += DecimalSeparator() + digits.substr(1);
    text += 'E' + std::to_string(whole - 1);
    return text.size() < plain.size() ? text : plain;
}

} // namespace velomat
