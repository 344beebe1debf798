// FormatNumber and FormatWhole: the documented texts, the comma separator, and the two bands
// where the exponent estimate is one too large.

#include "BigNatural.h"
#include "LiteralNumberText.h"
#include "SeparatorScope.h"
#include "motion/NumberText.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <set>

namespace velomat {
namespace {

using testing::BigNatural;
using testing::SeparatorScope;

// One row of the table of expected texts; the name is streamed into each failure message, so a
// failing row can be identified.
struct FormatCase {
    const char* name;
    double value;
    const char* text;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

// The rows pin the rules: at most 15 significant digits, no trailing zeros, plain form for
// magnitudes from 1E-4 up to below 1E15 and exponent form outside that, "0" for minus zero, and
// "NAN" whatever the sign of the NaN.
const FormatCase kFormatCases[] = {
    {"zero", 0.0, "0"},
    {"minus_zero", -0.0, "0"},
    {"one", 1.0, "1"},
    {"minus_nine_point_eight", -9.8, "-9.8"},
    {"sum_just_above_three_tenths", 0.1 + 0.2, "0.3"},
    {"one_third", 1.0 / 3.0, "0.333333333333333"},
    {"two_thirds", 2.0 / 3.0, "0.666666666666667"},
    {"plain_with_fraction", 1234.5, "1234.5"},
    {"smallest_plain", 0.0001, "0.0001"},
    {"largest_exponent_form_below_one", 0.00001, "1E-5"},
    {"small_plain_with_digits", 0.000123456, "0.000123456"},
    {"rounds_up_into_plain_range", 9.999999999999999e-5, "0.0001"},
    {"largest_fifteen_digit_whole", 999999999999999.0, "999999999999999"},
    {"rounds_up_to_ten_to_fifteen", 999999999999999.9, "1E15"},
    {"ten_to_fifteen", 1e15, "1E15"},
    {"sixteen_digits_rounded", 123456789012345.6, "123456789012346"},
    {"eighteen_digits_in_exponent_form", 123456789012345678.0, "1.23456789012346E17"},
    {"small_exponent_form", 1.5e-7, "1.5E-7"},
    {"negative_small_exponent_form", -1.5e-7, "-1.5E-7"},
    {"ten_to_hundred", 1e100, "1E100"},
    {"largest_double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"smallest_subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"estimate_one_too_large", 9.975e-206, "0.9975E-205"},
    {"plus_infinity", kInf, "INF"},
    {"minus_infinity", -kInf, "-INF"},
    {"nan", std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {"negative_nan", -std::numeric_limits<double>::quiet_NaN(), "NAN"},
};

TEST(FormatNumber, DocumentedTexts) {
    for (const FormatCase& c : kFormatCases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.name;
    }
}

struct SeparatorCase {
    const char* name;
    double value;
    const char* text;
};

const SeparatorCase kCommaCases[] = {
    {"plain", 1.5, "1,5"},
    {"below_one", 0.001234, "0,001234"},
    {"exponent_form", 1.5e-7, "1,5E-7"},
    {"whole", 250.0, "250"},
};

// SeparatorScope switches the separator to a comma for this scope only; a whole value has no
// fractional part, so "250" shows no separator.
TEST(FormatNumber, CommaSeparator) {
    const SeparatorScope comma(',');
    for (const SeparatorCase& c : kCommaCases) {
        EXPECT_EQ(FormatNumber(c.value), c.text) << c.name;
    }
}

TEST(FormatNumber, FormatNumberToAndAppendNumberWriteTheSameText) {
    // The longest texts: sign, 15 digits, separator, "E-" and three exponent digits.
    const double longest[] = {-std::numeric_limits<double>::denorm_min(), -1.23456789012345e-100,
                              -0.1 / 3.0, 9.975e-206};
    for (const double value : longest) {
        char buffer[kMaxNumberTextLength + 1];
        std::memset(buffer, '#', sizeof buffer);
        const char* end = FormatNumberTo(buffer, value);
        EXPECT_LE(end - buffer, kMaxNumberTextLength);
        EXPECT_EQ(buffer[kMaxNumberTextLength], '#');
        EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), FormatNumber(value));
        std::string line = "x=";
        AppendNumber(line, value);
        EXPECT_EQ(line, "x=" + FormatNumber(value));
    }
    // The text of the negative smallest subnormal has 22 characters: sign, d1, separator, 14
    // digits, "E-" and three exponent digits.
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::denorm_min()), "-4.94065645841247E-324");
}

