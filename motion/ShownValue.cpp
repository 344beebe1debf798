/*
 * Turns SI values into display text using a ValueStyle's chosen units and digit count. UnitOf
 * picks each quantity's unit slot, and both formatters convert through it before formatting.
 */
#include "motion/ShownValue.h"

namespace velomat {

Unit ValueStyle::UnitOf(Quantity q) const {
    const auto index = static_cast<std::size_t>(q);
    return index < units.size() ? units[index] : units[static_cast<std::size_t>(Quantity::S)];
}

// Only kMotionQuantities are checked, each through UnitOf, against its SI unit.
bool ValueStyle::AllSi() const {
    for (const Quantity q : kMotionQuantities) {
        if (UnitOf(q) != SiUnit(q)) {
            return false;
        }
    }
    return true;
}

std::string ShownNumber(double si, Quantity q, const ValueStyle& style) {
    return FormatSignificant(FromSi(si, style.UnitOf(q)), style.digits);
}

std::string ShownValue(double si, Quantity q, const ValueStyle& style) {
    std::string text = ShownNumber(si, q, style);
    text += ' ';
    text += UnitSymbol(style.UnitOf(q));
    return text;
}

} // namespace velomat
