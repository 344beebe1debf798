// Places on an axis as shares of it, and the zoom and pan of the time shown, for axes of every
// size: beyond the double range, ordinary, and a hair wide.

#include "motion/AxisScale.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace velomat {
namespace {

TEST(AxisScale, SharesOfAxesOfEverySize) {
    const struct {
        ValueRange axis;
        double value;
        double share;
    } cases[] = {
        {{-1e308, 1e308}, 0, 0.5},
        {{-1e308, 1e308}, 1e308, 1},
        {{-1e308, 1e308}, -6e307, 0.2},
        {{0, 10}, 2.5, 0.25},
        {{0, 10}, -10, -1},
        {{1e-300, 3e-300}, 2e-300, 0.5},
        {{0, 8e-13}, 2e-13, 0.25},
        {{0, 1e-300}, 1e300, kFarShare},
        {{0, 1e-300}, -1e300, -kFarShare},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ShareOf(c.axis, c.value), c.share) << c.value;
        if (c.share > -2 && c.share < 2) {
            EXPECT_DOUBLE_EQ(ValueAt(c.axis, c.share), c.value) << c.share;
        }
    }
    EXPECT_EQ(ValueAt({-DBL_MAX, DBL_MAX}, 2), DBL_MAX) << "stops at the largest double";
}

TEST(AxisScale, ZoomKeepsTheAnchorInPlaceAndStaysInsideAllTheTime) {
    const ValueRange all{0, 100};
    const ValueRange zoomed = ZoomRange({0, 10}, all, 0.5, 0.2);
    EXPECT_DOUBLE_EQ(zoomed.lo, 1);
    EXPECT_DOUBLE_EQ(zoomed.hi, 6);
    const ValueRange out = ZoomRange({80, 100}, all, 4, 1);
    EXPECT_EQ(out.lo, 20) << "80 stays at its share as far as the end allows";
    EXPECT_EQ(out.hi, 100);
    EXPECT_EQ(ZoomRange({10, 20}, all, 1e9, 0.5).lo, 0) << "never beyond all";
    EXPECT_EQ(ZoomRange({10, 20}, all, 1e9, 0.5).hi, 100);
    const ValueRange least = ZoomRange({10, 20}, all, 1e-12, 0.5);
    EXPECT_NEAR(least.hi - least.lo, 100 * kLeastShownShare, 1e-15);
}

TEST(AxisScale, ZoomAndPanOfTimesBeyondTheDoubleRange) {
    const ValueRange all{-1e308, 1e308};
    const ValueRange half = ZoomRange(all, all, 0.5, 0.5);
    EXPECT_DOUBLE_EQ(half.lo, -5e307);
    EXPECT_DOUBLE_EQ(half.hi, 5e307);
    const ValueRange right = PanRange(half, all, 0.25);
    EXPECT_DOUBLE_EQ(right.lo, -2.5e307);
    EXPECT_DOUBLE_EQ(right.hi, 7.5e307);
    const ValueRange end = PanRange(half, all, 10);
    EXPECT_DOUBLE_EQ(end.lo, 0);
    EXPECT_EQ(end.hi, 1e308);
}

TEST(AxisScale, ZoomOfAHairWideTimeStopsAtItsResolution) {
    const ValueRange all{1, 1 + 1e-9};
    const ValueRange least = ZoomRange(all, all, 1e-9, 0.5);
    // A millionth of 1e-9 is below 1e-12 of the size 1: the size's limit holds.
    EXPECT_NEAR(least.hi - least.lo, 1e-12, 1e-15);
}

} // namespace
} // namespace velomat
