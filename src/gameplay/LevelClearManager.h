// The level-clear screen of the result dialog: a first clear of a level grants the level group's
// star experience, and a rank gained by it pays a bonus of 30 to 44 coins (drawn from the game's
// seeded random numbers, so a seeded run pays the same) with a burst of particles, the added
// amount shown beside the rank and the rank-up sound. Waits run in real time. A player who leaves
// the screen before the pay-out is done (the next button at once) still gets the stars and coins.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class ParticleSystem;
}

namespace UITemplate {

class LevelClearManager : public Engine::Component {
    ENGINE_COMPONENT(LevelClearManager)
public:
    // The coin bonus of a rank-up: a whole number from MIN_RANK_UP_COINS to MAX_RANK_UP_COINS.
    static constexpr int MIN_RANK_UP_COINS = 30;
    static constexpr int MAX_RANK_UP_COINS = 44;
    // Real seconds before the stars are added, and between the stars and the bonus.
    static constexpr float STARS_DELAY = 0.2f;
    static constexpr float BONUS_DELAY = 0.3f;

    // Set in the editor (each may be left empty).
    Engine::Ref<Engine::GameObject> _nextButton;          // shown while the group has a later level
    Engine::Ref<Engine::ParticleSystem> _goParticle;      // the rank-up burst
    Engine::Ref<Engine::GameObject> _addedCoins;          // "+b": the first text on it or its children

    // Raises the next-level action.
    void NextLevel();

    void Awake() override;
    void OnEnable() override;
    // Leaving the screen mid pay-out settles what is left of it at once, without the show.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // How far this screen's pay-out has come; it is paid once, however often the screen shows.
    enum class Payout { NotShown, Started, StarsAdded, Done };

    Engine::Routine Reward();
    // True when the level was cleared for the first time (the group's stars are due).
    bool EarnsStars() const;
    // True once the group counts the level as completed (the win this screen shows).
    bool WinRecorded() const;
    void AddStars();
    // True when the stars added raised the rank.
    bool RankRose() const;
    static int DrawRankUpCoins();
    void PayRankUp(int coins) const;

    // The group's completed count when the screen was made. The screen is made as the level
    // starts and the win is recorded before it shows, so this tells a first clear from a replay.
    int _completedBefore = 0;
    int _rankBeforeStars = 0;
    Payout _payout = Payout::NotShown;
};

}  // namespace UITemplate
