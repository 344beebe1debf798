#include "motion/NumberText.h"
#include "motion/NumberTextDigits.h"
#include "motion/NumberTextSeparator.h"
#include "motion/PowersOfTen.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace velomat {

namespace {

constexpr std::uint64_t kFifteenDigits = 1'000'000'000'000'000;      // 10^15
constexpr std::uint64_t kEighteenDigits = 1'000'000'000'000'000'000; // 10^18

/// The decimal form of a finite nonzero magnitude: 15 digit characters d1..d15, of which the
/// first `length` are kept (the rest are trailing zeros), and the exponent E with
/// |x| ~ 0.d1d2... * 10^E.
struct DecimalForm {
    char digits[15];
    int length;
    int exponent;
};

/// The binary exponent e2 with 2^e2 <= |x| < 2^(e2+1), also for subnormal numbers.
int BinaryExponent(std::uint64_t bits) {
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased != 0) {
        return biased - 1023;
    }
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    return (63 - std::countl_zero(fraction)) - 1074;
}

/// Rounds 0 <= y < 2^63 to an integer, to nearest with ties to even, and returns it.
/// Adding 2^63 leaves no bit below the units in the 64-bit significand, so the addition
/// itself does the rounding, and the significand of the sum is then 2^63 plus the integer.
/// Reading the significand avoids the costly switch of the rounding mode that a conversion
/// to an integer type needs on the x87 unit.
std::uint64_t RoundToWhole(Ext y) {
    constexpr std::uint64_t kShift = std::uint64_t{1} << 63;
    return SignificandOf(Add(y, WidenWhole(kShift))) - kShift;
}

/// The 18-digit intermediate: |x| scaled to about 18 digits and rounded to an integer, and E.
/// The estimate E = floor(e2 * 19728 / 65536) + 1 (19728/65536 lies just below log10 2) makes
/// y fall between about 0.99e17 and 2.03e18, well inside RoundToWhole's range.
std::uint64_t Intermediate(double magnitude, int e2, int& exponent) {
    // C++20 defines >> of a negative value as floor division by the power of two.
    exponent = ((e2 * 19728) >> 16) + 1;
    std::uint64_t y = RoundToWhole(ScaleByPowerOfTen(Widen(magnitude), 18 - exponent));
    if (y >= kEighteenDigits) {
        // y is below 2^63, so it widens exactly (and, told so, the compiler converts it as a
        // signed number, which the x87 unit loads in one step); the quotient is rounded to
        // extended and then to an integer again.
        if (y >= (std::uint64_t{1} << 63)) {
            __builtin_unreachable();
        }
        y = RoundToWhole(detail::Quotient(WidenWhole(y), WidenWhole(10)));
        exponent += 1;
    }
    return y;
}

/// Cuts the 18 digits to at most 15 on the 16th digit alone (d17 and d18 are ignored): from 5
/// up d15 is rounded up with carry, and a carry out of d1 gives the single digit "1" one
/// decade higher. Trailing zeros are dropped either way.
DecimalForm CutToFifteen(std::uint64_t y, int exponent) {
    std::uint64_t kept = y / 1000;
    if ((y / 100) % 10 >= 5) {
        kept += 1;
        if (kept == kFifteenDigits) {
            kept = kFifteenDigits / 10;
            exponent += 1;
        }
    }
    DecimalForm form;
    digits::WriteFifteen(form.digits, kept);
    int length = 15;
    while (form.digits[length - 1] == '0') {
        --length;
    }
    form.length = length;
    form.exponent = exponent;
    return form;
}

char* WriteZeros(char* out, int count) {
    std::memset(out, '0', static_cast<std::size_t>(count));
    return out + count;
}

char* WriteDigits(char* out, const char* digits, int count) {
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

/// d1, then the separator and the other digits if any, then "E", the sign of a negative
/// exponent and |E - 1| without leading zeros.
char* LayOutExponentForm(char* out, const DecimalForm& form, char separator) {
    *out++ = form.digits[0];
    if (form.length > 1) {
        *out++ = separator;
        out = WriteDigits(out, form.digits + 1, form.length - 1);
    }
    *out++ = 'E';
    int exponent = form.exponent - 1;
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    return digits::WriteUnsigned(out, static_cast<std::uint64_t>(exponent));
}

/// 1 <= E <= 15: the first E digits, padded with zeros; then the separator and the rest.
char* LayOutWholePart(char* out, const DecimalForm& form, char separator) {
    if (form.length <= form.exponent) {
        out = WriteDigits(out, form.digits, form.length);
        return WriteZeros(out, form.exponent - form.length);
    }
    out = WriteDigits(out, form.digits, form.exponent);
    *out++ = separator;
    return WriteDigits(out, form.digits + form.exponent, form.length - form.exponent);
}

/// -3 <= E <= 0: "0", the separator, -E zeros and the digits.
char* LayOutFraction(char* out, const DecimalForm& form, char separator) {
    *out++ = '0';
    *out++ = separator;
    out = WriteZeros(out, -form.exponent);
    return WriteDigits(out, form.digits, form.length);
}

char* WriteText(char* out, const char* text, std::size_t length) {
    std::memcpy(out, text, length);
    return out + length;
}

} // namespace

char* FormatNumberTo(char* out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const std::uint64_t magnitudeBits = bits & ~(std::uint64_t{1} << 63);
    if (magnitudeBits >= 0x7FF0000000000000) {
        if (magnitudeBits > 0x7FF0000000000000) {
            return WriteText(out, "NAN", 3);
        }
        return negative ? WriteText(out, "-INF", 4) : WriteText(out, "INF", 3);
    }
    if (magnitudeBits == 0) {
        *out = '0';
        return out + 1;
    }

    int exponent = 0;
    const std::uint64_t y =
        Intermediate(std::bit_cast<double>(magnitudeBits), BinaryExponent(bits), exponent);
    const DecimalForm form = CutToFifteen(y, exponent);

    const char separator = numtext::Separator();
    if (negative) {
        *out++ = '-';
    }
    if (form.exponent > 15 || form.exponent < -3) {
        return LayOutExponentForm(out, form, separator);
    }
    if (form.exponent >= 1) {
        return LayOutWholePart(out, form, separator);
    }
    return LayOutFraction(out, form, separator);
}

std::string FormatNumber(double value) {
    char text[kMaxNumberTextLength];
    return std::string(text, FormatNumberTo(text, value));
}

void AppendNumber(std::string& out, double value) {
    char text[kMaxNumberTextLength];
    out.append(text, FormatNumberTo(text, value));
}

char* FormatWholeTo(char* out, std::int64_t value) {
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = ~magnitude + 1; // also right for the most negative value
    }
    return digits::WriteUnsigned(out, magnitude);
}

std::string FormatWhole(std::int64_t value) {
    char text[kMaxWholeTextLength];
    return std::string(text, FormatWholeTo(text, value));
}

} // namespace velomat
