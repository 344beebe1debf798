/*
 * Tests segments and polylines against boxes by Liang-Barsky clipping, and uses those tests to
 * choose a label box. PlaceLabel builds four candidate boxes around the point and walks them in
 * order. It returns at once the first box that is inside the plot and clear of earlier labels and
 * of every curve. While walking it remembers the first box inside the plot, and the first also
 * clear of labels, as fallbacks.
 */
#include "motion/LabelPlacement.h"

#include <algorithm>
#include <array>

namespace velomat {

bool SegmentCrossesBox(PixelPoint a, PixelPoint b, const PixelBox& box) {
    // Liang-Barsky: the part of the segment a + s (b - a), 0 <= s <= 1, inside the box.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double from = 0;
    double to = 1;
    // Each pair (p, q) is one side: the point a + s·(b - a) is on the box's side of it when p·s <=
    // q.
    const std::array<std::array<double, 2>, 4> sides = {{{-dx, a.x - box.left},
                                                         {dx, box.Right() - a.x},
                                                         {-dy, a.y - box.top},
                                                         {dy, box.Bottom() - a.y}}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q < 0)
                return false; // parallel to this side and outside it
            continue;
        }
        // s is where the segment meets that side's line. An entering side (p < 0) raises the start
        // of the inside interval, and a leaving side lowers its end.
        const double s = q / p;
        if (p < 0)
            from = std::max(from, s);
        else
            to = std::min(to, s);
        // Only an empty interval rejects the segment, so touching counts. Example: a (0, 5), b
        // (10, 5) and box (2, 0, 4, 10) give from 0.2 and to 0.6, so the result is true.
        if (from > to)
            return false;
    }
    return true;
}

bool LineCrossesBox(std::span<const PixelPoint> points, const PixelBox& box) {
    // A lone point becomes a zero-length segment: with dx = dy = 0 only the q tests decide, which
    // means whether the point lies in the box. An empty span returns false.
    if (points.size() == 1)
        return SegmentCrossesBox(points[0], points[0], box);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (SegmentCrossesBox(points[i - 1], points[i], box))
            return true;
    }
    return false;
}

PixelBox PlaceLabel(PixelPoint at, double width, double height, double gap, const PixelBox& plot,
                    std::span<const std::vector<PixelPoint>> curves,
                    std::span<const PixelBox> taken) {
    // y grows downwards, so at.y - gap - height puts the box above the point.
    const std::array<PixelBox, 4> places = {{
        {at.x + gap, at.y - gap - height, width, height},
        {at.x + gap, at.y + gap, width, height},
        {at.x - gap - width, at.y - gap - height, width, height},
        {at.x - gap - width, at.y + gap, width, height},
    }};
    const PixelBox* inside = nullptr;
    const PixelBox* apart = nullptr; // inside, and clear of the other labels
    for (const PixelBox& place : places) {
        if (!plot.Contains(place))
            continue;
        if (inside == nullptr)
            inside = &place;
        const bool onLabel = std::any_of(taken.begin(), taken.end(),
                                         [&](const PixelBox& box) { return box.Overlaps(place); });
        if (onLabel)
            continue;
        if (apart == nullptr)
            apart = &place;
        const bool crosses = std::any_of(curves.begin(), curves.end(), [&](const auto& curve) {
            return LineCrossesBox(curve, place);
        });
        if (!crosses)
            return place;
    }
    if (apart != nullptr)
        return *apart;
    // When no candidate fits the plot, the first one, above right, is returned anyway.
    return inside != nullptr ? *inside : places[0];
}

} // namespace velomat
