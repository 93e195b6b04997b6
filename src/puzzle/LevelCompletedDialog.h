// The result dialog over a won level: it lights one star per collected star, one after the
// other half a second apart, each with its sound and a burst of sparkles, praises the win as its
// stars deserve, and offers the next level, a restart, the way home and the leaderboard of the
// level's group.
#pragma once

#include "platform/core/ComponentRegistry.h"

#include <array>

namespace Engine {
class Button;
class UiImage;
class ParticleSystem;
}

class Compliment;
namespace UITemplate {
class LeaderBoardButtonController;
}

class LevelCompletedDialog : public Engine::Component {
    ENGINE_COMPONENT(LevelCompletedDialog)
public:
    // The dialog has three star slots; a level offers at most three stars.
    static constexpr int STAR_SLOTS = 3;

    Engine::SpriteRef star;
    Engine::SpriteRef emptyStar;
    std::array<Engine::Ref<Engine::GameObject>, STAR_SLOTS> stars;
    std::array<Engine::Ref<Engine::ParticleSystem>, STAR_SLOTS> emitters;
    float timeStep = 0.5f;  // seconds between two stars
    float timer = 0.0f;
    int numStars = 0;       // index of the last star to light
    int counter = 0;        // index of the star being lit
    bool timerEnabled = false;
    Engine::Ref<Engine::Button> _nextLevelButton;
    Engine::Ref<Engine::Button> _restartButton;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Compliment> _compliment;  // set in the editor: the praise under the stars
    // Set in the editor: opens the board of the played pack's level group.
    Engine::Ref<UITemplate::LeaderBoardButtonController> _leaderBoardButton;

    // Shows the praise for `n` stars and starts lighting them (at most three); 0 lights none.
    void ShowStars(int n);

    void Start() override;
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void StarStep();
    // Points the leaderboard button at the played pack's level group; hidden when there is none.
    void ShowGroupBoard();
};