// ---- The exponent estimate E = floor(e2 * 19728 / 65536) + 1 -------------------------------

long long FloorDivide(long long a, long long b) {
    // C++ division truncates toward zero, so one is subtracted when there is a remainder and the
    // signs differ: -7 / 2 gives -3 with remainder -1, and the floor is -4.
    return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0);
}

/// Exactly: 10^a > 2^b.
bool PowerOfTenAbovePowerOfTwo(int a, int b) {
    // Negative exponents move to the other side, so both sides stay natural numbers: for a = -1
    // and b = -3, 0.1 > 0.125 becomes 8 > 10, which is false.
    const BigNatural left =
        BigNatural::PowerOfTen(std::max(a, 0)) * BigNatural::PowerOfTwo(std::max(-b, 0));
    const BigNatural right =
        BigNatural::PowerOfTwo(std::max(b, 0)) * BigNatural::PowerOfTen(std::max(-a, 0));
    return left > right;
}

TEST(FormatNumber, EstimateIsOneTooLargeOnlyForBinaryExponentsMinus681AndMinus877) {
    // E is one too large where even the smallest magnitude 2^e2 of the binade lies below
    // 10^(E-1): then 0.d1d2... * 10^E needs d1 = 0.
    std::set<int> overestimated;
    // Every binary exponent of a double, subnormals included; 19728 / 65536 is close to log10(2),
    // and at e2 = 0 the estimate is 1, which is correct because 10^0 > 2^0 fails.
    for (int e2 = -1074; e2 <= 1023; ++e2) {
        const auto e = static_cast<int>(FloorDivide(e2 * 19728LL, 65536) + 1);
        if (PowerOfTenAbovePowerOfTwo(e - 1, e2)) {
            overestimated.insert(e2);
        }
    }
    EXPECT_EQ(overestimated, (std::set<int>{-877, -681}));
}

/// Exactly: the positive double x lies below 10^p.
bool BelowPowerOfTen(double x, int p) {
    int binary = 0;
    const double fraction = std::frexp(x, &binary);
    // frexp gives a fraction in [0.5, 1); scaled by 2^53 it is the integer significand, so x =
    // significand * 2^(binary - 53) exactly.
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int b = binary - 53; // x = significand * 2^b
    // As in PowerOfTenAbovePowerOfTwo, negative exponents move across so that significand * 2^b <
    // 10^p is compared in natural numbers.
    BigNatural left = BigNatural(significand) * BigNatural::PowerOfTen(std::max(-p, 0));
    left = left.ShiftedLeft(std::max(b, 0));
    const BigNatural right =
        BigNatural::PowerOfTwo(std::max(-b, 0)) * BigNatural::PowerOfTen(std::max(p, 0));
    return left < right;
}

struct QuirkBand {
    const char* name;
    int binaryExponent;  // the band starts at 2^binaryExponent
    int decimalExponent; // and ends below 10^decimalExponent
    const char* suffix;
    const char* belowSuffix; // the exponent just below the band
    const char* topText;
};

// These are the two binary exponents found by the estimate test above.
const QuirkBand kQuirkBands[] = {
    {"below_1E-205", -681, -205, "E-205", "E-206", "1E-205"},
    {"below_1E-264", -877, -264, "E-264", "E-265", "1E-264"},
};

