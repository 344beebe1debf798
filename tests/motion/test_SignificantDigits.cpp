// Results rounded to the digits chosen: from the exact binary value, half away from zero, in
// the program's notation. Each expected text is the decimal expansion of the double rounded
// by hand (0.15 is stored as 0.1499999999999999944..., 9.995 as 9.99499999999999921...).

#include "SeparatorScope.h"
#include "motion/SignificantDigits.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

TEST(SignificantDigits, RoundsTheBinaryValueHalfAwayFromZero) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {1.23456, 3, "1.23"},
        {0.125, 2, "0.13"}, // exactly half: away from zero
        {-0.125, 2, "-0.13"},
        {2.5, 1, "3"},
        {-2.5, 1, "-3"},
        {0.15, 1, "0.1"},   // stored below the half
        {9.995, 3, "9.99"}, // stored below the half
        {9.9996, 4, "10"},  // carries into a new digit
        {123456, 3, "123000"},
        {0.00012345, 3, "0.000123"},
        {0.000099996, 4, "0.0001"},
        {1.5e-7, 3, "1.5E-7"},
        {6.02214076e23, 4, "6.022E23"},
        {999999999999999.9, 3, "1E15"},
        {-7.6, 6, "-7.6"},
        {2.81187236592898, 5, "2.8119"},
        {0.0, 3, "0"},
        {0.1 + 0.2, kProgramDigits, "0.3"}, // the program's text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatSignificant(c.value, c.digits), c.text);
    }
}

TEST(SignificantDigits, UsesTheDecimalSeparator) {
    const testing::SeparatorScope comma(',');
    EXPECT_EQ(FormatSignificant(2.81187236592898, 3), "2,81");
    EXPECT_EQ(FormatSignificant(1.5e-7, 3), "1,5E-7");
}

} // namespace
} // namespace velomat
