#pragma once
// Batch rows as table text, for spreadsheets and other tools: tab-separated (TSV) or
// comma-separated (CSV, RFC 4180) columns "ID", "T(s)", "Vt(m/s)", "St(m)", optionally
// preceded by "Run" when the rows of several runs share one table.
//
// The numbers are the program's number text (FormatNumber: 15 significant digits, the decimal
// separator in force) and the ids and runs plain decimal (FormatWhole), so every value reads
// as it does in the row's batch line. CSV separates its fields by ',' while the decimal
// separator is '.', by ';' when it is ',' (what spreadsheets of comma regions expect), and
// ends every line with CR LF; TSV separates by a tab and ends lines with LF.
//
// Example, the rows 0 and 1 of the sample run (T1 0, DeltaT 0.01, S0 = V0 = A = 1) as CSV:
//   with ".": "ID,T(s),Vt(m/s),St(m)\r\n"  "0,0,1,1\r\n"  "1,0.01,1.01,1.01005\r\n"
//   with ",": "ID;T(s);Vt(m/s);St(m)\r\n"  "0;0;1;1\r\n"  "1;0,01;1,01;1,01005\r\n"
// and as TSV with withRun (run 1): "Run\tID\tT(s)\tVt(m/s)\tSt(m)\n" "1\t1\t0.01\t1.01\t1.01005\n".
//
// The header and the texts of ids and numbers never hold a CSV separator, a quote or a line
// break with the separators the program uses, so they are written bare; should the decimal
// separator ever be a quote or a line break, the number fields are quoted by AppendCsvField
// and the CSV stays well-formed. TSV has no quoting: it needs a decimal separator other than
// a tab, CR or LF, which the program never sets.

#include <cstdint>
#include <string>
#include <string_view>

namespace velomat {

enum class TableStyle { Tsv, Csv };

/// Tsv: '\t'. Csv: ',' unless DecimalSeparator() is ',', then ';'.
char TableFieldSeparator(TableStyle style);

/// Tsv: "\n". Csv: "\r\n".
const char* TableLineEnd(TableStyle style);

/// Appends the header row and its line end: "ID", "T(s)", "Vt(m/s)", "St(m)", preceded by
/// "Run" when withRun.
void AppendTableHeader(std::string& out, TableStyle style, bool withRun);

/// Appends one row and its line end: id, t, vt, st, preceded by run when withRun (runs count
/// from 1; run is ignored otherwise). Example (Csv, "."): 7, 0.75, -1.5, 1e-5 gives
/// "7,0.75,-1.5,1E-5\r\n".
void AppendTableRow(std::string& out, TableStyle style, bool withRun, std::int64_t run,
                    std::int32_t id, double t, double vt, double st);

/// Appends field as one CSV field (RFC 4180): unchanged when it holds neither separator, '"',
/// CR nor LF; otherwise enclosed in quotes, with every quote inside doubled.
/// Example, separator ',': `a,"b` gives `"a,""b"`; `T(s)` stays `T(s)`.
void AppendCsvField(std::string& out, std::string_view field, char separator);

} // namespace velomat
