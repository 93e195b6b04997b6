// The grid widening in the game's loop: one frame after it starts, a grid's cells grow to the
// size of the widener's own rectangle where that is larger, and never shrink.

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/ui/GridLayoutGroup.h"
#include "support/GameHarness.h"
#include "ui_state/MakeGridFlexibleAgain.h"

#include <gtest/gtest.h>

namespace {

TEST(MakeGridFlexibleAgain, CellsGrowToTheContainerAFrameAfterStartAndNeverShrink) {
    struct Case {
        const char* name;
        Engine::Vec2 container;
        Engine::Vec2 cells;
        Engine::Vec2 widened;
    };
    const Case cases[] = {
        {"wider container", {300, 120}, {200, 200}, {300, 200}},
        {"smaller container", {100, 80}, {200, 200}, {200, 200}},
        {"larger both ways", {640, 480}, {200, 200}, {640, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::GameHarness game;
        Engine::GameObject& container = game.World().CreateObject("Container", nullptr, true);
        container.GetRectTransform()->sizeDelta = c.container;
        auto* grid = container.AddComponent<Engine::GridLayoutGroup>();
        grid->cellSize = c.cells;
        container.AddComponent<UITemplate::MakeGridFlexibleAgain>()->_gridLayoutGroup = grid;

        game.Frames(1);
        EXPECT_EQ(grid->cellSize, c.cells) << "the first frame lets the layout settle";
        game.Frames(1);
        EXPECT_EQ(grid->cellSize, c.widened);
        game.Frames(3);
        EXPECT_EQ(grid->cellSize, c.widened) << "once only";
    }
}

}  // namespace
