// Units: each unit's exact definition applied to a typed value, the unit typed after the
// number, the way back from SI, and the half unit of the last typed digit. Expected values are
// the definitions worked out by hand (km/h = 5/18 m/s, mph = 0.44704 m/s, ft = 0.3048 m, in =
// 0.0254 m, mi = 1609.344 m, knot = 1852/3600 m/s, g = 9.80665 m/s²).

#include "FaultOf.h"
#include "SeparatorScope.h"
#include "motion/GravityPresets.h"
#include "motion/NumberText.h"
#include "motion/Units.h"

#include <gtest/gtest.h>
#include <string>

namespace velomat {
namespace {

using testing::FaultOf;
using testing::SeparatorScope;
using enum Quantity;

// si is compared as FormatNumber text, so a converted value must match the printed digits.
struct UnitCase {
    const char* typed;
    Quantity quantity;
    Unit unit;      // the unit read
    const char* si; // the value in SI, in the program's text
};

// The quantity's own SI unit is the fallback, so only the typed suffix picks the unit; spaces
// before, after and between are allowed, and kph, kn and ^2 are read as well. For example 20 knot
// is 20·1852/3600 = 10.2888… m/s, and 18 kn is 9.26 m/s.
TEST(Units, EachUnitAndSuffixConvertsByItsDefinition) {
    const UnitCase cases[] = {
        {"12", V0, Unit::MetrePerSecond, "12"},
        {"12 m/s", Vt, Unit::MetrePerSecond, "12"},
        {"36 km/h", V0, Unit::KilometrePerHour, "10"},
        {"36km/h", V0, Unit::KilometrePerHour, "10"},
        {" -72 kph ", Vt, Unit::KilometrePerHour, "-20"},
        {"60 mph", V0, Unit::MilePerHour, "26.8224"},
        {"10 ft/s", V0, Unit::FootPerSecond, "3.048"},
        {"20 knot", V0, Unit::Knot, "10.2888888888889"},
        {"18kn", V0, Unit::Knot, "9.26"},
        {"5 m/s²", A, Unit::MetrePerSecondSquared, "5"},
        {"5 m/s^2", A, Unit::MetrePerSecondSquared, "5"},
        {"3 ft/s²", A, Unit::FootPerSecondSquared, "0.9144"},
        {"-1 g", A, Unit::StandardGravity, "-9.80665"},
        {"-1g", A, Unit::StandardGravity, "-9.80665"},
        {"2.5 g", A, Unit::StandardGravity, "24.516625"},
        {"3 s", T, Unit::Second, "3"},
        {"250 ms", T, Unit::Millisecond, "0.25"},
        {"1.5 min", T, Unit::Minute, "90"},
        {"2 h", T, Unit::Hour, "7200"},
        {"1e3 m", S, Unit::Metre, "1000"},
        {"1500 mm", S, Unit::Millimetre, "1.5"},
        {"12 cm", S, Unit::Centimetre, "0.12"},
        {"1.2 km", St, Unit::Kilometre, "1200"},
        {"10 ft", S0, Unit::Foot, "3.048"},
        {"12 in", S, Unit::Inch, "0.3048"},
        {"2 mi", S, Unit::Mile, "3218.688"},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const TypedValue typed = ReadTypedValue(c.typed, c.quantity, SiUnit(c.quantity));
        EXPECT_EQ(typed.unit, c.unit);
        EXPECT_EQ(FormatNumber(typed.si), c.si);
    }
}

// FromSi divides by the same definitions: 3218.688 m / 1609.344 = 2 mi, and 1 m / 0.3048 =
// 3.28083989501312 ft.
TEST(Units, TheWayBackFromSiGivesTheUnitsValue) {
    EXPECT_EQ(FormatNumber(FromSi(10, Unit::KilometrePerHour)), "36");
    EXPECT_EQ(FormatNumber(FromSi(26.8224, Unit::MilePerHour)), "60");
    EXPECT_EQ(FormatNumber(FromSi(-9.80665, Unit::StandardGravity)), "-1");
    EXPECT_EQ(FormatNumber(FromSi(3218.688, Unit::Mile)), "2");
    EXPECT_EQ(FormatNumber(FromSi(0.25, Unit::Millisecond)), "250");
    EXPECT_EQ(FormatNumber(FromSi(1, Unit::Foot)), "3.28083989501312");
}

// With no suffix the number is read in the fallback unit passed third, here km/h, so 36 gives 10
// m/s and unitTyped stays false.
TEST(Units, WithoutAUnitTheFallbackUnitCounts) {
    const TypedValue typed = ReadTypedValue("36", V0, Unit::KilometrePerHour);
    EXPECT_FALSE(typed.unitTyped);
    EXPECT_EQ(typed.si, 10);
}

// A unit of another quantity (km for a velocity, g for a time), an upper-case symbol, a unit with
// no number, a chained unit and empty text all give the convert error quoting the text. Overflow
// comes from the number itself (1e400) or from its conversion to SI (1e308 km is 1e311 m).
TEST(Units, TextsThatAreNoValueWithAUnitOfTheQuantity) {
    const struct {
        const char* typed;
        Quantity quantity;
        const char* fault;
    } cases[] = {
        {"36 km", V0, "'36 km' is not a valid floating point value"},
        {"km/h", V0, "'km/h' is not a valid floating point value"},
        {"36 KM/H", V0, "'36 KM/H' is not a valid floating point value"},
        {"1 g", T, "'1 g' is not a valid floating point value"},
        {"36 km/h/h", V0, "'36 km/h/h' is not a valid floating point value"},
        {"", S, "'' is not a valid floating point value"},
        {"1e308 km", S, "Floating point overflow"},
        {"1e400", S, "Floating point overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FaultOf([&] { ReadTypedValue(c.typed, c.quantity, SiUnit(c.quantity)); }),
                  c.fault);
    }
}

// The last typed digit fixes the step, and the exponent moves it: 1.5E3 ends in hundreds, so half
// is 50, and 2e-3 gives 0.0005. The trailing zero in -0.070 counts as typed, and text that is no
// number gives 0.
TEST(Units, HalfAUnitOfTheLastTypedDigit) {
    const struct {
        const char* typed;
        double half;
    } cases[] = {
        {"2.85", 0.005},    {"4.5", 0.05}, {"120", 0.5},     {"1.5E3", 50},
        {"-0.070", 0.0005}, {" 3 ", 0.5},  {"2e-3", 0.0005}, {"abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(HalfUnitOfLastDigit(c.typed), c.half);
    }
    // In the unit typed: half of 1 km/h is 5/36 m/s.
    EXPECT_EQ(FormatNumber(ReadTypedValue("36 km/h", V0, Unit::MetrePerSecond).tolerance),
              "0.138888888888889");
    // Under a ',' decimal separator, "2,85" is read with the comma as its decimal mark and gives
    // the same half as "2.85".
    const SeparatorScope comma(',');
    EXPECT_EQ(HalfUnitOfLastDigit("2,85"), 0.005);
}

// Velocity has 5 units, acceleration 3, time 4 and distance 7. FindUnit searches only the units of
// the quantity given, so "g" is found for A but not for V0.
TEST(Units, SymbolsAndTheUnitsOfEachQuantity) {
    EXPECT_EQ(UnitSymbol(Unit::MetrePerSecondSquared), "m/s²");
    EXPECT_EQ(UnitsOf(V0).size(), 5u);
    EXPECT_EQ(UnitsOf(A).size(), 3u);
    EXPECT_EQ(UnitsOf(T).size(), 4u);
    EXPECT_EQ(UnitsOf(S).size(), 7u);
    EXPECT_EQ(FindUnit(A, "g"), Unit::StandardGravity);
    EXPECT_EQ(FindUnit(V0, "g"), std::nullopt);
    EXPECT_EQ(SiUnit(St), Unit::Metre);
}

// Up is positive, so every preset acceleration is negative; only Earth's text has no approximate
// mark.
TEST(Units, GravityPresetsUpIsPositive) {
    ASSERT_EQ(kGravityPresets.size(), 4u);
    EXPECT_EQ(GravityPresetText(kGravityPresets[0], TextLanguage::English), "Earth -9.80665 m/s²");
    EXPECT_EQ(GravityPresetText(kGravityPresets[1], TextLanguage::English),
              "Moon -1.62 m/s² (approximate)");
    EXPECT_EQ(GravityPresetText(kGravityPresets[2], TextLanguage::Chinese),
              "火星 -3.71 m/s²（近似值）");
    EXPECT_EQ(GravityPresetText(kGravityPresets[3], TextLanguage::Chinese),
              "木星 -24.79 m/s²（近似值）");
    // Earth's is g itself.
    EXPECT_EQ(kGravityPresets[0].a, ReadTypedValue("-1 g", A, Unit::MetrePerSecondSquared).si);
}

} // namespace
} // namespace velomat
