// Labels beside marked points: clear of the line through the mark, of the curves, of the labels
// placed before and of the plot's edges.

#include "motion/LabelPlacement.h"

#include <gtest/gtest.h>

namespace velomat {
namespace {

const PixelBox kPlot{0, 0, 400, 300};

void ExpectBox(const PixelBox& box, double left, double top) {
    EXPECT_EQ(box.left, left);
    EXPECT_EQ(box.top, top);
    EXPECT_EQ(box.width, 40);
    EXPECT_EQ(box.height, 12);
}

TEST(LabelPlacement, SegmentsAndBoxes) {
    const PixelBox box{10, 10, 20, 10};
    const struct {
        PixelPoint a, b;
        bool crosses;
    } cases[] = {
        {{0, 0}, {40, 40}, true},   // through it
        {{0, 15}, {5, 15}, false},  // stops short
        {{15, 0}, {15, 30}, true},  // down through it
        {{0, 0}, {40, 0}, false},   // above it
        {{12, 12}, {13, 13}, true}, // inside
        {{0, 30}, {30, 25}, false}, // below it
        {{30, 5}, {35, 25}, false}, // right of it
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegmentCrossesBox(c.a, c.b, box), c.crosses) << c.a.x << "," << c.a.y;
}

TEST(LabelPlacement, AboveRightWhenNothingIsNear) {
    ExpectBox(PlaceLabel({100, 50}, 40, 12, 4, kPlot, {}), 104, 34);
}

TEST(LabelPlacement, AwayFromACurveThroughTheFirstPlace) {
    // A curve rising to the upper right through the place above right: below right is clear.
    const std::vector<std::vector<PixelPoint>> curves{{{100, 50}, {200, 0}}};
    ExpectBox(PlaceLabel({100, 50}, 40, 12, 4, kPlot, curves), 104, 54);
    // Curves right of the mark both ways: a place on the left.
    const std::vector<std::vector<PixelPoint>> both{{{100, 50}, {200, 0}}, {{100, 50}, {200, 100}}};
    ExpectBox(PlaceLabel({100, 50}, 40, 12, 4, kPlot, both), 56, 34);
}

TEST(LabelPlacement, ClearOfTheLabelsPlacedBefore) {
    // Two marks 30 pixels apart on one level, as the turning points of two runs: the second
    // label leaves the first one's place and goes below right.
    const PixelBox first = PlaceLabel({100, 50}, 40, 12, 4, kPlot, {});
    ExpectBox(first, 104, 34);
    const std::vector<PixelBox> taken{first};
    ExpectBox(PlaceLabel({130, 50}, 40, 12, 4, kPlot, {}, taken), 134, 54);
    // Clear of a label comes before clear of a curve: with labels across the top and curves
    // through both places below, the curve below right is crossed rather than a label.
    const std::vector<std::vector<PixelPoint>> below{{{130, 50}, {230, 100}},
                                                     {{130, 50}, {30, 100}}};
    const std::vector<PixelBox> both{first, {0, 0, 300, 50}};
    ExpectBox(PlaceLabel({130, 50}, 40, 12, 4, kPlot, below, both), 134, 54);
    // Boxes that only share an edge do not overlap.
    EXPECT_FALSE((PixelBox{0, 0, 10, 10}).Overlaps({10, 0, 10, 10}));
    EXPECT_TRUE((PixelBox{0, 0, 10, 10}).Overlaps({9, 9, 10, 10}));
}

TEST(LabelPlacement, InsideThePlotNearItsEdges) {
    // Below left in the corner.
    ExpectBox(PlaceLabel({390, 5}, 40, 12, 4, kPlot, {}), 346, 9);
    const std::vector<std::vector<PixelPoint>> everywhere{{{0, 0}, {400, 300}},
                                                          {{0, 300}, {400, 0}}};
    // Crossed everywhere: the first place inside.
    ExpectBox(PlaceLabel({200, 150}, 40, 12, 4, kPlot, everywhere), 204, 134);
}

} // namespace
} // namespace velomat
