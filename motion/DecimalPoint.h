#pragma once
// Which decimal separator the number texts take from the user's regional settings, on every
// face (the window reads the desktop's locale, the web page the browser's).

#include <string_view>

namespace velomat {

/// The locale's decimal point (UTF-8) when it is exactly one ASCII character that the number
/// texts do not use otherwise (no digit, sign, "e", "E", space or control), else '.'. A
/// separator the grammar already uses would make texts ambiguous; no real locale has one.
/// Example: "," (German) gives ',', "." gives '.', "٫" (Arabic, U+066B) gives '.'.
constexpr char SeparatorForDecimalPoint(std::string_view point) {
    if (point.size() != 1)
        return '.';
    const char c = point.front();
    const bool usable = c > 0x20 && c < 0x7F && !(c >= '0' && c <= '9') && c != '+' && c != '-' &&
                        c != 'e' && c != 'E';
    return usable ? c : '.';
}

} // namespace velomat
