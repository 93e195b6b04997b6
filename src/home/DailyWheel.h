// The daily wheel screen (screen state Wheel): its spin button picks a prize with the game's
// seeded random numbers, turns the wheel so that the prize ends under the pointer, then credits
// the coins once with a coin burst and the money sound. While the wheel turns no screen change
// is accepted. One spin per local calendar day (GameScores::CanSpin); when none is due the spin
// button stays hidden and a note says when the next one comes.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

#include <optional>
#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace UITemplate {

class DailyWheel : public Engine::Component {
    ENGINE_COMPONENT(DailyWheel)
public:
    // Set in the scene: the wheel picture that turns, the coin burst (emission off until a
    // prize is credited), the coins of each sector in sector order, the turn's length in
    // seconds of game time, the buttons, and the prize labels on the wheel (one per sector).
    Engine::Ref<Engine::GameObject> spinWheel;
    Engine::Ref<Engine::ParticleSystem> rewardParticle;
    std::vector<int> rewardAmount;
    float _spinTime = 2.5f;
    Engine::Ref<Engine::GameObject> _spinButton;
    Engine::Ref<Engine::GameObject> _closeButton;
    // The label of each prize, placed on its sector and given its amount when the screen wakes;
    // each holds a Text on itself or a child. Distance from the wheel's centre in its units.
    std::vector<Engine::Ref<Engine::GameObject>> _prizeLabels;
    float _labelRadius = 250.0f;
    // Shown while no spin is due ("come back tomorrow"); optional.
    Engine::Ref<Engine::GameObject> _nextSpinNote;

    // The spin button: spins when a spin is due and none is under way; otherwise does nothing.
    void OnSpinBtn();
    // True from the spin button until the prize is credited.
    bool Spinning() const { return _prize.has_value(); }
    // The prize index of the last spin, if any (kept after it was credited).
    std::optional<int> LastPrizeIndex() const { return _lastPrizeIndex; }

    // Puts the prize labels on their sectors with their amounts.
    void Awake() override;
    // Emission off, marks the wheel as shown for this run, shows the spin button only when a
    // spin is due and the close button always.
    void OnEnable() override;
    // Holds the screen-state block while the wheel turns: a panel transition that ends during
    // the spin releases it.
    void Update() override;
    // A spin cut short (the scene is left) still pays its prize, and releases the block and
    // the ticking sound.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void PlaceLabels();
    // The tween's end: stops the ticking, credits the prize once, bursts coins, plays money.
    void FinishSpin();
    // Adds the pending prize's coins to the profile once; false when none is pending.
    bool CreditPrize();
    void ShowIdleButtons(bool spinDue);

    std::optional<int> _prize;  // index of the prize of the spin under way
    std::optional<int> _lastPrizeIndex;
};

}  // namespace UITemplate
