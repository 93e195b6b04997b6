// Where the window opens: 85 % of the usable display height at 9:16, or where it was closed as
// long as a display still shows enough of it; the geometry kept in the preferences store.
#include "app/WindowPlacement.h"
#include "platform/prefs/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

namespace Engine {
// GoogleTest looks this operator up in the namespace of PixelRect, so it has to stand in Engine.
// Without it a failed comparison would not print the rectangle as position and size.
std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}
}  // namespace Engine

namespace {

using Engine::PixelRect;

struct PlacementCase {
    const char* name;
    std::optional<PixelRect> remembered;
    std::vector<PixelRect> displays;
    PixelRect expected;
};

TEST(WindowPlacement, ChoosesTheRememberedPlaceOnlyWhenADisplayStillShowsIt) {
    const PixelRect fullHd = {0, 0, 1920, 1040};  // 1080 high less a 40 pixel task bar
    const PixelRect rightMonitor = {1920, 0, 2560, 1440};
    // The first row: 85 % of 1040 is 884, 884 * 9 / 16 is 497 rounded down, and centring gives
    // (1920 - 497) / 2 = 711 and (1040 - 884) / 2 = 78. On the 300 wide display the width is the
    // limit, so the height becomes 300 * 16 / 9 = 533. The sliver at x 1900 shows 20 pixels and is
    // given up; at x 1700 it shows 220 and stays.
    const PlacementCase cases[] = {
        {"first start on a full HD desktop", std::nullopt, {fullHd}, {711, 78, 497, 884}},
        {"first start on a display wider than tall by far", std::nullopt, {{0, 0, 300, 1000}}, {0, 233, 300, 533}},
        {"remembered on the main display", PixelRect{100, 50, 500, 800}, {fullHd}, {100, 50, 500, 800}},
        {"remembered on the second display", PixelRect{2100, 100, 600, 1000}, {fullHd, rightMonitor}, {2100, 100, 600, 1000}},
        {"second display unplugged", PixelRect{2100, 100, 600, 1000}, {fullHd}, {711, 78, 497, 884}},
        {"only a sliver left on screen", PixelRect{1900, 100, 500, 800}, {fullHd}, {711, 78, 497, 884}},
        {"partly off the right edge, title bar reachable", PixelRect{1700, 100, 500, 800}, {fullHd}, {1700, 100, 500, 800}},
        {"title bar above the display", PixelRect{100, -200, 500, 800}, {fullHd}, {711, 78, 497, 884}},
        {"title bar below the display", PixelRect{100, 1000, 500, 800}, {fullHd}, {711, 78, 497, 884}},
        {"taller than the display it is on", PixelRect{0, 0, 900, 1600}, {fullHd}, {0, 0, 900, 1040}},
        {"no display reported", std::nullopt, {}, {0, 0, 540, 960}},
    };
    for (const PlacementCase& c : cases) {
        EXPECT_EQ(App::ChooseWindowRect(c.remembered, c.displays), c.expected) << c.name;
    }
}

TEST(WindowPlacement, TheStoreKeepsTheGeometryAndIgnoresAnIncompleteOrEmptyOne) {
    Engine::MemoryPreferences store;
    EXPECT_FALSE(App::ReadRememberedWindow(store).has_value()) << "nothing stored yet";
    // A display to the left of the main one has negative coordinates, so a negative x must come
    // back unchanged.
    App::RememberWindow(store, {-300, 40, 480, 854});
    EXPECT_EQ(App::ReadRememberedWindow(store), (PixelRect{-300, 40, 480, 854}));

    store.SetInt(App::WINDOW_WIDTH_KEY, 0);
    EXPECT_FALSE(App::ReadRememberedWindow(store).has_value()) << "a window of no width";
    // All four entries are written afresh; otherwise the width of 0 would still refuse the window
    // and hide what the missing y does.
    App::RememberWindow(store, {10, 20, 480, 854});
    store.DeleteKey(App::WINDOW_Y_KEY);
    EXPECT_FALSE(App::ReadRememberedWindow(store).has_value()) << "an entry missing";
}

}  // namespace
