#pragma once
// What a graph of a batch table draws: the rows whose numbers are all finite, in their runs,
// and how far they reach.
//
// A row holding INF or NAN in T, Vt or St is left out (and counted): it has no place on an
// axis, and one such row would otherwise stretch the axis beyond every other row. A run left
// without rows is left out too; the others keep their numbers in the table they came from, so
// that "Run 3" of a graph is the third run of the table (the "Run" column of a CSV export).
//
// Along with the rows it keeps what every look at them needs per run: the turning point
// (motion/TurningPoint.h) and the order of the times.
//
// Example: rows (T, Vt, St) (0, 1, 1), (1, INF, 2), (2, 3, 5) in one run give one run of two
// rows and nonFiniteRows 1.

#include "motion/BatchTable.h"
#include "motion/TurningPoint.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velomat {

/// How the times of a run follow each other.
enum class TimeOrder { Rising, Falling, Unordered };

struct GraphTable {
    /// Finite rows only; runStarts as in BatchTable, every run holding at least one row.
    BatchTable table;
    /// The 1-based number in the table read of each run of `table`.
    std::vector<std::size_t> runNumbers;
    /// Runs of the table read, the ones without a finite row included.
    std::size_t runsRead = 0;
    /// Rows left out for holding INF or NAN.
    std::size_t nonFiniteRows = 0;
    /// Per run of `table`: its turning point, if it has one, and the order of its times.
    std::vector<std::optional<TurningPoint>> turningPoints;
    std::vector<TimeOrder> timeOrders;

    /// The names of the runs of the table read, in its order, for a legend; empty: the runs
    /// go by their numbers.
    std::vector<std::string> runNames;

    std::size_t RunCount() const { return table.RunCount(); }
    std::span<const BatchRow> Run(std::size_t run) const {
        return std::span<const BatchRow>(table.rows)
            .subspan(table.RunBegin(run), table.RunEnd(run) - table.RunBegin(run));
    }
};

/// Takes the table over, leaving out the rows with INF or NAN in place (no copy of the rows).
GraphTable MakeGraphTable(BatchTable table);

/// The smallest and largest of a set of numbers; empty (lo > hi) when the set is.
struct ValueRange {
    double lo = 1;
    double hi = 0;
    bool Empty() const { return lo > hi; }
    void Take(double value) {
        if (Empty()) {
            lo = hi = value;
        } else if (value < lo) {
            lo = value;
        } else if (value > hi) {
            hi = value;
        }
    }
    void Take(const ValueRange& other) {
        if (!other.Empty()) {
            Take(other.lo);
            Take(other.hi);
        }
    }
};

/// The range of one field (&BatchRow::t, ::vt or ::st) over all rows.
ValueRange RangeOf(std::span<const BatchRow> rows, double BatchRow::*field);

/// Rising when no T is below the one before it (equal times allowed), Falling when none is
/// above it, Unordered otherwise. A run of one row is Rising.
TimeOrder OrderOfTimes(std::span<const BatchRow> rows);

/// The index in `rows` (not empty) of the row whose T is nearest to `t`; of equally near rows,
/// the first. Searches by halving when `order` is Rising or Falling, row by row otherwise.
std::size_t NearestRowByTime(std::span<const BatchRow> rows, TimeOrder order, double t);

} // namespace velomat
