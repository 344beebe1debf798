#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/NumberTextEnvironment.h"
#include "motion/NumberTextSeparator.h"
#include "motion/PowersOfTen.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace velomat {

namespace {

/// (2^53 - 1/2) * 2^971: the largest double plus half its last place.
constexpr Ext kDoubleOverflowBound = ExtFromParts(0xFFFFFFFFFFFFFC00, 960);

/// The largest digit sum s with s * 10 + 9 < 2^64.
constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;

/// 10^0 to 10^19 as integers.
constexpr auto kWholePowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t power = 1;
    for (auto& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

/// A text that follows the grammar, taken apart without any floating-point operation.
///
/// The value is acc * 10^exponent, with acc the digit sum acc := acc * 10, then acc := acc + d,
/// each step rounded to extended. While acc * 10 + d stays below 2^64, both intermediates of a
/// step are integers below 2^64, and a 64-bit significand holds every such integer exactly:
/// the rounding to extended leaves them unchanged, so the extended steps give exactly the
/// integers a 64-bit unsigned integer computes. The scan therefore sums the digits in `whole`
/// until the next step could pass 2^64 (at least 19 significant digits in, so every leading
/// zero is behind it); `rest` then marks the first digit left for the extended steps, which
/// Evaluate takes one by one. `whole` moves into extended exactly, being below 2^64.
struct Scan {
    const char* wholeEnd;       // the end of the digits before the separator
    const char* fractionDigits; // the digits after it: [fractionDigits, fractionEnd)
    const char* fractionEnd;
    const char* rest; // the first digit not summed in `whole`, or nullptr
    std::uint64_t whole;
    std::int64_t exponent; // the exponent read, less the number of fraction digits
    bool minus;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipSpaces(const char* p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

/// Whether all eight bytes of chunk are ASCII digits.
bool EightDigits(std::uint64_t chunk) {
    return (((chunk + 0x4646464646464646) | (chunk - 0x3030303030303030)) & 0x8080808080808080) ==
           0;
}

/// The value of eight ASCII digits, the first in the lowest byte: pairs, then quadruples,
/// then the eight are combined by multiplications that cannot carry into each other.
std::uint32_t EightDigitValue(std::uint64_t chunk) {
    constexpr std::uint64_t kMask = 0x000000FF000000FF;
    constexpr std::uint64_t kHundredsAndMillions = 100 + (std::uint64_t{1000000} << 32);
    constexpr std::uint64_t kOnesAndTenThousands = 1 + (std::uint64_t{10000} << 32);
    chunk -= 0x3030303030303030;
    chunk = (chunk * 10) + (chunk >> 8);
    chunk = (((chunk & kMask) * kHundredsAndMillions) +
             (((chunk >> 16) & kMask) * kOnesAndTenThousands)) >>
            32;
    return static_cast<std::uint32_t>(chunk);
}

/// Sums the digits from p on into scan.whole while that stays exact, marks the first digit
/// beyond in scan.rest, and returns the end of the digits. The sum is kept in a local: a
/// store through `scan` could alias the text, and would have to be redone at every digit.
const char* SumDigits(const char* p, const char* const end, Scan& scan) {
    std::uint64_t sum = scan.whole;
    // Eight digits at a time while the sum stays far below the limit (below 10^18 after
    // them), where the digit-by-digit steps would all stay in the integer as well.
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8 && sum < 10'000'000'000) {
            std::uint64_t chunk;
            std::memcpy(&chunk, p, 8);
            if (!EightDigits(chunk)) {
                break;
            }
            sum = sum * 100'000'000 + EightDigitValue(chunk);
            p += 8;
        }
    }
    for (; p != end && IsDigit(*p); ++p) {
        if (sum > kExactLimit) [[unlikely]] {
            if (scan.rest == nullptr) {
                scan.rest = p;
            }
            continue;
        }
        sum = sum * 10 + static_cast<unsigned>(*p - '0');
    }
    scan.whole = sum;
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

/// Takes the text apart: spaces, sign, digits, separator, digits, exponent, spaces, end.
/// False when the text breaks that grammar.
bool ScanText(const char* p, const char* const end, const char separator, Scan& scan) {
    scan = Scan{};
    p = SkipSpaces(p, end);
    scan.minus = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-')) {
        ++p;
    }
    const char* const mantissa = p;
    p = SumDigits(p, end, scan);
    scan.wholeEnd = p;
    scan.fractionDigits = scan.fractionEnd = p;
    if (p != end && *p == separator) {
        scan.fractionDigits = ++p;
        p = SumDigits(p, end, scan);
        scan.fractionEnd = p;
    }
    if (p == mantissa) {
        return false;
    }
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        p = ReadExponent(p + 1, end, exponent);
    }
    scan.exponent = exponent - (scan.fractionEnd - scan.fractionDigits);
    return SkipSpaces(p, end) == end;
}

enum class Outcome : std::uint8_t { Value, NotANumber, Overflow };

struct Reading {
    double value;
    Outcome outcome;
};

/// Rounding to nearest takes a magnitude to infinity from the midpoint between the largest
/// double and 2^1024 on (the largest double has an odd significand, so the tie goes up).
/// Below it the conversion rounds once, to a subnormal number or zero where it must.
Reading RoundToDouble(Ext value) {
    if (Abs(value) >= kDoubleOverflowBound) {
        return {0.0, Outcome::Overflow};
    }
    return {ToDouble(value), Outcome::Value};
}

/// True when the value surely is 0 or a normal double, so that no step of the evaluation can
/// overflow, underflow or meet a denormal operand, and none can raise a flag but the inexact
/// one. That holds for a digit sum of 0, which every step keeps exact, and for a sum of at
/// most 20 significant digits, all in `whole` (below 2^64 < 10^20), whose scaled value lies
/// between 10^-307 (above the smallest normal double, about 2.2e-308) and 10^308 (below the
/// largest double): the steps move monotonically from the sum to that value. Having no
/// overflow to test for matters: a compiler may convert to double before it has decided
/// whether it needs to, and the conversion of a value out of range would raise the flag.
bool WithinDoubleRange(const Scan& scan) {
    if (scan.rest != nullptr) {
        return false;
    }
    if (scan.whole == 0 || (scan.exponent >= -307 && scan.exponent <= 288)) {
        return true;
    }
    // Below 10^-307 by the exponent alone; enough digits can make up for it.
    const std::int64_t shortfall = -307 - scan.exponent;
    return shortfall > 0 && shortfall <= 19 && scan.whole >= kWholePowersOfTen[shortfall];
}

/// The value of a scan WithinDoubleRange: the digit sum scaled, signed and rounded to double.
double EvaluateWithinDoubleRange(const Scan& scan) {
    Ext value = ScaleByPowerOfTen(WidenWhole(scan.whole), scan.exponent);
    if (scan.minus) {
        value = Negate(value);
    }
    return ToDouble(value);
}

Ext ContinueSum(Ext sum, const char* p, const char* end) {
    constexpr Ext kTen = WidenWhole(10);
    for (; p != end; ++p) {
        sum = Mul(sum, kTen);
        sum = Add(sum, WidenWhole(static_cast<unsigned>(*p - '0')));
    }
    return sum;
}

/// The value of any scan: the digit sum, scaled, signed, checked against the extended range and
/// rounded to double. Out of line, as RunInOwnEnvironment needs.
[[gnu::noinline]] Reading Evaluate(const Scan& scan) {
    Ext digits = WidenWhole(scan.whole);
    if (scan.rest != nullptr) {
        if (scan.rest < scan.wholeEnd) {
            digits = ContinueSum(digits, scan.rest, scan.wholeEnd);
            digits = ContinueSum(digits, scan.fractionDigits, scan.fractionEnd);
        } else {
            digits = ContinueSum(digits, scan.rest, scan.fractionEnd);
        }
    }
    // The exponent read is below 5000 and the fraction digits are not negative: within
    // ScaleByPowerOfTen's range.
    Ext value = ScaleByPowerOfTen(digits, scan.exponent);
    if (scan.minus) {
        value = Negate(value);
    }
    // Beyond the extended range the digit sum or the scaled value has become infinite, and
    // stays so through every later step (the factors are finite and nonzero); no step can be
    // invalid, since no infinity ever meets a zero or another infinity. Underflow is no fault.
    if (!IsFinite(digits) || !IsFinite(value)) {
        return {0.0, Outcome::NotANumber};
    }
    return RoundToDouble(value);
}

/// Reads `text` into `value`; the outcome says whether it was a number within range.
Outcome Read(std::string_view text, double& value) {
    Scan scan;
    if (!ScanText(text.data(), text.data() + text.size(), numtext::Separator(), scan)) {
        return Outcome::NotANumber;
    }
    if (WithinDoubleRange(scan) && numtext::ReaderControlInPlace()) [[likely]] {
        value = EvaluateWithinDoubleRange(scan);
        return Outcome::Value;
    }
    const Reading reading =
        numtext::RunInOwnEnvironment<Reading>([&scan] { return Evaluate(scan); });
    value = reading.value;
    return reading.outcome;
}

} // namespace

double ParseNumber(const std::string& text) {
    double value = 0;
    switch (Read(text, value)) {
    case Outcome::Value:
        break;
    case Outcome::NotANumber:
        throw ConvertError(text);
    case Outcome::Overflow:
        throw OverflowError();
    }
    return value;
}

std::optional<double> TryParseNumber(std::string_view text) {
    double value = 0;
    if (Read(text, value) != Outcome::Value) {
        return std::nullopt;
    }
    return value;
}

} // namespace velomat
