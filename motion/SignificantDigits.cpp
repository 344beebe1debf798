/*
 * Formats a double to a chosen number of significant digits. It rounds half away from zero on the
 * exact decimal expansion of the binary value, and switches to E notation for large or tiny
 * magnitudes.
 */
#include "motion/SignificantDigits.h"

#include "motion/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace velomat {

std::string FormatSignificant(double value, int digits) {
    // kProgramDigits, infinities, NaN and zero all keep FormatNumber's own text.
    if (digits == kProgramDigits || !std::isfinite(value) || value == 0) {
        return FormatNumber(value);
    }
    digits = std::clamp(digits, 1, 17);
    // The exact decimal expansion: a double has at most 767 significant digits.
    char buffer[1100];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 800);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    // text looks like "d.ddd…e±xx". mantissa joins the lead digit with the fraction digits and
    // drops the point.
    const std::size_t e = text.find('e');
    std::string mantissa;
    mantissa += text[0];
    mantissa += text.substr(2, e - 2);
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // Half away from zero: up exactly when the first digit cut is 5 or more.
    std::string kept = mantissa.substr(0, static_cast<std::size_t>(digits));
    // Carry example: 99.5 at 2 digits keeps "99", and the cut 5 turns it into "00". Then k < 0, so
    // the text becomes "10" and the exponent goes from 1 to 2. After trailing zeros are cut, this
    // prints "100".
    if (mantissa[static_cast<std::size_t>(digits)] >= '5') {
        int k = digits - 1;
        while (k >= 0 && kept[static_cast<std::size_t>(k)] == '9') {
            kept[static_cast<std::size_t>(k)] = '0';
            --k;
        }
        if (k < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[static_cast<std::size_t>(k)];
        }
    }
    while (kept.size() > 1 && kept.back() == '0') {
        kept.pop_back();
    }
    const char separator = DecimalSeparator();
    std::string out = value < 0 ? "-" : "";
    // Plain notation covers exponents -4 to 14: 0.00012345 at 3 digits gives "0.000123". Outside
    // that range, 1.5e20 gives "1.5E20".
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += kept;
        } else {
            const auto whole = static_cast<std::size_t>(exponent) + 1;
            if (kept.size() <= whole) {
                out += kept;
                out.append(whole - kept.size(), '0');
            } else {
                out += kept.substr(0, whole);
                out += separator;
                out += kept.substr(whole);
            }
        }
    } else {
        out += kept[0];
        if (kept.size() > 1) {
            out += separator;
            out += kept.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

} // namespace velomat
