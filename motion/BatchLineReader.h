#pragma once
// Reading back the lines a batch run writes ("ID:<i>,T=<t>,Vt=<vt>,St=<st>", see Batch.h).
//
// A line is accepted exactly when the batch run could have written it with the decimal
// separator now in force: "ID:", a row number in plain decimal from 0 to 2147483647 without
// leading zeros, then ",T=", ",Vt=" and ",St=" each followed by a number text that
// FormatNumber writes for the value ParseNumber reads from it ("INF", "-INF" and "NAN"
// included). Anything else is refused: spaces, a sign "+", "1.0" for "1", other fields,
// another order, a missing field, text after the last number, a line break.
//
// Example: "ID:1,T=0.01,Vt=1.01,St=1.01005" gives {1, 0.01, 1.01, 1.01005}; with the decimal
// separator ",", "ID:1,T=0,01,Vt=1,01,St=1,01005" gives the same row.

#include "motion/BatchRow.h"

#include <optional>
#include <string_view>

namespace velomat {

/// The row a batch line holds, or nothing when `line` (UTF-8, no line break) is not one.
/// Never throws.
std::optional<BatchRow> ReadBatchLine(std::string_view line);

} // namespace velomat