TEST(FormatNumber, QuirkBandsKeepALeadingZeroAndAtMost14Digits) {
    std::mt19937_64 random(9975);
    for (const QuirkBand& band : kQuirkBands) {
        SCOPED_TRACE(band.name);
        const double bottom = std::ldexp(1.0, band.binaryExponent);
        // pow may return a value at or above the exact power of ten, so the loop steps down until
        // top is the largest double truly below it; the ASSERT then guarantees that the band is
        // not empty.
        double top = std::pow(10.0, band.decimalExponent);
        while (!BelowPowerOfTen(top, band.decimalExponent)) {
            top = std::nextafter(top, 0.0);
        }
        ASSERT_LT(bottom, top);

        // Just below the band the estimate is right again.
        const std::string below = FormatNumber(std::nextafter(bottom, 0.0));
        EXPECT_EQ(below.substr(0, 3), "9.9") << below;
        EXPECT_EQ(below.substr(below.size() - 5), band.belowSuffix) << below;
        // At its top the value rounds up to the power of ten.
        EXPECT_EQ(FormatNumber(top), band.topText);
        EXPECT_EQ(FormatNumber(-top), std::string("-") + band.topText);

        // For positive doubles the bit patterns are ordered like the values, so a uniform draw
        // between two patterns gives a double in the band; top is left out because it formats as
        // "1E-205" or "1E-264". The fixed seed keeps every run the same.
        const auto low = std::bit_cast<std::uint64_t>(bottom);
        const auto high = std::bit_cast<std::uint64_t>(std::nextafter(top, 0.0));
        std::uniform_int_distribution<std::uint64_t> inside(low, high);
        for (int i = 0; i < 2000; ++i) {
            const double value = std::bit_cast<double>(inside(random));
            const std::string text = FormatNumber(value);
            ASSERT_EQ(text.substr(0, 2), "0.") << text;
            ASSERT_EQ(text.substr(text.size() - 5), band.suffix) << text;
            // The digit count is the length without "0." and the five-character suffix; the last
            // digit must not be '0', because trailing zeros are dropped.
            const std::size_t digits = text.size() - 2 - 5;
            EXPECT_GE(digits, 1u) << text;
            EXPECT_LE(digits, 14u) << text;
            EXPECT_NE(text[text.size() - 6], '0') << text;
        }
    }
}

// ---- Whole numbers ---------------------------------------------------------------------------

struct WholeCase {
    const char* name;
    std::int64_t value;
    const char* text;
};

// The most negative value has no positive counterpart in std::int64_t, so its magnitude cannot be
// formed by negating it.
const WholeCase kWholeCases[] = {
    {"zero", 0, "0"},
    {"one_digit", 7, "7"},
    {"two_digits", 10, "10"},
    {"negative", -42, "-42"},
    {"row_id", 1234567, "1234567"},
    {"largest", std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
    {"most_negative", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
};

TEST(FormatWhole, PlainDecimalWithoutLeadingZerosOrGrouping) {
    for (const WholeCase& c : kWholeCases) {
        EXPECT_EQ(FormatWhole(c.value), c.text) << c.name;
        // The buffer has no room for a terminator; the string is built from the start pointer and
        // the end pointer returned by FormatWholeTo.
        char buffer[kMaxWholeTextLength];
        EXPECT_EQ(std::string(buffer, FormatWholeTo(buffer, c.value)), c.text) << c.name;
    }
}

TEST(FormatWhole, SeededRandomValuesMatchTheStandardLibrary) {
    std::mt19937_64 random(42);
    for (int i = 0; i < 10000; ++i) {
        // A right shift by 0 to 63 spreads the magnitudes over every digit count, while the
        // arithmetic shift keeps the sign; std::to_string serves as the reference.
        const auto value = static_cast<std::int64_t>(random()) >> (random() % 64);
        EXPECT_EQ(FormatWhole(value), std::to_string(value));
    }
}

} // namespace
} // namespace velomat
