// ParseNumber: the documented readings, both failures with their exact messages, the comma
// separator, and the floating-point environment it leaves to its caller.

#include "SeparatorScope.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GLIBC__)
#include <fpu_control.h>
#define VELOMAT_TEST_X87_CONTROL 1
#endif

namespace velomat {
namespace {

using testing::SeparatorScope;

std::string Repeated(char c, std::size_t count) {
    return std::string(count, c);
}

struct ValueCase {
    const char* name;
    std::string text;
    double value; // compared bit for bit, so the sign of zero counts
};

const ValueCase kValueCases[] = {
    {"decimal", "12.5", 12.5},
    {"spaces_around_negative", "  -3.75  ", -3.75},
    {"plus_sign", "+4", 4.0},
    {"exponent_with_plus", "2.5e+2", 250.0},
    {"exponent_capital", "2.5E2", 250.0},
    {"negative_exponent", "1E-3", 0.001},
    {"no_whole_digits", ".5", 0.5},
    {"no_fraction_digits", "5.", 5.0},
    {"separator_alone", ".", 0.0},
    {"minus_separator_alone", "-.", -0.0},
    {"minus_zero", "-0", -0.0},
    {"exponent_without_digits", "1e", 1.0},
    {"exponent_sign_without_digits", "1e+", 1.0},
    {"exponent_minus_without_digits", "1e-", 1.0},
    {"exponent_leading_zeros", "1e0000000000000000003", 1000.0},
    {"leading_zeros", "007", 7.0},
    {"negative_fraction_scaled", "-.5e1", -5.0},
    {"below_extended_range", "1e-400", 0.0},
    {"below_half_the_smallest_subnormal", "2e-324", 0.0},
    {"smallest_subnormal", "4e-324", std::numeric_limits<double>::denorm_min()},
    {"largest_double", "1.7976931348623158e308", std::numeric_limits<double>::max()},
    {"more_than_19_digits", "12345678901234567890123", 1.2345678901234568e22},
    // Twenty-digit sums (below 2^64) at the edges of the exponents read without a range check,
    // and just beyond them. The values are the doubles nearest the exact decimals, from exact
    // rational arithmetic (Python's fractions); each decimal lies at least 0.03 of a unit in
    // the last place away from a midpoint between doubles, so an evaluation in extended
    // precision rounds to the same double.
    {"twenty_digits_times_ten_to_288", "18446744073709551615e288", 0x1.a44df832b8d46p+1020},
    {"twenty_digits_times_ten_to_289", "17976931348623157000e289",
     std::numeric_limits<double>::max()},
    {"twenty_digits_times_ten_to_minus_326", "10000000000000000000e-326", 0x1.1fa182c40c60dp-1020},
    {"nineteen_digits_times_ten_to_minus_326", "9999999999999999999e-326", 0x1.1fa182c40c60dp-1020},
    {"seventeen_digits_smallest_normal", "22250738585072014e-324", 0x1p-1022},
    // 10^4900 scaled by 10^-5120: 0 by the scaling rule, although the value is 1e-220.
    {"scaled_by_ten_to_minus_5120", ".1" + Repeated('0', 4900) + "e-219", 0.0},
};

TEST(ParseNumber, DocumentedValues) {
    for (const ValueCase& c : kValueCases) {
        double value = 0;
        ASSERT_NO_THROW(value = ParseNumber(c.text)) << c.name;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.value))
            << c.name << ": " << value;
    }
}

TEST(ParseNumber, ScalingByTenToMinus5119IsStillCarriedOut) {
    // The neighbour of the last row: 10^4900 * 10^-5119 = 10^-219.
    const std::string text = ".1" + Repeated('0', 4900) + "e-218";
    EXPECT_NEAR(ParseNumber(text) / 1e-219, 1.0, 1e-14);
}

TEST(ParseNumber, MinusZeroIsWrittenAsZero) {
    const double value = ParseNumber("-0");
    EXPECT_TRUE(std::signbit(value));
    EXPECT_EQ(FormatNumber(value), "0");
}

struct ErrorCase {
    const char* name;
    std::string text;
};

const ErrorCase kConvertErrorCases[] = {
    {"empty", ""},
    {"spaces_only", "   "},
    {"plus_only", "+"},
    {"minus_only", "-"},
    {"exponent_only", "e5"},
    {"letters", "abc"},
    {"infinity_word", "INF"},
    {"nan_word", "NAN"},
    {"comma_while_separator_is_point", "1,5"},
    {"grouped_digits", "1 000"},
    {"hexadecimal", "0x10"},
    {"double_minus", "--5"},
    {"plus_minus", "+-5"},
    {"space_inside_exponent", "1e 5"},
    {"two_separators", "1.5.2"},
    {"tab_before_digits", "\t5"},
    {"exponent_stops_at_500", "1e5000"},
    {"beyond_extended_range", "1e4933"},
    {"just_beyond_extended_range", "1.19e4932"},
    {"trailing_letters_after_space", " 12a"},
    {"trailing_tab", "5\t"},
    // The digit sum itself passes the extended range, whatever the exponent makes of it.
    {"digit_sum_beyond_extended_range", ".1" + Repeated('0', 4933)},
};

