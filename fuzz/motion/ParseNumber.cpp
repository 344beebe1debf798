// Fuzzes the number reader: any bytes give a value or one of its two errors, never a crash,
// a hang or a read out of bounds; a value's text reads back without a conversion error.

#include "fuzz/FuzzCheck.h"
#include "motion/Errors.h"
#include "motion/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using velomat::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte chooses the separator now and then, so the comma is fuzzed as well.
    const bool comma = size > 0 && data[0] == ',';
    velomat::SetDecimalSeparator(comma ? ',' : '.');
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    try {
        value = velomat::ParseNumber(text);
    } catch (const velomat::ConvertError&) {
        return 0;
    } catch (const velomat::OverflowError&) {
        return 0;
    }
    Check(std::isfinite(value));
    const std::string written = velomat::FormatNumber(value);
    Check(!written.empty() && written.size() <= 22);
    try {
        const double back = velomat::ParseNumber(written);
        // Fifteen digits: close, not necessarily equal.
        Check(std::fabs(back - value) <= std::fabs(value) * 1e-13 + 1e-300);
    } catch (const velomat::OverflowError&) {
        // Only the largest doubles round, at 15 digits, beyond the double range.
        Check(std::fabs(value) > 1.7976931348623e308);
    }
    velomat::SetDecimalSeparator('.');
    return 0;
}
