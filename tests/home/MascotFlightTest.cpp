// The mascot's flight at the screen shapes players have (9:16 and 9:21 phones, a 3:4 tablet, a
// landscape window): it waits in the middle of the game area at the scale the canvas gives,
// then lands in its place on home, inside the game area and clear of the title. Also the start
// scale on its own, and a play request that only counts once the set-up is done.
#include "HomeFixture.h"

#include "platform/anim/Animation.h"
#include "platform/render/GameArea.h"

#include <algorithm>
#include <cmath>

namespace {

using UITemplate::GhostAnimatorController;
using UITemplate::GhostStage;

// A screen in pixels; the game area worked out from it is what the expectations are measured
// against.
struct Shape {
    const char* name;
    int width;
    int height;
};

// A rectangle on the screen, pixels with y up.
struct ScreenRect {
    float left, bottom, right, top;
    bool Inside(const ScreenRect& outer) const {
        // Half a pixel of slack on each side keeps rounding in the layout from failing a rectangle
        // that sits right on the edge.
        return left >= outer.left - 0.5f && right <= outer.right + 0.5f && bottom >= outer.bottom - 0.5f && top <= outer.top + 0.5f;
    }
    bool Overlaps(const ScreenRect& other) const {
        // Strict comparisons: rectangles that merely share an edge do not overlap.
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Scales the object's own rectangle by its whole parent chain and moves it to its position: left
// -50 and width 100 at x 300 with scale 2 span 200 to 400. Rotation is ignored, so it fits upright
// objects only.
ScreenRect OnScreen(const Engine::GameObject& object) {
    const Engine::Rect own = object.GetRectTransform()->LaidOutRect();
    const Engine::Vec3 at = object.GetTransform().Position();
    const Engine::Vec3 scale = object.GetTransform().LossyScale();
    return {at.x + own.x * scale.x, at.y + own.y * scale.y, at.x + (own.x + own.width) * scale.x,
            at.y + (own.y + own.height) * scale.y};
}

class MascotFlight : public HomeFixture, public ::testing::WithParamInterface<Shape> {
protected:
    Engine::PixelRect Area() const { return Engine::GameAreaOf({GetParam().width, GetParam().height}); }
    // Canvas units of the reference layout per screen pixel ratio, as the scene's Expand mode sets it.
    float CanvasFactor() const {
        // The smaller ratio wins, so the whole reference layout fits: an area of 1080 x 2520 gives
        // min(1, 1.3125) = 1. Multiplying canvas units by this gives pixels.
        return std::min(static_cast<float>(Area().width) / 1080.0f, static_cast<float>(Area().height) / 1920.0f);
    }
};

TEST_P(MascotFlight, WaitsLargeInTheMiddleThenLandsInItsPlace) {
    MakeGame(GetParam().width, GetParam().height);
    StartHome();
    ASSERT_TRUE(game->FramesUntil([&] { return Ghost()._ghostStage == GhostStage::WaitToPlay; }, 20));
    game->Frames(1);  // laid out where the set-up put it
    const Engine::PixelRect area = Area();
    const float widthRatio = static_cast<float>(area.width) / 1080.0f;
    const float heightRatio = static_cast<float>(area.height) / 1920.0f;
    // Larger ratio over smaller, so never below 1: a 1080 x 2520 area gives 1.3125 / 1.
    EXPECT_NEAR(GhostAnimatorController::CanvasScale, std::max(widthRatio, heightRatio) / std::min(widthRatio, heightRatio), 1e-4f)
        << "shrink over the scene's own scale";

    Engine::GameObject& mascot = Ghost().Owner();
    const Engine::Vec3 waiting = mascot.GetTransform().Position();
    const float centreX = static_cast<float>(area.x) + static_cast<float>(area.width) * 0.5f;
    // The area's y is counted down from the top of the screen while positions count up from the
    // bottom, hence the flip.
    const float centreY = static_cast<float>(GetParam().height - area.y) - static_cast<float>(area.height) * 0.5f;
    EXPECT_NEAR(waiting.x, centreX, 1.0f) << "in the middle of the game area";
    EXPECT_NEAR(waiting.y, centreY, 1.0f);
    const float aspect = static_cast<float>(area.height) / static_cast<float>(area.width);
    // The canvas scale cancels the aspect mismatch here: for 1080 x 2520, 2 * 1.3125 * (16 / 21) =
    // 2.
    const float startScale = GhostAnimatorController::StartScale(aspect, 1920.0f / 1080.0f, GhostAnimatorController::CanvasScale);
    EXPECT_NEAR(mascot.GetTransform().LocalScale().x, startScale, 1e-4f);
    // The flight's first keys must hold the pose the mascot waits in, or it would jump on
    // take-off.
    EXPECT_NEAR(Ghost().ScaleKeys().front().value, startScale, 1e-4f);
    EXPECT_NEAR(Ghost().PositionKeysY().front().value, mascot.GetRectTransform()->anchoredPosition.y, 1e-3f);
    EXPECT_NEAR(Ghost().PositionKeysX().front().time, 0.84f, 1e-4f) << "1.5 s less the delta";
    EXPECT_NEAR(Ghost().PositionKeysY().back().time, 1.9733f, 1e-4f);

    const Engine::Animation* flight = mascot.GetComponent<Engine::Animation>();
    // Take-off is awaited first; otherwise the wait for the end would be met at once, with the
    // mascot still in the middle.
    ASSERT_TRUE(game->FramesUntil([&] { return flight->IsPlaying(); }, 30));
    ASSERT_TRUE(game->FramesUntil([&] { return !flight->IsPlaying(); }, 180));
    game->Frames(1);
    // The resting offset and scale are in canvas units relative to the parent, so they are the
    // same for every shape.
    EXPECT_NEAR(mascot.GetRectTransform()->anchoredPosition.x, -15.0f, 0.01f);
    EXPECT_NEAR(mascot.GetRectTransform()->anchoredPosition.y, 100.0f, 0.01f);
    EXPECT_NEAR(mascot.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(mascot.GetTransform().LocalScale().y, 1.0f, 1e-4f);
    const Engine::Vec3 place = Find("MascotPlace")->GetTransform().Position();
    const Engine::Vec3 landed = mascot.GetTransform().Position();
    // The same offset in pixels: with a factor of 1, the mascot ends 15 left of and 100 above the
    // place object.
    EXPECT_NEAR(landed.x, place.x - 15.0f * CanvasFactor(), 1.0f) << "in its place on the panel";
    EXPECT_NEAR(landed.y, place.y + 100.0f * CanvasFactor(), 1.0f);

    // Flipped to y up like the positions: the bottom edge is the screen height less the area's top
    // and its height.
    const ScreenRect gameArea{static_cast<float>(area.x), static_cast<float>(GetParam().height - area.y - area.height),
                              static_cast<float>(area.x + area.width), static_cast<float>(GetParam().height - area.y)};
    EXPECT_TRUE(OnScreen(mascot).Inside(gameArea)) << "the whole mascot shows";
    EXPECT_FALSE(OnScreen(mascot).Overlaps(OnScreen(*Find("Title")))) << "clear of the title";
    EXPECT_FALSE(OnScreen(mascot).Overlaps(OnScreen(*Find("SettingsButton")))) << "clear of the top buttons";
    EXPECT_FALSE(OnScreen(mascot).Overlaps(OnScreen(*Find("RateButton"))));
}

// The first shape is the reference itself, the second is taller in proportion and the other two
// are wider, so both the width and the height get to be the limiting side.
INSTANTIATE_TEST_SUITE_P(Shapes, MascotFlight,
                         ::testing::Values(Shape{"Phone9x16", 1080, 1920}, Shape{"Phone9x21", 1080, 2520},
                                           Shape{"Tablet3x4", 1536, 2048}, Shape{"Landscape16x9", 1920, 1080}),
                         [](const auto& param) { return std::string(param.param.name); });

// Both aspects are height over width, as in the flight test.
struct ScaleCase {
    float screenAspect;
    float referenceAspect;
    float canvasScale;
    float expected;
};

// The mismatch is the smaller aspect over the larger, so it never exceeds 1 and does not care
// which side is longer. For the last row, 2 * 1.3125 * (16 / 21) = 2.
TEST(MascotStartScale, IsTwiceTheCanvasScaleTimesTheAspectMismatch) {
    const ScaleCase cases[] = {
        {16.0f / 9.0f, 16.0f / 9.0f, 1.0f, 2.0f},         // the reference shape
        {32.0f / 9.0f, 16.0f / 9.0f, 1.0f, 1.0f},         // twice as tall
        {32.0f / 9.0f, 16.0f / 9.0f, 1.5f, 1.5f},
        {8.0f / 9.0f, 16.0f / 9.0f, 1.0f, 1.0f},          // twice as wide: the same mismatch
        {21.0f / 9.0f, 16.0f / 9.0f, 1.3125f, 2.0f},      // a 9:21 phone under Expand
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(GhostAnimatorController::StartScale(c.screenAspect, c.referenceAspect, c.canvasScale), c.expected, 1e-4f)
            << c.screenAspect << " against " << c.referenceAspect;
    }
}

TEST_F(HomeFixture, APlayRequestBeforeTheSetUpIsForgottenOneAfterItFliesAtTheNextFrame) {
    StartHome();
    // The first intro has to be over, so that a flight seen later can only come from the calls
    // below.
    ASSERT_TRUE(game->UntilSettled());
    GhostAnimatorController& ghost = Ghost();
    const Engine::Animation* flight = ghost.Owner().GetComponent<Engine::Animation>();
    // Called with no set-up under way; SetupGhost must drop this request instead of flying as soon
    // as the mascot is ready.
    ghost.Play();
    ghost.SetupGhost();
    ASSERT_TRUE(game->FramesUntil([&] { return ghost._ghostStage == GhostStage::WaitToPlay; }, 20));
    // Far longer than the single frame a valid request needs, so a remembered one would show up
    // here.
    game->Frames(30);
    EXPECT_EQ(ghost._ghostStage, GhostStage::WaitToPlay) << "the earlier request was forgotten";
    EXPECT_FALSE(flight->IsPlaying(GhostAnimatorController::FLIGHT_CLIP));
    ghost.Play();
    game->Frames(1);
    // Complete is reached as the flight starts, not when the mascot lands, which is why the clip
    // is playing at the same time.
    EXPECT_EQ(ghost._ghostStage, GhostStage::Complete);
    EXPECT_TRUE(flight->IsPlaying(GhostAnimatorController::FLIGHT_CLIP));
}

}  // namespace
