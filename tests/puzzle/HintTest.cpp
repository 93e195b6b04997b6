// The hint reveal in a real level: the solution pieces draw themselves one by one after the hint
// sound, at least a tenth of a second of play apart, and stay at 65 % opacity; a hint granted
// again plays the sound only; a hint granted while the tiles still grow in works the same, and so
// does one bought with the coin-priced button of the bottom bar.
#include "PuzzleFixture.h"

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/SpriteRenderer.h"
#include "profile/Scores.h"
#include "services/Utilities.h"
#include "ui_state/GameEvents.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr const char* HINT_CLIP = "audio/hint.wav";
constexpr float SHOWN_ALPHA = 0.65f;

class HintReveal : public PuzzleFixture {
protected:
    // The six hint pieces of the first level, in hierarchy order (start to goal).
    void StartFirstLevel() {
        ASSERT_TRUE(game.Load("LP1_level-1"));
        game.Frames(1);
        played.clear();
    }
    std::vector<Engine::SpriteRenderer*> Pieces() {
        std::vector<Engine::SpriteRenderer*> pieces;
        for (Engine::GameObject* child : game.World().Find("Hint")->Children()) {
            pieces.push_back(child->GetComponent<Engine::SpriteRenderer>());
        }
        return pieces;
    }
    int HintSounds() const { return static_cast<int>(std::count(played.begin(), played.end(), HINT_CLIP)); }

    // Grants a hint (raising the hint action, or with `grant`), then runs frame by frame until
    // every piece shows (or `limit` frames): the frame (counted from the grant) on which the hint
    // sound played, and on which each piece first showed. With `againAt`, a second hint is
    // granted before that frame.
    struct Timeline {
        int sound = -1;
        std::vector<int> shown;  // per piece, -1 while hidden
    };
    Timeline GrantAndWatch(int limit, int againAt = -1, const std::function<void()>& grant = UITemplate::GameEvents::HintAction) {
        std::vector<Engine::SpriteRenderer*> pieces = Pieces();
        Timeline timeline{-1, std::vector<int>(pieces.size(), -1)};
        grant();
        for (int frame = 1; frame <= limit; ++frame) {
            if (frame == againAt) UITemplate::GameEvents::HintAction();
            game.Frames(1);
            if (timeline.sound < 0 && HintSounds() > 0) timeline.sound = frame;
            for (size_t i = 0; i < pieces.size(); ++i) {
                if (timeline.shown[i] < 0 && pieces[i]->color.a > 0.0f) timeline.shown[i] = frame;
            }
            if (std::ranges::none_of(timeline.shown, [](int f) { return f < 0; })) break;
        }
        return timeline;
    }
    // One piece after another in hierarchy order, each at least a tenth of a second of play
    // after the one before (the first after the sound) and at most a frame later than that, all
    // at white 65 %.
    void ExpectDrawnInOrder(const Timeline& timeline) {
        ASSERT_EQ(timeline.shown.size(), 6u) << "the first level carries six pieces";
        ASSERT_GT(timeline.sound, 0) << "the hint sound played";
        int previous = timeline.sound;
        for (size_t i = 0; i < timeline.shown.size(); ++i) {
            ASSERT_GT(timeline.shown[i], 0) << "piece " << i << " never showed";
            const float gap = static_cast<float>(timeline.shown[i] - previous) * TestSupport::GameHarness::FRAME_TIME;
            EXPECT_GE(gap, 0.1f - 1e-5f) << "piece " << i;
            EXPECT_LE(gap, 0.1f + TestSupport::GameHarness::FRAME_TIME + 1e-5f) << "piece " << i;
            previous = timeline.shown[i];
        }
        for (Engine::SpriteRenderer* piece : Pieces()) EXPECT_EQ(piece->color, (Engine::Color{1, 1, 1, SHOWN_ALPHA}));
    }
};

TEST_F(HintReveal, PiecesStartHiddenAndAHintDrawsThemInOrderAfterTheSound) {
    StartFirstLevel();
    game.Frames(60);
    for (Engine::SpriteRenderer* piece : Pieces()) EXPECT_EQ(piece->color.a, 0.0f);

    const Timeline timeline = GrantAndWatch(120);
    ExpectDrawnInOrder(timeline);
    EXPECT_EQ(HintSounds(), 1);

    game.Frames(120);
    for (Engine::SpriteRenderer* piece : Pieces()) EXPECT_EQ(piece->color.a, SHOWN_ALPHA) << "pieces stay shown";
}

