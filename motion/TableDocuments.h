#pragma once
// A batch table as whole documents for other programs, on every face: tab-separated text and
// an HTML table for the clipboard, a CSV file, and the status line that says what was done.
//
// Columns "ID", "T(s)", "Vt(m/s)", "St(m)"; the numbers are the program's number texts
// (motion/TableText.h), so each cell holds exactly the text of its batch line.

#include "motion/BatchTable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace velomat {

/// Tab-separated text: a header row, one line per row, runs separated by one empty line.
/// Example: "ID\tT(s)\tVt(m/s)\tSt(m)\n0\t0\t1\t1\n1\t0.01\t1.01\t1.01005\n".
std::string TableTsvText(const BatchTable& table);

/// An HTML document holding a table with the same cells as TableTsvText (a header row of
/// <th>, runs separated by an empty row), for programs that paste HTML tables cell by cell.
std::string TableHtmlText(const BatchTable& table);

/// The bytes of a CSV file of the table: UTF-8 with a byte-order mark, CR LF line ends, a
/// header row, a first column "Run" (counting from 1) when the table has more than one run;
/// fields separated by "," while the decimal separator is "." and by ";" while it is ",".
/// Handed to `sink` (a callable taking const std::string&) in pieces of about `pieceBytes`,
/// in order, so that a big table need not be held whole.
template <typename Sink>
void WriteTableCsv(const BatchTable& table, std::size_t pieceBytes, Sink&& sink);

/// The whole CSV file as one string.
std::string TableCsvText(const BatchTable& table);

/// What a table item did, in both languages: "<verb> <n> 行 / <Verb> <n> rows", with
/// "，跳过其他 <k> 行" / ", <k> other lines skipped" when lines that were not batch lines were
/// left out. Example: ("已复制", "Copied", 1, 2) gives "已复制 1 行，跳过其他 2 行 / Copied 1
/// row, 2 other lines skipped".
std::string TableStatusText(std::string_view chineseVerb, std::string_view englishVerb,
                            std::size_t rows, std::size_t skipped);

/// "没有批计算结果行 / No batch lines found": a table item on a text without batch lines.
inline constexpr std::string_view kNoBatchLinesText = "没有批计算结果行 / No batch lines found";

} // namespace velomat

#include "motion/TableText.h"

namespace velomat {

template <typename Sink>
void WriteTableCsv(const BatchTable& table, std::size_t pieceBytes, Sink&& sink) {
    const bool withRun = table.RunCount() > 1;
    std::string piece = "\xEF\xBB\xBF";
    AppendTableHeader(piece, TableStyle::Csv, withRun);
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            const BatchRow& row = table.rows[i];
            AppendTableRow(piece, TableStyle::Csv, withRun, static_cast<std::int64_t>(run + 1),
                           row.id, row.t, row.vt, row.st);
            if (piece.size() >= pieceBytes) {
                sink(piece);
                piece.clear();
            }
        }
    }
    sink(piece);
}

} // namespace velomat
