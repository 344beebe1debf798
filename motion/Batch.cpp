#include "motion/Batch.h"

#include "motion/Arithmetic.h"
#include "motion/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace velomat {

namespace {
constexpr Ext kHalf = Widen(0.5);
constexpr Ext kCountLimit = WidenWhole(std::uint64_t{1} << 31);

// The three steps of a row, shared by ComputeRow and ComputeBatchRow so that the rows of both
// are the same. Each result is rounded to double where the row stores it.

/// t := (i * DeltaT) + T1. Every int32 is a double, so the row number widens exactly.
double RowTime(const MotionRecord& r, std::int32_t i) {
    return Store(Add(Mul(Widen(i), Widen(r.DeltaT)), Widen(r.T1)));
}

/// Vt := (A*t) + V0
double RowVelocity(const MotionRecord& r, double t) {
    return Store(Add(Mul(Widen(r.A), Widen(t)), Widen(r.V0)));
}

/// St := ((V0*t) + S0) + (((A*t)*t)*0.5)
double RowPosition(const MotionRecord& r, double t) {
    const Ext a = Widen(r.A), v0 = Widen(r.V0), et = Widen(t);
    return Store(Add(Add(Mul(v0, et), Widen(r.S0)), Mul(Mul(Mul(a, et), et), kHalf)));
}

template <std::size_t N> char* Put(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + (N - 1);
}
} // namespace

std::int32_t ComputeStepCount(const MotionRecord& r) {
    const Ext quotient = Div(Sub(Widen(r.T2), Widen(r.T1)), Widen(r.DeltaT));
    // Range tests first: converting a value outside int32 would be undefined. The record
    // holds finite values only, but a NaN must not reach the conversion either.
    if (IsNaN(quotient)) {
        throw InvalidOpError();
    }
    if (quotient >= kCountLimit) {
        throw TooManyRowsError();
    }
    if (quotient <= Negate(kCountLimit)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // Truncated toward zero while still extended: a whole number below 2^31 is then exact as a
    // double (rounding the quotient to double first could reach the next whole number).
    return static_cast<std::int32_t>(ToDouble(quotient < Ext{} ? Ceil(quotient) : Floor(quotient)));
}

void RecreateSeries(BatchState& b, std::int32_t n) {
    b.VtSeries.Release();
    b.TSeries.Release();
    b.StSeries.Release();
    const std::size_t size = static_cast<std::size_t>(std::max<std::int32_t>(n, 0)) + 1;
    b.VtSeries = Series::Create(size);
    b.StSeries = Series::Create(size);
    b.TSeries = Series::Create(size);
}

bool ComputeRow(const MotionRecord& r, BatchState& b, std::int32_t i) {
    if (i < 0) {
        return false;
    }
    const auto row = static_cast<std::size_t>(i);
    if (!b.VtSeries.Holds(row) || !b.TSeries.Holds(row) || !b.StSeries.Holds(row)) {
        return false;
    }
    const double t = RowTime(r, i);
    b.VtSeries[row] = RowVelocity(r, t);
    b.TSeries[row] = t;
    b.StSeries[row] = RowPosition(r, t);
    return true;
}

BatchRow ComputeBatchRow(const MotionRecord& r, std::int32_t i) {
    const double t = RowTime(r, i);
    const double vt = RowVelocity(r, t);
    return {i, t, vt, RowPosition(r, t)};
}

void AppendBatchLine(std::string& out, std::int32_t i, double t, double vt, double st) {
    // The whole line is built on the stack and appended once.
    constexpr std::size_t kLongestLine =
        3 + kMaxWholeTextLength + 3 + 4 + 4 + 3 * static_cast<std::size_t>(kMaxNumberTextLength);
    char line[kLongestLine];
    char* p = line;
    p = Put(p, "ID:");
    p = FormatWholeTo(p, i);
    p = Put(p, ",T=");
    p = FormatNumberTo(p, t);
    p = Put(p, ",Vt=");
    p = FormatNumberTo(p, vt);
    p = Put(p, ",St=");
    p = FormatNumberTo(p, st);
    out.append(line, p);
}

} // namespace velomat
