#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/NumberTextEnvironment.h"
#include "motion/PowersOfTen.h"

#include <cmath>

namespace velomat {

namespace {

/// (2^53 - 1/2) * 2^971: the largest double plus half its last place.
constexpr long double kDoubleOverflowBound = 0x1.fffffffffffff8p1023L;

enum class Outcome : std::uint8_t { Value, NotANumber, Overflow };

struct Reading {
    double value;
    Outcome outcome;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The digits of the text, accumulated as acc := acc * 10, then acc := acc + d, each step
/// rounded to extended.
///
/// While acc * 10 + d stays below 2^64, both intermediates of a step are integers below
/// 2^64, and a 64-bit significand holds every such integer exactly: the rounding to extended
/// leaves them unchanged, so the extended steps give exactly the integers a 64-bit unsigned
/// integer computes. The digits are therefore summed in one until the next step could pass
/// 2^64 (at least 19 significant digits in); then the sum moves into extended (exactly, being
/// below 2^64) and the remaining digits take the extended steps one by one. Leading zeros
/// keep acc at 0 either way.
class DigitSum {
public:
    void Add(unsigned digit) {
        if (!extended_) [[likely]] {
            if (whole_ <= kExactLimit) [[likely]] {
                whole_ = whole_ * 10 + digit;
                return;
            }
            sum_ = static_cast<long double>(whole_);
            extended_ = true;
        }
        sum_ = sum_ * 10;
        sum_ = sum_ + static_cast<long double>(digit);
    }

    long double Value() const { return extended_ ? sum_ : static_cast<long double>(whole_); }

private:
    /// The largest acc with acc * 10 + 9 < 2^64.
    static constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

    std::uint64_t whole_ = 0;
    long double sum_ = 0;
    bool extended_ = false;
};

const char* SkipSpaces(const char* p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

const char* ReadDigits(const char* p, const char* end, DigitSum& sum) {
    while (p != end && IsDigit(*p)) {
        sum.Add(static_cast<unsigned>(*p - '0'));
        ++p;
    }
    return p;
}

/// The exponent after "E" or "e": an optional sign, then digits until the value reaches 500;
/// a digit after that is left unread (and so fails the text). No digits give 0.
const char* ReadExponent(const char* p, const char* end, int& exponent) {
    char sign = '+';
    if (p != end && (*p == '+' || *p == '-')) {
        sign = *p++;
    }
    int n = 0;
    while (p != end && n < 500 && IsDigit(*p)) {
        n = n * 10 + (*p - '0');
        ++p;
    }
    exponent = sign == '-' ? -n : n;
    return p;
}

/// The whole reading, from the first character to the double. All its floating-point work
/// stays inside this function, which RunInReaderEnvironment needs (see there).
[[gnu::noinline]] Reading ReadNumber(const char* p, const char* const end, const char separator) {
    p = SkipSpaces(p, end);
    const bool minus = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* const mantissa = p;
    DigitSum sum;
    p = ReadDigits(p, end, sum);
    std::int64_t fractionDigits = 0;
    if (p != end && *p == separator) {
        const char* const fraction = ++p;
        p = ReadDigits(p, end, sum);
        fractionDigits = p - fraction;
    }
    if (p == mantissa) {
        return {0.0, Outcome::NotANumber};
    }
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        p = ReadExponent(p + 1, end, exponent);
    }
    if (SkipSpaces(p, end) != end) {
        return {0.0, Outcome::NotANumber};
    }

    // exponent is below 5000 and fractionDigits is not negative: within ScaleByPowerOfTen's
    // range.
    const long double digits = sum.Value();
    long double value = ScaleByPowerOfTen(digits, exponent - fractionDigits);
    if (minus) {
        value = -value;
    }
    // Beyond the extended range the digit sum or the scaled value has become infinite, and
    // stays so through every later step (the factors are finite and nonzero); no step can be
    // invalid, since no infinity ever meets a zero or another infinity. Underflow is no fault.
    if (!std::isfinite(digits) || !std::isfinite(value)) {
        return {0.0, Outcome::NotANumber};
    }
    // Rounding to nearest takes a magnitude to infinity from the midpoint between the largest
    // double and 2^1024 on (the largest double has an odd significand, so the tie goes up).
    // Below, the conversion rounds once, to a subnormal number or zero where it must.
    if (std::fabs(value) >= kDoubleOverflowBound) {
        return {0.0, Outcome::Overflow};
    }
    return {static_cast<double>(value), Outcome::Value};
}

} // namespace

double ParseNumber(const std::string& text) {
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char separator = DecimalSeparator();
    const Reading reading =
        numtext::RunInReaderEnvironment<Reading>([&] { return ReadNumber(begin, end, separator); });
    switch (reading.outcome) {
    case Outcome::Value:
        break;
    case Outcome::NotANumber:
        throw ConvertError(text);
    case Outcome::Overflow:
        throw OverflowError();
    }
    return reading.value;
}

} // namespace velomat