TEST(ParseNumber, ConversionErrorQuotesTheWholeText) {
    for (const ErrorCase& c : kConvertErrorCases) {
        try {
            const double value = ParseNumber(c.text);
            ADD_FAILURE() << c.name << " gave " << value;
        } catch (const ConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + c.text + "' is not a valid floating point value")
                << c.name;
        }
    }
}

TEST(ParseNumber, ConversionMessageKeepsTheSpacesAsTyped) {
    try {
        ParseNumber(" 12a");
        FAIL();
    } catch (const ConvertError& error) {
        EXPECT_STREQ(error.what(), "' 12a' is not a valid floating point value");
    }
}

TEST(ParseNumber, NulCharacterIsNotTheEndOfTheText) {
    EXPECT_THROW(ParseNumber(std::string("5\0", 2)), ConvertError);
    EXPECT_THROW(ParseNumber(std::string("5\0"
                                         "1",
                                         3)),
                 ConvertError);
}

const ErrorCase kOverflowCases[] = {
    {"just_beyond_double", "1e309"},
    {"rounds_beyond_largest_double", "1.7976931348623159e308"},
    {"exponent_500", "1e500"},
    {"just_inside_extended_range", "1.18e4932"},
    {"negative", "-1e309"},
    // Twenty digits: 1.8e308 and just past the midpoint above the largest double.
    {"twenty_digits_times_ten_to_289", "18000000000000000000e289"},
    {"negative_twenty_digits_times_ten_to_289", "-17976931348623159000e289"},
};

TEST(ParseNumber, OverflowErrorBeyondTheDoubleRange) {
    for (const ErrorCase& c : kOverflowCases) {
        try {
            const double value = ParseNumber(c.text);
            ADD_FAILURE() << c.name << " gave " << value;
        } catch (const OverflowError& error) {
            EXPECT_STREQ(error.what(), "Floating point overflow") << c.name;
        }
    }
}

TEST(ParseNumber, CommaSeparator) {
    const SeparatorScope comma(',');
    EXPECT_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_EQ(ParseNumber("-0,25E1"), -2.5);
    EXPECT_THROW(ParseNumber("1.5"), ConvertError);
}

// ---- The caller's floating-point environment -------------------------------------------------

// Values, both errors, underflow to zero and to a subnormal, more than 20 digits, and
// subnormal results just below the exponents read without a range check.
const char* const kEnvironmentTexts[] = {"1e-308",
                                         "18446744073709551615e-327",
                                         "0.3",
                                         "2.4602",
                                         "1e-400",
                                         "4e-324",
                                         "2.5e-310",
                                         "9146001461958861e-12",
                                         "1.18e4932",
                                         "1e309",
                                         "1e5000",
                                         "1e4933",
                                         "123456789012345678901234567890e-320"};

void ParseIgnoringErrors(const char* text) {
    try {
        ParseNumber(text);
    } catch (const Exception&) {
    }
}

// Fault flags: invalid, denormal operand, division by zero, overflow, underflow. The inexact
// flag is no fault: like any arithmetic, a reading may leave it set.
constexpr int kFaultFlags = FE_ALL_EXCEPT & ~FE_INEXACT;

TEST(ParseNumberEnvironment, LeavesNoFaultFlagBehind) {
    std::feclearexcept(FE_ALL_EXCEPT);
    for (const char* text : kEnvironmentTexts) {
        ParseIgnoringErrors(text);
        EXPECT_EQ(std::fetestexcept(kFaultFlags), 0) << text;
    }
}

TEST(ParseNumberEnvironment, KeepsTheCallersFlags) {
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO | FE_INEXACT);
    for (const char* text : kEnvironmentTexts) {
        ParseIgnoringErrors(text);
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO | FE_INEXACT) << text;
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_UNDERFLOW);
    ParseIgnoringErrors("1e5000");
    ParseIgnoringErrors("1.18e4932");
    EXPECT_EQ(std::fetestexcept(kFaultFlags), FE_UNDERFLOW);
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(ParseNumberEnvironment, RoundsToNearestWhateverTheCallersRounding) {
    // 0.3 lies between two doubles and is nearer the lower one; rounding up would take the
    // upper one.
    std::feclearexcept(FE_ALL_EXCEPT);
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const double value = ParseNumber("0.3");
    const int rounding = std::fegetround();
    const int flags = std::fetestexcept(kFaultFlags);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(value, 0.3);
    EXPECT_EQ(rounding, FE_UPWARD);
    EXPECT_EQ(flags, 0);
}

#ifdef VELOMAT_TEST_X87_CONTROL
TEST(ParseNumberEnvironment, ComputesWith64BitSignificandWhateverTheCallersPrecision) {
    // 9146001461958861 / 10^12 rounds differently when the division keeps only 53 bits.
    const double expected = ParseNumber("9146001461958861e-12");
    fpu_control_t original = 0;
    _FPU_GETCW(original);
    const fpu_control_t doublePrecision = (original & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(doublePrecision);
    volatile long double one = 1.0L;
    volatile long double tiny = 0x1p-60L;
    const bool precisionIsReduced = one + tiny == 1.0L;
    const double value = ParseNumber("9146001461958861e-12");
    fpu_control_t after = 0;
    _FPU_GETCW(after);
    _FPU_SETCW(original);
    ASSERT_TRUE(precisionIsReduced);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(after, doublePrecision);
}
#endif

} // namespace
} // namespace velomat
