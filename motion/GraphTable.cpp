/*
 * Builds the graph's view of a batch table. MakeGraphTable moves the finite rows of each run to
 * the front of the same vector and drops runs left empty, keeping the 1-based numbers of the rest.
 * It then stores each kept run's turning point and time order at that run's index.
 * NearestRowByTime uses the order to choose a binary search, through partition_point and Nearer,
 * or a row-by-row scan.
 */
#include "motion/GraphTable.h"

#include "motion/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace velomat {
namespace {

bool IsFinite(const BatchRow& row) {
    return std::isfinite(row.t) && std::isfinite(row.vt) && std::isfinite(row.st);
}

/// Distance on the time axis; extended, so that it cannot overflow for any two doubles.
Ext Distance(double a, double b) {
    return Abs(Sub(Widen(a), Widen(b)));
}

/// Of rows[lower] and rows[upper] (either may be out of range), the nearer to t; the first
/// row of lower's time on a tie, so that equal times give their first row.
template <class Before>
std::size_t Nearer(std::span<const BatchRow> rows, std::size_t upper, double t, Before before) {
    // No row comes before t in the search order, so the first row is the nearest one.
    if (upper == 0)
        return 0;
    const double lowerTime = rows[upper - 1].t;
    // rows[upper - 1] may be the last of several equal times, and searching again finds the first
    // of them. Example: rising times 0, 1, 1, 2 and t = 1.2 give upper 3, lowerTime 1 and lower 1.
    const auto lowerFirst = std::partition_point(
        rows.begin(), rows.end(), [&](const BatchRow& r) { return before(r.t, lowerTime); });
    const auto lower = static_cast<std::size_t>(lowerFirst - rows.begin());
    if (upper == rows.size())
        return lower;
    // Equal distances keep the lower row: t = 1.5 between times 1 and 2 gives the row of 1.
    return Distance(t, lowerTime) <= Distance(rows[upper].t, t) ? lower : upper;
}

} // namespace

GraphTable MakeGraphTable(BatchTable table) {
    GraphTable graph;
    graph.runsRead = table.RunCount();
    std::vector<std::size_t> starts;
    // kept never passes i, so each finite row moves forward without overwriting a row not yet
    // read.
    std::size_t kept = 0;
    for (std::size_t run = 0; run < table.RunCount(); ++run) {
        const std::size_t first = kept;
        for (std::size_t i = table.RunBegin(run); i < table.RunEnd(run); ++i) {
            if (IsFinite(table.rows[i]))
                table.rows[kept++] = table.rows[i];
            else
                ++graph.nonFiniteRows;
        }
        // A run without a finite row records no start and so vanishes, while run + 1 keeps the
        // later runs' table numbers.
        if (kept > first) {
            starts.push_back(first);
            graph.runNumbers.push_back(run + 1);
        }
    }
    table.rows.resize(kept);
    // A graph window keeps its table while it is open: not a row more than it needs.
    table.rows.shrink_to_fit();
    table.runStarts = std::move(starts);
    graph.table = std::move(table);
    // Run reads graph.table, so this loop has to come after the move.
    for (std::size_t run = 0; run < graph.RunCount(); ++run) {
        graph.turningPoints.push_back(FindTurningPoint(graph.Run(run)));
        graph.timeOrders.push_back(OrderOfTimes(graph.Run(run)));
    }
    return graph;
}

ValueRange RangeOf(std::span<const BatchRow> rows, double BatchRow::*field) {
    ValueRange range;
    for (const BatchRow& row : rows)
        range.Take(row.*field);
    return range;
}

TimeOrder OrderOfTimes(std::span<const BatchRow> rows) {
    bool rises = true;
    bool falls = true;
    for (std::size_t i = 1; i < rows.size() && (rises || falls); ++i) {
        rises = rises && !(rows[i].t < rows[i - 1].t);
        falls = falls && !(rows[i].t > rows[i - 1].t);
    }
    // A single row or all-equal times pass both tests, and Rising is checked first.
    return rises ? TimeOrder::Rising : falls ? TimeOrder::Falling : TimeOrder::Unordered;
}

std::size_t NearestRowByTime(std::span<const BatchRow> rows, TimeOrder order, double t) {
    switch (order) {
    case TimeOrder::Rising: {
        const auto before = [](double a, double b) { return a < b; };
        // With rising times the rows are partitioned by T < t, so upper is the first row at or
        // after t. With falling times it is the first row at or below t.
        const auto upper = std::partition_point(rows.begin(), rows.end(),
                                                [&](const BatchRow& r) { return before(r.t, t); });
        return Nearer(rows, static_cast<std::size_t>(upper - rows.begin()), t, before);
    }
    case TimeOrder::Falling: {
        const auto before = [](double a, double b) { return a > b; };
        const auto upper = std::partition_point(rows.begin(), rows.end(),
                                                [&](const BatchRow& r) { return before(r.t, t); });
        return Nearer(rows, static_cast<std::size_t>(upper - rows.begin()), t, before);
    }
    case TimeOrder::Unordered:
        break;
    }
    // For unordered times every row is scanned; the strict < keeps the first of equally near rows.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (Distance(rows[i].t, t) < Distance(rows[nearest].t, t))
            nearest = i;
    return nearest;
}

} // namespace velomat
