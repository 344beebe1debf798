// Properties of the number text on seeded random input: any bytes give a value or one of the
// two errors; every double's text is short and reads back to a value within its rounding.

#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace velomat {
namespace {

TEST(NumberTextRandom, AnyBytesGiveAValueOrOneOfTheTwoErrors) {
    std::mt19937_64 random(20230601);
    int values = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text(random() % 48, '\0');
        for (char& c : text) {
            c = static_cast<char>(random() % 256);
        }
        // Now and then a number with bytes around it, so that some texts get far enough.
        if (i % 4 == 0) {
            text.insert(text.size() / 2, std::to_string(random() % 100000));
        }
        try {
            const double value = ParseNumber(text);
            EXPECT_FALSE(std::isnan(value) || std::isinf(value));
            ++values;
        } catch (const ConvertError& error) {
            // what() ends at the first zero byte, whatever follows it.
            const std::string message = "'" + text + "' is not a valid floating point value";
            ASSERT_STREQ(error.what(), message.c_str());
        } catch (const OverflowError& error) {
            ASSERT_STREQ(error.what(), "Floating point overflow");
        }
    }
    EXPECT_GT(values, 0);
}

/// The tolerance of a text with 15 significant digits: half a unit of the 15th digit (the
/// cut keeps d1..d15 and looks at d16 alone, so it errs by less than that), plus a few units
/// in the last place of the double for the extended steps and the rounding of the reading. In
/// the two bands where the text starts "0." only 14 digits are significant.
double RoundTripTolerance(double value, const std::string& text) {
    const double magnitude = std::fabs(value);
    const bool leadingZero =
        text.find("0.") == (text[0] == '-' ? 1u : 0u) && text.find('E') != std::string::npos;
    const double lastPlace = std::nextafter(magnitude, HUGE_VAL) - magnitude;
    return magnitude * (leadingZero ? 5e-14 : 5e-15) + 4 * lastPlace;
}

TEST(NumberTextRandom, EveryDoubleHasAShortTextThatReadsBack) {
    std::mt19937_64 random(20230602);
    for (int i = 0; i < 300000; ++i) {
        const double value = std::bit_cast<double>(random());
        std::string text;
        ASSERT_NO_THROW(text = FormatNumber(value));
        ASSERT_GE(text.size(), 1u);
        ASSERT_LE(text.size(), 22u) << text;
        if (!std::isfinite(value)) {
            continue;
        }
        if (text == "1.79769313486232E308" || text == "-1.79769313486232E308") {
            // Rounded to 15 digits, the largest doubles lie beyond the double range.
            EXPECT_THROW(ParseNumber(text), OverflowError);
            continue;
        }
        double back = 0;
        ASSERT_NO_THROW(back = ParseNumber(text)) << text;
        EXPECT_LE(std::fabs(back - value), RoundTripTolerance(value, text))
            << text << " read back as " << back << " from " << value;
    }
}

TEST(NumberTextRandom, TextOfTheLargestDoubleReadsAsOverflow) {
    // A consequence of 15 digits, kept as it is: the text is above the largest double.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::max()), "1.79769313486232E308");
    EXPECT_THROW(ParseNumber("1.79769313486232E308"), OverflowError);
    EXPECT_NO_THROW(ParseNumber("1.79769313486231E308"));
}

} // namespace
} // namespace velomat
