// A tap on a locked pack or level: the button shakes and ends where it was laid out, the dull
// clip plays, and nothing opens.
#include "screens/ScreenFixture.h"

#include <algorithm>
#include <cmath>

namespace {

class LockedButton : public ScreenFixture {};

TEST_F(LockedButton, ShakesInPlaceWithTheDullSoundAndOpensNothing) {
    struct Case {
        const char* name;
        bool levelGrid;      // the level grid of pack 1, otherwise the pack grid
        const char* button;  // a locked one on a fresh store
    };
    const Case cases[] = {{"locked pack", false, "Pack3"}, {"locked level", true, "Level8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        OpenPackGrid(false);
        if (c.levelGrid) OpenLevelGrid(1);
        const std::string scene = Scene();
        Engine::GameObject* button = Find(c.button);
        ASSERT_NE(button, nullptr);
        const Engine::Vec3 rest = button->GetTransform().LocalPosition();
        const size_t clipsBefore = game.PlayedClips().size();

        Press(c.button);
        float widest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            widest = std::max(widest, std::fabs(button->GetTransform().LocalPosition().x - rest.x));
            game.Frames(1);
        }
        EXPECT_GT(widest, 4.0f) << "it shook";
        EXPECT_EQ(button->GetTransform().LocalPosition(), rest) << "ends where it was laid out";
        const std::vector<std::string> clips = game.PlayedClips();
        const std::vector<std::string> since(clips.begin() + static_cast<long>(clipsBefore), clips.end());
        EXPECT_EQ(std::count(since.begin(), since.end(), "invalid_action"), 1) << testing::PrintToString(since);
        EXPECT_EQ(Scene(), scene) << "nothing opens";
    }
}

}  // namespace
