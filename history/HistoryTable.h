#pragma once
// Entries of the history out to other programs: tab-separated text and an HTML table for the
// clipboard, and a CSV file, as the result area's table items write a batch table
// (motion/TableText.h, results/TableExport.h).
//
// All three hold the header row of the column names and one row per entry in the order given,
// in the copy form of history/HistoryColumns.h (local time, numbers with the decimal separator
// in force, reasons in `language`). TSV separates by a tab and ends lines with LF; CSV is
// UTF-8 with a byte-order mark, separates by "," while the decimal separator is "." and by
// ";" while it is ",", quotes what needs it (RFC 4180) and ends lines with CR LF.

#include "history/HistoryEntry.h"
#include "motion/TableText.h"
#include "motion/TextLanguage.h"

#include <span>
#include <string>

namespace velomat {

/// TSV or CSV (the CSV with its byte-order mark).
std::string HistoryTableText(std::span<const HistoryEntry* const> entries, TableStyle style,
                             TextLanguage language);

/// "<html>…<table>" with a row of <th> and a row of <td> per entry; cells HTML-escaped.
std::string HistoryTableHtml(std::span<const HistoryEntry* const> entries, TextLanguage language);

} // namespace velomat
