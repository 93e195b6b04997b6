// The back key acts when it is let go: a table of key sequences over frames, each with the
// frames in which the game must see a release.
#include "platform/core/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Input;

// One frame's back-key events, in order: 'd' down, 'u' up.
struct BackKeyCase {
    const char* name;
    std::vector<std::string> frames;
    std::vector<bool> releasedInFrame;
};

const BackKeyCase BACK_KEY_CASES[] = {
    {"press alone does nothing yet", {"d", "", ""}, {false, false, false}},
    {"release after a held press acts once", {"d", "", "u", ""}, {false, false, true, false}},
    {"press and release in one frame act in that frame", {"du", ""}, {true, false}},
    {"release with no press seen is ignored", {"u", "", "u"}, {false, false, false}},
    {"a second release of the same press is ignored", {"d", "u", "u"}, {false, true, false}},
    {"two strokes act twice", {"du", "d", "u"}, {true, false, true}},
};

class BackKey : public ::testing::TestWithParam<BackKeyCase> {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_P(BackKey, ActsOnReleaseOnly) {
    const BackKeyCase& c = GetParam();
    for (size_t frame = 0; frame < c.frames.size(); ++frame) {
        Input::BeginFrame();
        for (char event : c.frames[frame]) {
            if (event == 'd') Input::BackKeyDown();
            if (event == 'u') Input::BackKeyUp();
        }
        EXPECT_EQ(Input::BackKeyReleasedThisFrame(), c.releasedInFrame[frame]) << c.name << ", frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, BackKey, ::testing::ValuesIn(BACK_KEY_CASES));

TEST(BackKeyReset, AHeldKeyIsForgottenSoItsLaterReleaseDoesNothing) {
    Input::Reset();
    Input::BackKeyDown();
    Input::Reset();  // a new game world: the press belonged to the old one
    Input::BeginFrame();
    Input::BackKeyUp();
    EXPECT_FALSE(Input::BackKeyReleasedThisFrame());
}

}  // namespace
