#pragma once
// The times of history entries as text: UTC in the history file, local time where people read
// them. Times are whole seconds since 1970-01-01 00:00:00 UTC.
//
// Example: 1765634852 is "2025-12-13T14:07:32Z"; in a zone 8 hours ahead of UTC its local text
// is "2025-12-13 22:07:32".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velomat {

/// "YYYY-MM-DDTHH:MM:SSZ". Times outside the years 1970 to 9999 are brought to their ends.
std::string UtcTimeText(std::int64_t time);

/// The time of a text UtcTimeText writes, exactly that form: digits where it has digits, a
/// real day of a real month in the years 1970 to 9999, hours below 24, minutes and seconds
/// below 60. Nothing for any other text.
std::optional<std::int64_t> ParseUtcTimeText(std::string_view text);

/// "YYYY-MM-DD HH:MM:SS" in the time zone of the system (its rules for that date).
std::string LocalTimeText(std::int64_t time);

/// The time now, whole seconds.
std::int64_t CurrentTime();

} // namespace velomat
