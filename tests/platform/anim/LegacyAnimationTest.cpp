/*
 * Tests the Animation component, which plays clips by name without a controller. A clip is added
 * or set on a player, started with Play or by activation, and sampled as frames pass; the tests
 * then read the transform and IsPlaying. The first frame after a start samples time 0, so n frames
 * reach (n - 1) frame lengths. Most of the tests use a clip that raises y from 0 to 4 in one
 * second, which makes y four times the clip time.
 */
#include "AnimTestWorld.h"

#include "platform/anim/Animation.h"
#include "support/LogGuard.h"

namespace {

using Engine::Animation;
using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::WrapMode;

std::shared_ptr<AnimationClip> RiseClip(WrapMode mode) {
    auto clip = std::make_shared<AnimationClip>("rise");
    clip->wrapMode = mode;
    clip->SetCurve("", "Transform", "localPosition.y", AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 4.0f));
    return clip;
}

class LegacyClips : public AnimTest::AnimationWorld {
protected:
    Animation& MakePlayer(bool isUi = false) {
        // The object name is part of the log lines expected below. A UI object is asked for where
        // a clip animates the RectTransform.
        return *world.CreateObject("mascot", nullptr, isUi).AddComponent<Animation>();
    }
    static float Y(const Animation& player) { return player.GetTransform().LocalPosition().y; }
};

TEST_F(LegacyClips, WrapModesDecideWhatHappensAfterTheEnd) {
    struct Case {
        const char* name;
        WrapMode clipMode;
        WrapMode playerMode;
        float expectedY;  // 1.25 s after starting
        bool stillPlaying;
    };
    // At 1.25 s the clip is a quarter second past its end. Once and ClampForever both show 4, and
    // only IsPlaying tells them apart; Loop is at 0.25 s of its second pass, which gives y = 1.
    // WrapMode::Default on the player leaves the choice to the clip.
    const Case cases[] = {
        {"once stops and keeps its last values", WrapMode::Once, WrapMode::Default, 4.0f, false},
        {"loop starts over", WrapMode::Loop, WrapMode::Default, 1.0f, true},
        {"clamp forever holds the end and keeps playing", WrapMode::ClampForever, WrapMode::Default, 4.0f, true},
        {"the player's wrap mode overrides the clip's", WrapMode::Once, WrapMode::Loop, 1.0f, true},
    };
    for (const Case& c : cases) {
        Animation& player = MakePlayer();
        player.wrapMode = c.playerMode;
        player.AddClip(RiseClip(c.clipMode), "rise");
        ASSERT_TRUE(player.Play("rise")) << c.name;
        Frames(1, 0.25f);
        EXPECT_EQ(Y(player), 0.0f) << c.name << ": sampled at 0 in its first frame";
        Frames(5, 0.25f);
        EXPECT_EQ(Y(player), c.expectedY) << c.name;
        EXPECT_EQ(player.IsPlaying("rise"), c.stillPlaying) << c.name;
        // Each case starts with a player of its own, so neither the position nor a clip still
        // playing carries over.
        world.DestroyImmediate(player.Owner());
    }
}

TEST_F(LegacyClips, ClampForeverKeepsWritingItsLastValues) {
    Animation& player = MakePlayer();
    player.AddClip(RiseClip(WrapMode::ClampForever), "rise");
    player.Play("rise");
    // Six frames reach 1.25 s, past the end of the clip. The position set by hand next can then be
    // undone only by a player that still writes each frame.
    Frames(6, 0.25f);
    player.GetTransform().SetLocalPosition({0.0f, -7.0f, 0.0f});
    Frames(1, 0.25f);
    EXPECT_EQ(Y(player), 4.0f);
}

TEST_F(LegacyClips, DefaultClipPlaysByItselfWhenTheObjectBecomesActive) {
    Animation* player = nullptr;
    {
        // The scope puts off activation until the clip is set. Nothing calls Play here: leaving
        // the scope is what starts the clip, so the check right after it needs no frame.
        Engine::World::BuildScope scope(world);
        player = world.CreateObject("auto").AddComponent<Animation>();
        player->SetClip(RiseClip(WrapMode::Once));
    }
    EXPECT_TRUE(player->IsPlaying("rise"));
    // Three frames reach 0.5 s, half of the rise.
    Frames(3, 0.25f);
    EXPECT_EQ(Y(*player), 2.0f);
}

