#pragma once
// A batch table out to spreadsheets: clipboard data and CSV files.
//
// Columns "ID", "T(s)", "Vt(m/s)", "St(m)"; the numbers are the program's number texts
// (15 significant digits, the decimal separator in force), so each cell holds exactly the
// text of its batch line.

#include "motion/BatchTable.h"

#include <QString>

class QMimeData;

namespace velomat {

/// Tab-separated text: a header row, one line per row, runs separated by one empty line.
/// Example: "ID\tT(s)\tVt(m/s)\tSt(m)\n0\t0\t1\t1\n1\t0.01\t1.01\t1.01005\n".
QString TableTsv(const BatchTable& table);

/// An HTML table with the same cells as TableTsv (a header row of <th>, runs separated by an
/// empty row), for programs that paste HTML tables cell by cell.
QString TableHtml(const BatchTable& table);

/// Clipboard data holding the table both as text/plain (TableTsv) and as text/html.
QMimeData* TableMimeData(const BatchTable& table);

/// Writes the table as a CSV file: UTF-8 with a byte-order mark, CR LF line ends, a header
/// row, a first column "Run" (counting from 1) when the table has more than one run; fields
/// separated by "," while the decimal separator is "." and by ";" while it is ",". The file
/// is written beside the target and replaces it only when complete. Throws
/// CannotCreateFileError ("Cannot create file <path>") or SaveStreamError ("Failed to Save
/// Stream"); the file that was there is then unchanged.
void ExportCsv(const BatchTable& table, const QString& path);

} // namespace velomat
