// Where the daily wheel turns to: the stop angle of each prize, the turn from any start, and
// where each prize is drawn so that the stop puts it under the pointer.
#include "home/WheelGeometry.h"

#include <gtest/gtest.h>

namespace {

namespace Geometry = UITemplate::WheelGeometry;

TEST(WheelGeometry, EachPrizeStopsUnderThePointer) {
    struct Case {
        int index;
        int count;
        float target;
        float rest;
        float drawnAt;  // counter-clockwise from the right on the unturned picture
    };
    const Case cases[] = {
        {0, 8, 2497.5f, 337.5f, 112.5f},
        {3, 8, 2632.5f, 112.5f, 337.5f},
        {7, 8, 2812.5f, 292.5f, 157.5f},
        {1, 7, 2548.5f, 28.5f, 61.5f},  // a step of 51 degrees, not 51.43
        {6, 7, 2803.5f, 283.5f, 166.5f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Geometry::TargetAngle(c.index, c.count), c.target) << c.index << " of " << c.count;
        EXPECT_FLOAT_EQ(Geometry::RestAngle(c.index, c.count), c.rest) << c.index << " of " << c.count;
        EXPECT_FLOAT_EQ(Geometry::PrizeDegrees(c.index, c.count), c.drawnAt) << c.index << " of " << c.count;
    }
    EXPECT_EQ(Geometry::StepDegrees(7), 51);
}

TEST(WheelGeometry, TurnGoesSeveralTimesRoundFromAnyStartToTheSameRest) {
    for (const float start : {0.0f, 112.5f, 359.5f}) {
        const float turn = Geometry::SpinTurn(start, 3, 8);
        EXPECT_GT(turn, 5 * 360.0f) << start;
        EXPECT_FLOAT_EQ(start + turn, 2632.5f - 360.0f) << start;
    }
}

}  // namespace
