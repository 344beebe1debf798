#pragma once
// `velomat-cli table`: the batch run of the batch page, streamed row by row.

#include "cli/OutputChannel.h"
#include "cli/Requests.h"

#include <cstdint>

namespace velomat::cli {

/// Reads the record (ReadRecord), counts the rows (ComputeStepCount) and writes every row,
/// row i computed by ComputeBatchRow: the rows, and in the lines format the very lines
/// (AppendBatchLine), that the batch page appends. Rows are written in pieces as they are
/// made, so memory stays the same however long the run; no series is kept (see
/// ComputeBatchRow for why the rows are still the window's).
///
/// Formats, one line end each: lines "ID:0,T=0,Vt=1,St=1\n"; tsv and csv the header and rows
/// of AppendTableHeader / AppendTableRow, a csv file of -o starting with a UTF-8 byte order
/// mark; json "[", then per row "\n{"ID":0,"T":"0","Vt":"1","St":"1"}" with "," between
/// rows, then "\n]\n" (numbers as JSON numbers with jsonNumbers). A run of no rows writes the
/// header, "[\n]\n" or nothing. Returns the number of rows written.
///
/// The output goes to standardOutput, or with request.output to that file through a
/// ReplacementFile, replaced only when every row was written. Errors: those of ReadRecord and
/// ComputeStepCount before anything is written; OverflowError in a row after the rows before
/// it, the json array closed after them (standard output only; an -o file stays as it was);
/// CannotCreateFileError, WriteError
/// and ClosedPipeError from the output.
std::int32_t RunTable(const TableRequest& request, OutputChannel& standardOutput);

} // namespace velomat::cli
