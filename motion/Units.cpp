/*
 * Keeps the unit definitions in a table indexed by the Unit enumerator, the units allowed for each
 * quantity, and the conversions and text reading built on them. ReadTypedValue picks the unit
 * suffix, parses the number before it and converts that number to SI. It then derives a tolerance
 * from the number's last typed digit through HalfUnitOfLastDigit.
 */
#include "motion/Units.h"

#include "motion/Arithmetic.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace velomat {

namespace {

struct UnitEntry {
    Unit unit;
    std::string_view symbol;
    std::string_view alias; ///< a second spelling read, never shown; empty when none
    double num, den;        ///< one unit is num/den of the SI unit
};

// In the order of the enumeration.
constexpr std::array<UnitEntry, 19> kUnits = {{
    {Unit::MetrePerSecond, "m/s", "", 1, 1},
    {Unit::KilometrePerHour, "km/h", "kph", 5, 18},
    {Unit::MilePerHour, "mph", "mi/h", 44704, 100000},
    {Unit::FootPerSecond, "ft/s", "fps", 3048, 10000},
    {Unit::Knot, "knot", "kn", 1852, 3600},
    {Unit::MetrePerSecondSquared, "m/s²", "m/s^2", 1, 1},
    {Unit::FootPerSecondSquared, "ft/s²", "ft/s^2", 3048, 10000},
    {Unit::StandardGravity, "g", "", 980665, 100000},
    {Unit::Second, "s", "sec", 1, 1},
    {Unit::Millisecond, "ms", "", 1, 1000},
    {Unit::Minute, "min", "", 60, 1},
    {Unit::Hour, "h", "hr", 3600, 1},
    {Unit::Metre, "m", "", 1, 1},
    {Unit::Millimetre, "mm", "", 1, 1000},
    {Unit::Centimetre, "cm", "", 1, 100},
    {Unit::Kilometre, "km", "", 1000, 1},
    {Unit::Foot, "ft", "", 3048, 10000},
    {Unit::Inch, "in", "", 254, 10000},
    {Unit::Mile, "mi", "", 1609344, 1000},
}};

// The first entry of each list is the SI unit, which SiUnit takes with front().
constexpr Unit kSpeeds[] = {Unit::MetrePerSecond, Unit::KilometrePerHour, Unit::MilePerHour,
                            Unit::FootPerSecond, Unit::Knot};
constexpr Unit kAccelerations[] = {Unit::MetrePerSecondSquared, Unit::FootPerSecondSquared,
                                   Unit::StandardGravity};
constexpr Unit kTimes[] = {Unit::Second, Unit::Millisecond, Unit::Minute, Unit::Hour};
constexpr Unit kLengths[] = {Unit::Metre, Unit::Millimetre, Unit::Centimetre, Unit::Kilometre,
                             Unit::Foot,  Unit::Inch,       Unit::Mile};

// Indexes by the enumerator's value, so kUnits must list the units in the order of the
// enumeration.
const UnitEntry& EntryOf(Unit unit) {
    return kUnits[static_cast<std::size_t>(unit)];
}

// An empty alias never matches here, even though every text ends with an empty string.
bool EndsWithSymbol(std::string_view text, std::string_view symbol) {
    return !symbol.empty() && text.ends_with(symbol);
}

// Only spaces are removed; a tab is left in place and reaches the number parser.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string_view UnitSymbol(Unit unit) {
    return EntryOf(unit).symbol;
}

Unit SiUnit(Quantity q) {
    return UnitsOf(q).front();
}

std::span<const Unit> UnitsOf(Quantity q) {
    switch (q) {
    case Quantity::V0:
    case Quantity::Vt:
        return kSpeeds;
    case Quantity::A:
        return kAccelerations;
    case Quantity::T:
        return kTimes;
    case Quantity::S:
    case Quantity::S0:
    case Quantity::St:
        return kLengths;
    }
    // Reached only for a value outside the enumerators.
    return kLengths;
}

