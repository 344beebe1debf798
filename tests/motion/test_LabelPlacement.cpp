// Labels beside marked points: clear of the line through the mark, of the curves and of the
// plot's edges.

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
