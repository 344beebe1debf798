// The reading of a value with a unit on seeded random input: any bytes give a finite SI value
// with a unit of the quantity, or one of the number reader's two errors; a random number with
// a random unit of its quantity reads back as that number in that unit.

#include "motion/Errors.h"
#include "motion/NumberText.h"
#include "motion/Units.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velomat {
namespace {

TEST(TypedValueRandom, AnyBytesGiveAValueOrOneOfTheTwoErrors) {
    std::mt19937_64 random(3600);
    const std::string pieces[] = {"km/h", "m/s", "g", "ft", " ", "1", "e", ".", "-", "²", "/"};
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 12);
        for (int k = 0; k < length; ++k) {
            if (random() % 2 == 0) {
                text += pieces[random() % std::size(pieces)];
            } else {
                text += static_cast<char>(random() % 256);
            }
        }
        const auto q = static_cast<Quantity>(random() % 7);
        try {
            const TypedValue typed = ReadTypedValue(text, q, SiUnit(q));
            EXPECT_TRUE(std::isfinite(typed.si));
            EXPECT_GE(typed.tolerance, 0);
            const auto units = UnitsOf(q);
            EXPECT_NE(std::find(units.begin(), units.end(), typed.unit), units.end());
        } catch (const ConvertError& error) {
            const std::string message = "'" + text + "' is not a valid floating point value";
            ASSERT_STREQ(error.what(), message.c_str());
        } catch (const OverflowError& error) {
            ASSERT_STREQ(error.what(), "Floating point overflow");
        }
    }
}

TEST(TypedValueRandom, ANumberWithAUnitReadsAsThatNumberInThatUnit) {
    std::mt19937_64 random(1852);
    for (int i = 0; i < 20000; ++i) {
        const auto q = static_cast<Quantity>(random() % 7);
        const auto units = UnitsOf(q);
        const Unit unit = units[random() % units.size()];
        const std::string number =
            std::to_string(static_cast<long long>(random() % 2000001) - 1000000) + "." +
            std::to_string(random() % 1000);
        const std::string space = random() % 2 == 0 ? " " : "";
        const std::string text = number + space + std::string(UnitSymbol(unit));
        SCOPED_TRACE(text);
        const TypedValue typed = ReadTypedValue(text, q, SiUnit(q));
        EXPECT_EQ(typed.unit, unit);
        EXPECT_TRUE(typed.unitTyped);
        EXPECT_EQ(typed.si, ToSi(ParseNumber(number), unit));
    }
}

} // namespace
} // namespace velomat
