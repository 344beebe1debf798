// Fuzzes the reading of a value with a unit: any bytes, for any quantity, give a finite value
// in SI or one of the number reader's two errors, never a crash, a hang or a read out of
// bounds; a unit read is one of the quantity's own, and the tolerance is never negative.

#include "fuzz/FuzzCheck.h"
#include "motion/Errors.h"
#include "motion/Units.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using velomat::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the quantity.
    const auto q = static_cast<velomat::Quantity>(data[0] % 7);
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const velomat::TypedValue typed = velomat::ReadTypedValue(text, q, velomat::SiUnit(q));
        Check(std::isfinite(typed.si));
        Check(typed.tolerance >= 0);
        const auto units = velomat::UnitsOf(q);
        Check(std::find(units.begin(), units.end(), typed.unit) != units.end());
    } catch (const velomat::ConvertError&) {
    } catch (const velomat::OverflowError&) {
    }
    return 0;
}
