#pragma once
// The rows of one curve worth drawing at a given width: a curve of a million rows drawn on a
// plot a thousand pixels wide looks exactly like a few thousand of its rows drawn.
//
// The curve is the line through the rows in row order, T across and one field (Vt or St) up.
// The time span [tMin, tMax] is cut into `columns` equal pixel columns; times before it fall
// into one column to its left, times after it into one to its right. Consecutive rows in one
// column form a stretch; of each stretch the first row, the last row, a lowest and a highest
// row are kept (at most four, in row order). Lines between stretches are then drawn between
// the very rows that the full curve joins, and inside a column the kept rows span the same
// heights as all of them, so the picture is the same. With rows rising in time each column
// is one stretch, so at most 4 * (columns + 2) rows are kept; rows that jump back and forth
// in time keep more, as their picture needs.
//
// A curve of at most 4 * columns rows is kept whole: there is nothing to gain.
//
// Example: 100,000 rows of a parabola over 0 <= T < 1000 on 500 columns keep 4 rows of each
// column (2,000 rows), among them the vertex row at its lowest.

#include "motion/BatchLineReader.h"
#include "motion/GraphTable.h"

#include <cstddef>
#include <span>
#include <vector>

namespace velomat {

struct CurveReduction {
    /// Indices into the rows, rising.
    std::vector<std::size_t> kept;
    /// The field's range over the rows with tMin <= T <= tMax, all of them, not only the kept.
    ValueRange visible;
};

/// Reduces the curve of `field` (&BatchRow::vt or &BatchRow::st) of `rows` (one run) for
/// `columns` (at least 1) columns across [tMin, tMax] (tMin < tMax, both finite). The rows'
/// numbers must be finite (GraphTable.h). Never throws but for memory.
CurveReduction ReduceCurve(std::span<const BatchRow> rows, double BatchRow::*field, double tMin,
                           double tMax, int columns);

} // namespace velomat