std::optional<Unit> FindUnit(Quantity q, std::string_view symbol) {
    for (const Unit unit : UnitsOf(q)) {
        const UnitEntry& entry = EntryOf(unit);
        if (symbol == entry.symbol || (!entry.alias.empty() && symbol == entry.alias)) {
            return unit;
        }
    }
    return std::nullopt;
}

double ToSi(double value, Unit unit) {
    const UnitEntry& e = EntryOf(unit);
    // Example: 36 km/h is (36·5)/18 = 180/18 = 10 m/s.
    return Store(Div(Mul(Widen(value), Widen(e.num)), Widen(e.den)));
}

double FromSi(double value, Unit unit) {
    const UnitEntry& e = EntryOf(unit);
    return Store(Div(Mul(Widen(value), Widen(e.den)), Widen(e.num)));
}

TypedValue ReadTypedValue(const std::string& text, Quantity q, Unit fallback) {
    const std::string_view trimmed = TrimEnd(text);
    // The longest symbol that ends the text and leaves a number before it: "mm" before "m".
    std::optional<Unit> best;
    std::size_t bestLength = 0;
    for (const Unit unit : UnitsOf(q)) {
        const UnitEntry& e = EntryOf(unit);
        for (const std::string_view symbol : {e.symbol, e.alias}) {
            // Only a strictly longer match replaces the current one, so of two equal-length
            // matches the first in list order stays. Example for a length: in "5 mm", "m" leaves
            // "5 m", which is not a number, so "mm" wins.
            if (EndsWithSymbol(trimmed, symbol) && symbol.size() > bestLength &&
                TryParseNumber(TrimEnd(trimmed.substr(0, trimmed.size() - symbol.size())))) {
                best = unit;
                bestLength = symbol.size();
            }
        }
    }
    TypedValue typed;
    // Without a unit the untrimmed text is parsed, so an error names the whole text as typed.
    std::string number = text;
    if (best) {
        number = std::string(TrimEnd(trimmed.substr(0, trimmed.size() - bestLength)));
        typed.unit = *best;
        typed.unitTyped = true;
    } else {
        typed.unit = fallback;
    }
    // ParseNumber again for its errors (overflow) and, without a unit, its message.
    const double value = ParseNumber(number);
    typed.si = ToSi(value, typed.unit);
    const double half = HalfUnitOfLastDigit(number);
    typed.tolerance = half == 0 ? 0.0 : ToSi(half, typed.unit);
    return typed;
}

double HalfUnitOfLastDigit(std::string_view text) {
    if (!TryParseNumber(text)) {
        return 0.0;
    }
    // The grammar is ParseNumber's: spaces, sign, digits, separator, digits, exponent.
    long fraction = 0;
    long exponent = 0;
    bool inFraction = false;
    std::size_t k = 0;
    // Counts the digits after the decimal separator, stopping at the exponent letter.
    for (; k < text.size(); ++k) {
        const char c = text[k];
        if (c == 'e' || c == 'E') {
            break;
        }
        if (c == DecimalSeparator()) {
            inFraction = true;
        } else if (c >= '0' && c <= '9' && inFraction) {
            ++fraction;
        }
    }
    if (k < text.size()) {
        const std::string rest(TrimEnd(text.substr(k + 1)));
        // strtol reads the exponent together with its sign.
        exponent = std::strtol(rest.c_str(), nullptr, 10);
    }
    // The last digit's place is the exponent minus the number of fraction digits, and half a unit
    // there is 5 one place lower. For "2.85": 0 - 2 - 1 = -3, giving 5E-3 = 0.005. For "1.5E3": 3
    // - 1 - 1 = 1, giving 5E1 = 50.
    const long place = std::clamp(exponent - fraction - 1, -330L, 300L);
    return ParseNumber("5E" + std::to_string(place));
}

} // namespace velomat
