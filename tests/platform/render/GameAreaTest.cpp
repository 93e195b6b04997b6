// The game area of every screen shape: the whole screen for the portrait shapes the layouts are
// made for, the centred portrait middle of a wider window, bars above and below a narrower one.
#include "platform/render/GameArea.h"

#include <gtest/gtest.h>

namespace {

using Engine::GameAreaOf;
using Engine::PixelRect;
using Engine::PixelSize;

TEST(GameArea, PortraitShapesUseTheWholeScreenOthersTheCentredPortraitPart) {
    struct Case {
        const char* name;
        PixelSize screen;
        PixelRect area;
    };
    const Case cases[] = {
        {"9:16 phone", {1080, 1920}, {0, 0, 1080, 1920}},
        {"20:9 phone", {1080, 2400}, {0, 0, 1080, 2400}},
        {"21:9 phone, the narrowest shape", {1080, 2520}, {0, 0, 1080, 2520}},
        {"3:4 tablet", {1536, 2048}, {0, 0, 1536, 2048}},
        {"4:5 tablet, the widest shape", {1600, 2000}, {0, 0, 1600, 2000}},
        {"landscape window", {1920, 1080}, {528, 0, 864, 1080}},
        {"short wide window", {1200, 600}, {360, 0, 480, 600}},
        {"square window", {1000, 1000}, {100, 0, 800, 1000}},
        {"narrower than 9:21", {360, 1000}, {0, 80, 360, 840}},
        {"one pixel", {1, 1}, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameAreaOf(c.screen), c.area) << c.name;
    }
}

TEST(GameArea, AnEmptyScreenHasAnEmptyArea) {
    EXPECT_EQ(GameAreaOf({0, 1920}), PixelRect{});
    EXPECT_EQ(GameAreaOf({1080, 0}), PixelRect{});
    EXPECT_EQ(GameAreaOf({-5, -5}), PixelRect{});
}

}  // namespace