// The mascot's fly-in is built at run time: the default clip gets its curves after it was
// played once, is added again under a new name and played by that name.
TEST_F(LegacyClips, ClipBuiltAtRunTimeAndAddedUnderANewNamePlaysItsCurves) {
    TestSupport::LogGuard log;
    Animation& player = MakePlayer(true);
    // The clip starts out empty and is played that way for a frame, so the curves set below have
    // to take effect on a clip the player already knows.
    player.SetClip(std::make_shared<AnimationClip>("GhostNull"));
    ASSERT_TRUE(player.Play("GhostNull"));
    Frames(1, 0.125f);

    // Shifts all keys half a second earlier: y has its keys at 1.0, 1.5 and 2.0 s, and the scale
    // at 1.0 and 1.5 s.
    const float delta = 0.5f;
    auto clip = player.Clip();
    const AnimationCurve y(
        {{1.5f - delta, 0.0f, 0.0f, 0.0f}, {2.0f - delta, 155.0f, 0.0f, 0.0f}, {2.5f - delta, 100.0f, 0.0f, 0.0f}});
    const AnimationCurve scale({{1.5f - delta, 2.0f, 0.0f, 0.0f}, {2.0f - delta, 1.0f, 0.0f, 0.0f}});
    clip->SetCurve("", "RectTransform", "anchoredPosition.y", y);
    clip->SetCurve("", "Transform", "localScale.x", scale);
    clip->SetCurve("", "Transform", "localScale.y", scale);
    clip->wrapMode = WrapMode::ClampForever;
    player.AddClip(clip, "scaledGhost");
    // The default clip counts too, so the second name makes two.
    EXPECT_EQ(player.GetClipCount(), 2);
    ASSERT_TRUE(player.Play("scaledGhost"));

    const Engine::RectTransform& rect = *player.Owner().GetRectTransform();
    struct Check {
        int frames;  // of 0.125 s each, after the previous check
        float seconds;
        float y;
        float scale;
    };
    // Before the first key the curves hold their first values (the mascot waits, large).
    const Check checks[] = {{1, 0.0f, 0.0f, 2.0f},
                            {8, 1.0f, 0.0f, 2.0f},
                            {4, 1.5f, 155.0f, 1.0f},
                            {2, 1.75f, 127.5f, 1.0f},
                            {6, 2.5f, 100.0f, 1.0f}};
    for (const Check& check : checks) {
        Frames(check.frames, 0.125f);
        EXPECT_EQ(rect.anchoredPosition.y, check.y) << "at " << check.seconds << " s";
        EXPECT_EQ(player.GetTransform().LocalScale().x, check.scale) << "at " << check.seconds << " s";
        EXPECT_EQ(player.GetTransform().LocalScale().y, check.scale) << "at " << check.seconds << " s";
    }
    EXPECT_TRUE(player.IsPlaying("scaledGhost"));
}

TEST_F(LegacyClips, PlayingAClipNobodyAddedLogsAndChangesNothing) {
    TestSupport::LogGuard log;
    // The two calls fail for different reasons: "flyIn" is a name the player does not have, and
    // Play without a name needs a default clip, which AddClip does not provide.
    log.Expect("Animation on mascot: no clip \"flyIn\"");
    log.Expect("Animation on mascot has no default clip to play");
    Animation& player = MakePlayer();
    player.AddClip(RiseClip(WrapMode::Loop), "rise");
    player.Play("rise");
    EXPECT_FALSE(player.Play("flyIn"));
    EXPECT_FALSE(player.Play());
    EXPECT_TRUE(player.IsPlaying("rise")) << "the clip playing goes on";
}

TEST_F(LegacyClips, StopKeepsTheValuesLastWritten) {
    Animation& player = MakePlayer();
    player.AddClip(RiseClip(WrapMode::Loop), "rise");
    player.Play("rise");
    Frames(3, 0.25f);
    player.Stop();
    // Stopped at 0.5 s, y stays at 2. Had the loop gone on for these three frames, it would be at
    // 1.25 s and y at 1.
    Frames(3, 0.25f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Y(player), 2.0f);
}

}  // namespace
