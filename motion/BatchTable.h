#pragma once
// The batch table behind a text: its batch lines in order, split into runs.
//
// A run is a stretch of batch lines whose row numbers go up by one from line to line; a
// row number that is not the previous one plus one starts a new run (a second run appended
// without clearing starts again at 0; a selection may start anywhere). Lines that are not
// batch lines (BatchLineReader.h) are skipped without ending the run; non-empty ones are
// counted, empty ones are not (every batch run leaves an empty line at the end).
//
// Example: "ID:0,…\nID:1,…\nnotes\nID:0,…\n" gives three rows in two runs, one line skipped.

#include "motion/BatchLineReader.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace velomat {

struct BatchTable {
    std::vector<BatchRow> rows;
    /// Index in `rows` of the first row of each run, ascending; empty when there are no rows.
    std::vector<std::size_t> runStarts;
    /// Non-empty lines that were not batch lines.
    std::size_t skippedLines = 0;

    std::size_t RunCount() const { return runStarts.size(); }
    /// The rows of run `run` (0-based) are rows[RunBegin(run)] up to rows[RunEnd(run)].
    std::size_t RunBegin(std::size_t run) const { return runStarts[run]; }
    std::size_t RunEnd(std::size_t run) const {
        return run + 1 < runStarts.size() ? runStarts[run + 1] : rows.size();
    }
};

/// Builds a table line by line, for callers that walk lines of their own.
class BatchTableBuilder {
public:
    /// Takes one line (UTF-8, without its line break).
    void Add(std::string_view line);
    /// The table of the lines added so far; the builder is empty afterwards.
    BatchTable Take();

private:
    BatchTable table_;
};

/// The table of `text`, lines separated by "\n" (UTF-8). Never throws but for memory.
BatchTable ReadBatchTable(std::string_view text);

/// Whether `text` holds at least one batch line; stops at the first one.
bool HasBatchLine(std::string_view text);

} // namespace velomat
