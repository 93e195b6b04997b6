// The orthographic camera's conversions: known points on a phone screen, round trips, the visible
// world, and a camera with nothing to show.
#include "platform/render/OrthoCamera.h"

#include <gtest/gtest.h>

namespace {

using Engine::OrthoCamera;
using Engine::Vec2;

// One tolerance serves pixels and world units alike. Float conversions through the scale rarely
// land on the exact value, so positions are compared within a thousandth.
constexpr float EPSILON = 1e-3f;

// Checks each axis on its own, so a failure says which coordinate is off, and the label names the
// case.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, EPSILON) << label;
    EXPECT_NEAR(actual.y, expected.y, EPSILON) << label;
}

TEST(OrthoCamera, KnownPointsOnAPortraitScreen) {
    struct Case {
        const char* name;
        Vec2 cameraPosition;
        Vec2 world;
        Vec2 screen;
    };
    // With half-height 5 the 1920 pixel rows cover 10 world units, 192 pixels each, so the right
    // edge lies at 540 / 192 = 2.8125. World y grows upwards and screen y downwards, which is why
    // one unit up subtracts 192 in the last case.
    const Case cases[] = {
        {"origin at the centre", {0, 0}, {0, 0}, {540, 960}},
        {"top edge", {0, 0}, {0, 5}, {540, 0}},
        {"bottom edge", {0, 0}, {0, -5}, {540, 1920}},
        {"right edge", {0, 0}, {2.8125f, 0}, {1080, 960}},
        {"top-left corner", {0, 0}, {-2.8125f, 5}, {0, 0}},
        {"moved camera sees its position at the centre", {3, -2}, {3, -2}, {540, 960}},
        {"moved camera, one unit up and right", {3, -2}, {4, -1}, {540 + 192, 960 - 192}},
    };
    for (const Case& c : cases) {
        const OrthoCamera camera{c.cameraPosition, 5.0f, {1080, 1920}};
        ExpectNear(camera.WorldToScreen(c.world), c.screen, std::string(c.name) + ", world to screen");
        ExpectNear(camera.ScreenToWorld(c.screen), c.world, std::string(c.name) + ", screen to world");
    }
}

// The same four points serve as world positions and as pixels. Several lie far outside the view,
// so a conversion that clamped to the screen would fail here.
TEST(OrthoCamera, RoundTripsForOddSizes) {
    const OrthoCamera cameras[] = {
        {{0, 0}, 5.0f, {1080, 1920}},
        {{-1.5f, 7.25f}, 3.3f, {1440, 2560}},
        {{100, -40}, 12.0f, {777, 333}},
        {{2, 3}, 5.0f, {864, 1080}, {528, 0}},  // the game area in the middle of a landscape window
    };
    const Vec2 points[] = {{0, 0}, {1.25f, -3.5f}, {-8, 2}, {123.5f, 45.25f}};
    for (const OrthoCamera& camera : cameras) {
        for (const Vec2 p : points) {
            ExpectNear(camera.ScreenToWorld(camera.WorldToScreen(p)), p, "world point");
            ExpectNear(camera.WorldToScreen(camera.ScreenToWorld(p)), p, "screen point");
        }
    }
}

TEST(OrthoCamera, VisibleRectFollowsTheScreenAspect) {
    const OrthoCamera camera{{1, 2}, 5.0f, {1080, 1920}};
    // The height is twice the half-height, 10 units, and the width follows from the aspect: 10 *
    // 1080 / 1920 = 5.625.
    const Engine::Rect visible = camera.VisibleWorldRect();
    EXPECT_NEAR(visible.height, 10.0f, EPSILON);
    EXPECT_NEAR(visible.width, 5.625f, EPSILON);
    ExpectNear(visible.Center(), {1, 2}, "centre");
    // The rectangle's x and y are its lower-left corner, (-1.8125, -3) here, which is the bottom
    // row on screen because the y axes point opposite ways.
    ExpectNear(camera.WorldToScreen({visible.x, visible.y}), {0, 1920}, "lower-left corner");
    EXPECT_NEAR(camera.PixelsPerUnit(), 192.0f, EPSILON);
}

TEST(OrthoCamera, NothingToShowMapsToTheCentreWithoutDividingByZero) {
    struct Case {
        const char* name;
        OrthoCamera camera;
    };
    const Case cases[] = {
        {"zero size", {{2, 3}, 0.0f, {1080, 1920}}},
        {"negative size", {{2, 3}, -1.0f, {1080, 1920}}},
        {"minimised window", {{2, 3}, 5.0f, {0, 0}}},
    };
    for (const Case& c : cases) {
        // A scale of exactly zero marks a camera with nothing to show. ScreenToWorld has to test
        // for it before dividing, and then answers with the camera's position whatever pixel it is
        // given.
        EXPECT_EQ(c.camera.PixelsPerUnit(), 0.0f) << c.name;
        ExpectNear(c.camera.ScreenToWorld({10, 10}), {2, 3}, c.name);
        // The expected centre comes from the case's own screen size: (540, 960) for the first two
        // cases and (0, 0) for the minimised window.
        const Vec2 centre{c.camera.screenSize.width * 0.5f, c.camera.screenSize.height * 0.5f};
        ExpectNear(c.camera.WorldToScreen({7, 7}), centre, c.name);
        EXPECT_EQ(c.camera.VisibleWorldRect().width, 0.0f) << c.name;
    }
}

}  // namespace

TEST(OrthoCamera, AViewportShowsTheWorldInTheGameAreaOnly) {
    // A 1920 x 1080 window with its 864 x 1080 game area in the middle: the camera's position
    // lies at the area's centre, and one world unit is as many pixels as on a screen of that size.
    const OrthoCamera inWindow{{0, 0}, 5.0f, {864, 1080}, {528, 0}};
    const OrthoCamera alone{{0, 0}, 5.0f, {864, 1080}};
    ExpectNear(inWindow.WorldToScreen({0, 0}), {960, 540}, "centre of the window");
    // Alone, the point (1, 1) lands at (540, 432), and in the window at (1068, 432). The offset is
    // added after scaling and must be taken off again before ScreenToWorld divides.
    ExpectNear(inWindow.WorldToScreen({1, 1}), alone.WorldToScreen({1, 1}) + Vec2{528, 0}, "same scale, moved");
    ExpectNear(inWindow.ScreenToWorld({528, 0}), alone.ScreenToWorld({0, 0}), "top-left of the area");
    EXPECT_FLOAT_EQ(inWindow.PixelsPerUnit(), alone.PixelsPerUnit());
}
