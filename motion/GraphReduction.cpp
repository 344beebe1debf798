#include "motion/GraphReduction.h"

#include "motion/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velomat {
namespace {

/// Maps times to pixel columns: -1 left of the span, `columns` right of it. The difference
/// from tMin is taken in extended precision, where it cannot overflow for any two doubles.
class Columns {
public:
    Columns(double tMin, double tMax, int columns)
        : tMin_(tMin), tMax_(tMax), columns_(columns),
          scale_(Div(Widen(columns), Sub(Widen(tMax), Widen(tMin)))) {}

    long Of(double t) const {
        if (t < tMin_)
            return -1;
        if (t > tMax_)
            return columns_;
        // tMax itself belongs to the last column, not to the one beyond it.
        const auto column =
            static_cast<long>(ToDouble(Floor(Mul(Sub(Widen(t), Widen(tMin_)), scale_))));
        return std::min<long>(column, columns_ - 1);
    }

private:
    double tMin_;
    double tMax_;
    long columns_;
    Ext scale_;
};

/// First, lowest, highest and last row of one stretch.
struct Stretch {
    std::size_t first = 0;
    std::size_t lowest = 0;
    std::size_t highest = 0;
    std::size_t last = 0;

    void KeepInto(std::vector<std::size_t>& kept) const {
        std::array<std::size_t, 4> rows{first, lowest, highest, last};
        std::sort(rows.begin(), rows.end());
        for (const std::size_t row : rows)
            if (kept.empty() || kept.back() != row)
                kept.push_back(row);
    }
};

} // namespace

CurveReduction ReduceCurve(std::span<const BatchRow> rows, double BatchRow::*field, double tMin,
                           double tMax, int columns) {
    CurveReduction result;
    const Columns mapping(tMin, tMax, columns);
    const bool whole = rows.size() <= 4 * static_cast<std::size_t>(columns);
    if (whole) {
        result.kept.resize(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            result.kept[i] = i;
    } else {
        result.kept.reserve(4 * static_cast<std::size_t>(columns) + 8);
    }

    Stretch stretch;
    long stretchColumn = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double value = rows[i].*field;
        const long column = mapping.Of(rows[i].t);
        if (column >= 0 && column < columns)
            result.visible.Take(value);
        if (whole)
            continue;
        if (i == 0 || column != stretchColumn) {
            if (i > 0)
                stretch.KeepInto(result.kept);
            stretch = Stretch{i, i, i, i};
            stretchColumn = column;
            continue;
        }
        stretch.last = i;
        if (value < rows[stretch.lowest].*field)
            stretch.lowest = i;
        if (value > rows[stretch.highest].*field)
            stretch.highest = i;
    }
    if (!whole && !rows.empty())
        stretch.KeepInto(result.kept);
    return result;
}

} // namespace velomat
