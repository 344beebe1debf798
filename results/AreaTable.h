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

/// The batch table of AreaTableText(area), read line by line from the area's document
/// (without a copy of its whole text).
BatchTable ReadAreaTable(ResultArea& area);

/// Whether AreaTableText(area) holds a batch line; stops at the first one.
bool AreaHasBatchLine(ResultArea& area);

} // namespace velomat
