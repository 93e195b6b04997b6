/*
 * Drives the wheel screen through the running game. One group of helpers reaches the Wheel state,
 * by tapping its button or by setting the state directly; another taps the spin button and steps
 * frames until the component stops spinning; the rest read back labels, coins and recorded audio.
 * The clock installed in SetUp reads `now` at each call, so a test moves time by assigning that
 * member. A test opens the wheel before it spins, because the spin helpers use the component
 * directly.
 */
#include "home/WheelFixture.h"

#include "home/DailyWheel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "profile/LocalClock.h"
#include "profile/Scores.h"
#include "ui_state/GameManager.h"

#include <limits>

void WheelFixture::SetUp() {
    HomeOverlaysFixture::SetUp();
    UITemplate::LocalClock::Use([this] { return now; });
}

// The clock from SetUp captures this fixture, so it has to be replaced before the fixture is
// destroyed.
void WheelFixture::TearDown() { UITemplate::LocalClock::Use({}); }

UITemplate::DailyWheel* WheelFixture::Wheel() {
    Engine::GameObject* panel = Find("WheelPanel");
    return panel ? panel->GetComponent<UITemplate::DailyWheel>() : nullptr;
}

void WheelFixture::OpenByHand() {
    game.Frames(1);  // the button follows the clock in the next frame
    Tap("WheelButton");
    ASSERT_EQ(UITemplate::GameManager::GameState(), UITemplate::GameState::Wheel);
    ASSERT_NE(Wheel(), nullptr);
}

void WheelFixture::OpenWithoutTheButton() {
    UITemplate::GameManager::SetGameState(UITemplate::GameState::Wheel);
    Settle();
    ASSERT_NE(Wheel(), nullptr);
}

void WheelFixture::StartSpin() {
    Engine::GameObject* spin = Find("SpinButton");
    ASSERT_NE(spin, nullptr) << "no spin button";
    ASSERT_TRUE(game.Tap(*spin));
    ASSERT_TRUE(Wheel()->Spinning());
}

void WheelFixture::SpinToTheEnd() {
    StartSpin();
    ASSERT_TRUE(game.FramesUntil([this] { return !Wheel()->Spinning(); }, 400)) << "the spin ends";
    game.Frames(2);
}

std::string WheelFixture::PrizeUnderPointer() {
    Engine::GameObject* wheel = Child("WheelPanel", "Card/Wheel");
    if (!wheel) return "no wheel";
    const Engine::Vec3 centre = wheel->GetTransform().Position();
    std::string nearest;
    float highest = -std::numeric_limits<float>::max();
    for (Engine::GameObject* label : wheel->Children()) {
        const Engine::Vec3 at = label->GetTransform().Position();
        // The pointer is straight above the centre: the label highest above it is under it.
        const float above = at.y - centre.y - std::abs(at.x - centre.x);
        // A label 100 straight up scores 100, while one 70 up and 70 aside scores 0. On a tie the
        // earlier child stays.
        if (above <= highest) continue;
        highest = above;
        const Engine::GameObject* amount = label->FindChild("Amount");
        const Engine::Text* text = amount ? amount->GetComponent<Engine::Text>() : nullptr;
        nearest = text ? text->text : "no text";
    }
    return nearest;
}

int WheelFixture::Coins() const { return UITemplate::Scores::Instance().Coin(); }

int WheelFixture::Calls(Engine::AudioAction action, const std::string& clip) {
    int calls = 0;
    for (const auto& entry : game.Audio().Entries()) {
        calls += entry.action == action && entry.clip.find(clip) != std::string::npos ? 1 : 0;
    }
    return calls;
}

bool WheelFixture::Active(const std::string& name) {
    Engine::GameObject* object = Find(name);
    return object && object->ActiveInHierarchy();
}