TEST_F(HintReveal, ASecondHintOnceEverythingShowsPlaysTheSoundOnly) {
    StartFirstLevel();
    game.Frames(60);
    ExpectDrawnInOrder(GrantAndWatch(120));
    played.clear();

    UITemplate::GameEvents::HintAction();
    game.Frames(60);
    EXPECT_EQ(played, std::vector<std::string>{HINT_CLIP});
    for (Engine::SpriteRenderer* piece : Pieces()) EXPECT_EQ(piece->color.a, SHOWN_ALPHA);
}

TEST_F(HintReveal, AHintGrantedDuringARevealKeepsThePiecesATenthApart) {
    StartFirstLevel();
    game.Frames(60);
    ExpectDrawnInOrder(GrantAndWatch(120, 10));
    EXPECT_EQ(HintSounds(), 2);
}

TEST_F(HintReveal, AHintInTheFirstSecondDrawsThePiecesWhileTilesGrowIn) {
    struct Case {
        const char* name;
        int framesBefore;  // frames of the level run before the grant
    };
    // A grant can come before the level's first frame: a rewarded video that ends as the scene loads.
    const Case cases[] = {{"before the first frame", 0}, {"on the second frame", 1}, {"half a second in", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game.Load("LP1_level-1"));
        game.Frames(c.framesBefore);
        played.clear();
        const std::vector<Engine::GameObject*> tiles = game.World().FindGameObjectsWithTag("Tile");
        const auto growing = [&] {
            return std::ranges::any_of(tiles, [](Engine::GameObject* tile) { return tile->GetTransform().LocalScale().x < 1.0f; });
        };
        if (c.framesBefore > 0) {
            ASSERT_TRUE(growing()) << "the tiles are still growing in";
        }

        const Timeline timeline = GrantAndWatch(120);
        ExpectDrawnInOrder(timeline);
        EXPECT_EQ(HintSounds(), 1);
        game.Frames(60);
        EXPECT_FALSE(growing()) << "the tiles grew in undisturbed";
    }
}

TEST_F(HintReveal, BuyingAHintWithExactlyItsPriceInTheFirstSecondDrawsTheSixPieces) {
    StartFirstLevel();
    const int price = UITemplate::Utilities::AppInfo().NumCoinForHint;
    UITemplate::Scores::Instance().SetCoin(price);
    game.Frames(1);
    Engine::GameObject* button = game.World().Find("HintButton");
    ASSERT_NE(button, nullptr);
    ExpectDrawnInOrder(GrantAndWatch(120, -1, [&] { ASSERT_TRUE(game.Tap(*button)); }));
    EXPECT_EQ(UITemplate::Scores::Instance().Coin(), 0);
    EXPECT_EQ(HintSounds(), 1);
}

TEST_F(HintReveal, PausingHaltsTheRevealUntilPlayResumes) {
    StartFirstLevel();
    game.Frames(60);
    UITemplate::GameEvents::HintAction();
    game.Frames(20);
    const auto shownCount = [&] {
        const std::vector<Engine::SpriteRenderer*> pieces = Pieces();
        return std::ranges::count_if(pieces, [](Engine::SpriteRenderer* piece) { return piece->color.a > 0.0f; });
    };
    const auto before = shownCount();
    ASSERT_GE(before, 1);
    ASSERT_LT(before, 6);
    Engine::Time::SetTimeScale(0.0f);
    game.Frames(60);
    EXPECT_EQ(shownCount(), before);
    Engine::Time::SetTimeScale(1.0f);
    game.Frames(60);
    EXPECT_EQ(shownCount(), 6);
}

TEST_F(HintReveal, ALevelWithoutPiecesPlaysTheSoundAndShowsNothing) {
    LoadFixture("dangling_end");
    ASSERT_TRUE(game.World().Find("Hint")->Children().empty());
    UITemplate::GameEvents::HintAction();
    game.Frames(30);
    EXPECT_EQ(played, std::vector<std::string>{HINT_CLIP});
}

}  // namespace
