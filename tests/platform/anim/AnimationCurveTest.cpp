/*
 * Builds curves from a few keys and compares their values at chosen times with results worked out
 * by hand. A key lists its time, value, incoming slope and outgoing slope, and between two keys
 * the value follows a cubic set by the slopes facing each other. The tests share nothing, since
 * each one builds its own curves.
 */
#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

TEST(AnimationCurve, EvaluatesHermiteSegmentsWithTangentsAndClampsAtTheEnds) {
    const float inf = std::numeric_limits<float>::infinity();
    // Ease-out from 0.85 to 1 over 0.25 s: start slope twice the mean slope, end slope 0.
    const AnimationCurve easeOut({{0.0f, 0.85f, 0.0f, 1.2f}, {0.25f, 1.0f, 0.0f, 0.0f}});
    // With both slopes zero the cubic is 3u^2 - 2u^3. At 0.5 s of 2 s, u is 0.25, which gives
    // 0.1875 - 0.03125 = 0.15625 of the rise to 10.
    const AnimationCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 10.0f, 0.0f, 0.0f}});
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    // Put into the cubic, an infinite slope would give no usable number, so the segment has to
    // hold 1 until the key at 1 s takes over.
    const AnimationCurve stepped({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f, 0.0f, 0.0f}});
    const AnimationCurve unsorted({{2.0f, 4.0f, 2.0f, 2.0f}, {0.0f, 0.0f, 2.0f, 2.0f}});
    const AnimationCurve single({{0.5f, 7.0f, 0.0f, 0.0f}});
    const AnimationCurve threeKeys({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f, 0.0f}});

    struct Case {
        const char* name;
        // Only a reference is held, so the curves must be declared before the table and outlive
        // it.
        const AnimationCurve& curve;
        float time;
        float expected;
    };
    const Case cases[] = {
        {"ease-out at its start", easeOut, 0.0f, 0.85f},
        {"ease-out halfway is past the straight line (1 - 0.5^2 of the way)", easeOut, 0.125f, 0.85f + 0.15f * 0.75f},
        {"ease-out at its end", easeOut, 0.25f, 1.0f},
        {"flat tangents: smooth step at a quarter", flat, 0.5f, 10.0f * 0.15625f},
        {"flat tangents: halfway", flat, 1.0f, 5.0f},
        {"linear tangents follow the line", linear, 2.5f, 5.0f},
        {"clamped before the first key", linear, -4.0f, 2.0f},
        {"clamped after the last key", linear, 9.0f, 6.0f},
        {"an infinite tangent holds the value (stepped)", stepped, 0.99f, 1.0f},
        {"a stepped segment reaches the next key at its time", stepped, 1.0f, 5.0f},
        {"keys given out of order are sorted", unsorted, 1.0f, 2.0f},
        {"one key is a constant before", single, 0.0f, 7.0f},
        {"one key is a constant after", single, 3.0f, 7.0f},
        {"the middle key of three is hit exactly", threeKeys, 1.0f, 1.0f},
        {"the second segment of three descends", threeKeys, 1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f) << "a curve without keys";
}

TEST(AnimationCurve, ConstantCurveHoldsItsValueOverItsSpan) {
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 2.0f, 3.5f);
    // The times lie before, on, within and after the span from 0 to 2.
    for (float t : {-1.0f, 0.0f, 0.7f, 2.0f, 5.0f}) EXPECT_EQ(constant.Evaluate(t), 3.5f) << "at " << t;
    EXPECT_EQ(constant.EndTime(), 2.0f);
}

}  // namespace
