#pragma once
// The batch table of the result area: what the table items of the area's context menu work on.

#include "motion/BatchTable.h"

#include <string>

namespace velomat {

class ResultArea;

/// The area's text the table is taken from, UTF-8, lines separated by "\n": the whole lines
/// the selection touches when there is a selection (a selection ending at the very start of
/// a line leaves that line out), every line otherwise. Queued lines are flushed first.
std::string AreaTableText(ResultArea& area);

/// Tables of more characters than this are read from the area's document a block at a time,
/// not through a copy of their whole text, which would take 3 bytes a character at once (about
/// 140 MB for a million batch lines); below it the copy is the faster way. 8 Mi characters are
/// about 190,000 batch lines.
inline constexpr long long kWholeTextCharacters = 1LL << 23;

/// The batch table of AreaTableText(area). `wholeTextLimit` is for tests of either way.
BatchTable ReadAreaTable(ResultArea& area, long long wholeTextLimit = kWholeTextCharacters);

/// Whether AreaTableText(area) holds a batch line; stops at the first one.
bool AreaHasBatchLine(ResultArea& area);

} // namespace velomat
