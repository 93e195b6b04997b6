// The rating panel of the real home screen: opened from the home screen's star button, a tap on
// a star lights the stars up to it and, half a second later, opens the store page (four and
// five stars) or a feedback mail (fewer); a second tap in between is ignored.
#include "platform/app/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "services/Utilities.h"
#include "support/GameHarness.h"
#include "support/LogGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The fixture swaps the application's URL opener for one that records links, so a test can see
// both what would have opened and when. SetUp loads home, presses the star button and gives the
// panel 40 frames to come up; the tests then tap stars through Press and read the result back as
// five alpha values. Time advances only through Frames, which makes the half-second delay a matter
// of counting frames. The panel stays up between taps, so one test can walk through the five stars
// in a row.
class Rating : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::SetUrlOpener([this](const std::string& url) { opened.push_back(url); });
        log.Allow("Open URL: ");
        ASSERT_TRUE(game.LoadHome());
        Press("RateButton");
        game.Frames(40);
        ASSERT_NE(game.World().Find("RatePanel"), nullptr) << "the rating panel is up";
    }

    void Press(const std::string& name) {
        Engine::GameObject* object = game.World().Find(name);
        Engine::Button* button = object ? object->GetComponent<Engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << "no active button " << name;
        button->Press();
        game.Frames(1);
    }
    std::vector<float> StarAlphas() {
        std::vector<float> alphas;
        for (int star = 1; star <= 5; ++star) {
            const Engine::GameObject* object = game.World().Find("Star" + std::to_string(star));
            // A star that cannot be found yields -1, a value no expected list holds, so the
            // comparison fails and shows which position is missing.
            alphas.push_back(object ? object->GetComponent<Engine::UiImage>()->color.a : -1.0f);
        }
        return alphas;
    }

    TestSupport::GameHarness game;
    TestSupport::LogGuard log;
    std::vector<std::string> opened;
};

TEST_F(Rating, StarsStartDimmed) { EXPECT_EQ(StarAlphas(), std::vector<float>(5, 0.5f)); }

TEST_F(Rating, EachStarLightsUpToItselfAndOpensItsLinkAfterHalfASecond) {
    const std::string mail = "mailto:support@tarnwick.games?subject=Tarnwick%3A%20Pathwell%20%5B" +
                             UITemplate::Utilities::EscapeURL(Engine::Application::Version()) +
                             "%5D%20Support&body=My%20suggestions%20for%20improving%20the%20game%3A%20";
    const std::string store = "https://play.google.com/store/apps/details?id=com.tarnwick.pathwell";
    const std::string links[] = {mail, mail, mail, store, store};
    for (int star = 1; star <= 5; ++star) {
        SCOPED_TRACE(star);
        // The record is shared by the five passes; without clearing it, the count of one below
        // would hold for the first star only.
        opened.clear();
        Press("Star" + std::to_string(star));
        std::vector<float> lit(5, 0.5f);
        for (int i = 0; i < star; ++i) lit[static_cast<size_t>(i)] = 1.0f;
        EXPECT_EQ(StarAlphas(), lit);
        // Press has already run one frame, so the link has to open after frame 21 and no later
        // than frame 41.
        game.Frames(20);
        EXPECT_TRUE(opened.empty()) << "nothing opens before half a second";
        game.Frames(20);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], links[star - 1]);
        EXPECT_NE(game.World().Find("RatePanel"), nullptr) << "the panel stays open";
    }
}

TEST_F(Rating, ASecondTapWithinHalfASecondIsIgnored) {
    Press("Star5");
    game.Frames(10);
    Press("Star1");
    // Together with the earlier frames this outlasts the delay of both taps, so a link queued by
    // the second one would have shown up as a second entry.
    game.Frames(60);
    EXPECT_EQ(StarAlphas(), std::vector<float>(5, 1.0f));
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(opened[0].rfind("https://play.google.com/", 0), 0u) << opened[0];
}

}  // namespace
