/*
 * Writes pieces of JSON into a caller's string: numbers in std::to_chars's shortest round-trip
 * form, and strings in quotes with escapes.
 */
#include "cli/JsonText.h"

#include <charconv>
#include <cstdio>

namespace velomat::cli {

void AppendJsonNumber(std::string& out, double value) {
    // The longest shortest form: "-2.2250738585072014e-308".
    char text[32];
    // Given no format or precision, to_chars gives the shortest text that reads back to the same
    // double.
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace velomat::cli
