// The level's solution, drawn on request: the pieces below the "Hint" container start invisible,
// and each granted hint reveals them one by one in hierarchy order (start tile to goal tile), at
// least timeStep seconds of play apart, at 65 % opacity, after the hint sound. Pieces stay shown
// until the scene is left; a hint granted once everything shows plays the sound only.
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/core/ComponentRegistry.h"

#include <vector>

class Hint : public Engine::Component {
    ENGINE_COMPONENT(Hint)
public:
    float timeStep = 0.1f;                      // least time between two pieces, scaled seconds
    Engine::Color hintColor{1, 1, 1, 0.65f};    // colour of a revealed piece

    // Grants a hint: from the next frame, plays the hint sound and reveals the pieces not yet
    // shown. A hint granted while a reveal runs plays the sound and leaves that reveal its pace.
    void ShowHint();

    // Listens to the hint action for the whole life of the scene.
    void Awake() override;
    // Collects and hides the pieces.
    void Start() override;
    // A reveal stops with the component; the next hint starts a fresh one where it left off.
    void OnDisable() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Every active object below the container, depth first in hierarchy order, each hidden.
    // Runs once, at Start or at the first hint if one comes before it.
    void CollectPieces();
    Engine::Routine Reveal();
    void RevealNext();

    std::vector<Engine::Ref<Engine::GameObject>> _pieces;
    bool _collected = false;
    bool _revealing = false;
    float _timer = 0.0f;  // scaled seconds counted since the last piece was revealed
    size_t _next = 0;     // index in _pieces of the next piece to reveal
    Engine::SubscriptionId _hintSubscription = 0;
};
