#pragma once
// The result area's capacity: how many characters the area takes, the rule every face that
// shows the batch lines keeps (the window's text box and the web page's list alike).
//
// A line break between two lines counts as two characters (CR LF), and appending a line costs
// its characters (UTF-16 code units, as the window's text box counts them) plus one break.
// A line whose cost exceeds the room left is refused whole with LineInsertionError, and a
// batch run ends there. The capacity is DefaultAreaCapacity until the first successful load
// of a result file, LoadedAreaCapacity after it.
//
// Example: an empty area of capacity 65536 takes 1985 lines "ID:<i>,T=…" of 31 characters
// (33 each with the break) and refuses the 1986th.

#include "motion/Errors.h"

#include <cstdint>

namespace velomat {

inline constexpr std::int64_t DefaultAreaCapacity = 65536;
inline constexpr std::int64_t LoadedAreaCapacity = 2147483632;

/// "RichEdit line insertion error": the area's capacity does not allow another line.
class LineInsertionError : public Exception {
public:
    LineInsertionError() : Exception("RichEdit line insertion error") {}
};

/// What appending a line of `units` UTF-16 code units (no break inside) adds to the area.
constexpr std::int64_t AreaLineCost(std::int64_t units) {
    return units + 2;
}

/// Whether a line of that cost fits in the room left (capacity minus the area's length).
constexpr bool AreaLineFits(std::int64_t cost, std::int64_t room) {
    return cost <= room;
}

} // namespace velomat
