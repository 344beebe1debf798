#pragma once
// The reading of the stored language flag: a value text of the settings file converted to a
// signed 32-bit integer.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velomat {

/// Converts a value text to a signed 32-bit integer, or nothing when it does not convert.
///
/// The whole text must be used up:
/// - spaces (character 32 only) at the start are skipped; nothing else is skipped, so a tab,
///   a trailing space or any other character left over fails;
/// - decimal: an optional "-" or "+", then one or more digits 0-9 (leading zeros allowed),
///   the value within -2147483648 .. 2147483647;
/// - hexadecimal: a marker "$", "x", "X", "0x" or "0X", then one or more hexadecimal digits
///   with at most eight significant ones, whose 32 bits are taken as signed ("$FFFFFFFF" is
///   -1); no sign may stand before the marker;
/// - the empty text and a text of spaces only fail.
/// Examples: "00" -> 0, "-0" -> 0, "0x1" -> 1, "$80000000" -> -2147483648;
/// "0.0", "-$1", "0x", "2147483648", "$100000000" -> nothing.
std::optional<std::int32_t> ConvertIniInteger(std::string_view text);

} // namespace velomat
