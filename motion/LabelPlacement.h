#pragma once
// Where a label goes beside a marked point of a chart: clear of the dashed line through the
// point, of the curves and of the plot's edges, when such a place exists.
//
// Pixel geometry only (y grows downwards), the same on every face. The places tried, in this
// order, are above right, below right, above left and below left of the point, each `gap`
// pixels clear of the vertical line and of the point; the first that lies inside the plot,
// overlaps no label placed before and crosses no segment of the curves is taken. Failing that,
// the first inside the plot that overlaps no label; then the first inside the plot; when none
// fits, the first.
//
// Example: a mark at (100, 50) of a plot (0, 0, 400, 300) with a label 40 x 12 and gap 4, and
// no curve near, gets the box (104, 34, 40, 12).

#include <span>
#include <vector>

namespace velomat {

struct PixelPoint {
    double x = 0;
    double y = 0;
};

struct PixelBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Contains(const PixelBox& other) const {
        return other.left >= left && other.top >= top && other.Right() <= Right() &&
               other.Bottom() <= Bottom();
    }
    /// Whether the two boxes share more than an edge.
    bool Overlaps(const PixelBox& other) const {
        return other.left < Right() && left < other.Right() && other.top < Bottom() &&
               top < other.Bottom();
    }
};

/// Whether the segment from a to b crosses (or touches) the box.
bool SegmentCrossesBox(PixelPoint a, PixelPoint b, const PixelBox& box);

/// Whether the line through `points` in their order crosses the box; a single point counts
/// when it lies in the box.
bool LineCrossesBox(std::span<const PixelPoint> points, const PixelBox& box);

/// The box for a label of `width` x `height` beside the point `at`, as the rule above says;
/// `taken` holds the boxes of the labels placed before it.
PixelBox PlaceLabel(PixelPoint at, double width, double height, double gap, const PixelBox& plot,
                    std::span<const std::vector<PixelPoint>> curves,
                    std::span<const PixelBox> taken = {});

} // namespace velomat
