#pragma once
// The history file: a CSV file that spreadsheets open and scripts read, one entry per line.
//
// UTF-8 with a byte-order mark, a header row of the column names (history/HistoryColumns.h),
// then the entries oldest first in their file form: times in UTC, numbers with ".", fields
// separated by ",", lines ended by CR LF (RFC 4180). At most kMaxHistoryEntries entries.
//
// The reader takes what it can from a damaged or hand-edited file: every line that is a whole,
// consistent entry is kept; every other non-empty line is skipped and counted (a cut line, a
// number that does not read, a wrong number of columns, a time or solve it does not know,
// values that do not fit the solve, text in another encoding). Fields may be quoted; lines may
// end with LF alone; the header row and the byte-order mark may be missing. Numbers are kept in
// the program's number text ("12.50" is kept as "12.5").
//
// Example: "Time,Solve,…\r\n2025-12-13T14:07:32Z,VtSt,,1,1,2,1,1,,2.5,,,,,,,\r\n" holds one
// entry; with a second line "2025-12-13T14:08:00Z,VtSt,,1,x,…" it still holds that one and
// one line is skipped.

#include "history/HistoryEntry.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velomat {

/// Entries kept: the newest ones when there are more.
inline constexpr std::size_t kMaxHistoryEntries = 10000;

/// The whole file for `entries` (oldest first); the last kMaxHistoryEntries of them when there
/// are more.
std::string HistoryFileText(std::span<const HistoryEntry> entries);

struct HistoryRead {
    /// Oldest first; the newest kMaxHistoryEntries when the file holds more.
    std::vector<HistoryEntry> entries;
    /// Non-empty lines that were not entries (a header row other than the expected one too).
    std::size_t skippedLines = 0;
};

/// The entries of a history file's content. Never throws but for memory.
HistoryRead ReadHistoryText(std::string_view text);

/// The entry of one line of the file (without its line end), or nothing when the line is not
/// one.
std::optional<HistoryEntry> ReadHistoryLine(std::string_view line);

} // namespace velomat
