#pragma once
// The units a value may be typed or shown in, with their exact definitions, and the reading
// of a value with a unit after it ("36 km/h", "-1 g").
//
// Each unit is num/den of its SI unit, both whole numbers held exactly by a double:
//   speed         m/s, km/h = 5/18, mph = 44704/100000, ft/s = 3048/10000, knot = 1852/3600
//   acceleration  m/s², ft/s² = 3048/10000, g = 980665/100000 (standard gravity)
//   time          s, ms = 1/1000, min = 60, h = 3600
//   length        m, mm = 1/1000, cm = 1/100, km = 1000, ft = 3048/10000, in = 254/10000,
//                 mi = 1609344/1000
// A value goes to SI through the program's arithmetic as Store((x · num) / den), one
// multiplication then one division, each rounded once to extended; back from SI as
// Store((x · den) / num). The SI units (num = den = 1) leave every value as it is.
//
// Example: ReadTypedValue("36 km/h", Quantity::V0) is 10 m/s, shown in km/h; "36" alone is
// 36 m/s. "1.5 g" is 14.709975 m/s².

#include "motion/MotionQuantity.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velomat {

enum class Unit {
    MetrePerSecond,
    KilometrePerHour,
    MilePerHour,
    FootPerSecond,
    Knot,
    MetrePerSecondSquared,
    FootPerSecondSquared,
    StandardGravity,
    Second,
    Millisecond,
    Minute,
    Hour,
    Metre,
    Millimetre,
    Centimetre,
    Kilometre,
    Foot,
    Inch,
    Mile,
};

/// "m/s", "km/h", "mph", "ft/s", "knot", "m/s²", "ft/s²", "g", "s", "ms", "min", "h", "m",
/// "mm", "cm", "km", "ft", "in", "mi": the symbol shown after a value.
std::string_view UnitSymbol(Unit unit);

/// The SI unit of a quantity: m/s for V0 and Vt, m/s² for A, s for T, m for S, S0, St.
Unit SiUnit(Quantity q);

/// The units of the quantity's kind, SI first, in the order of the table above.
std::span<const Unit> UnitsOf(Quantity q);

/// The unit of q whose symbol (or a second spelling: "m/s^2", "ft/s^2", "kn", "sec", "hr")
/// is `symbol`, as typed (case matters: "ms" is not "Ms"). Nothing when q has no such unit.
std::optional<Unit> FindUnit(Quantity q, std::string_view symbol);

/// value (in unit) in SI: Store((value · num) / den). Throws OverflowError beyond doubles.
double ToSi(double value, Unit unit);
/// value (in SI) in unit: Store((value · den) / num). Throws OverflowError beyond doubles.
double FromSi(double value, Unit unit);

/// A value as typed: the number with an optional unit after it (spaces between allowed).
struct TypedValue {
    double si = 0.0; ///< the value in SI
    Unit unit{};     ///< the unit typed, or the default unit when none was
    bool unitTyped = false;
    double tolerance = 0.0; ///< half a unit of the last digit typed, in SI
};

/// Reads "36 km/h", "36km/h", " -1 g ", "2.85" (in `fallback`, the unit of q when none is
/// typed). The number is read by ParseNumber (motion/NumberText.h), with its errors: a text
/// that is not a number with a unit of q throws ConvertError for the whole text, e.g.
/// "'36 km' is not a valid floating point value" for a speed.
TypedValue ReadTypedValue(const std::string& text, Quantity q, Unit fallback);

/// Half a unit of the last digit of a number text ParseNumber reads: "2.85" 0.005, "4.5"
/// 0.05, "120" 0.5, "1.5E3" 50, "-0.070" 0.0005; 0 for a text it does not read.
double HalfUnitOfLastDigit(std::string_view text);

} // namespace velomat
