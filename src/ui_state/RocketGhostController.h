// The waiting mascot: a little ghost shown while the game waits for something (a sign-in, a
// board from the game service). While it lives no screen-state change is accepted, so the
// player cannot leave a screen whose answer is still on its way; it reports a time-out after
// Timeout seconds and removes itself one second later if its owner has not, so the block is
// always released.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace UITemplate {

class RocketGhostController : public Engine::Component {
    ENGINE_COMPONENT(RocketGhostController)
public:
    // Where the waiting-mascot template lives (content/resources/Prefabs/Loader.json).
    static constexpr const char* RESOURCE_NAME = "Prefabs/Loader";

    // Set in the template: a part that moves with the idle animation, and a part that follows it.
    Engine::Ref<Engine::GameObject> _target;
    Engine::Ref<Engine::GameObject> _baseTransform;
    // Seconds (real time) after which TimeOut() reports true.
    float Timeout = 5.0f;

    // True once the mascot has waited Timeout seconds or longer.
    bool TimeOut() const { return Timeout <= _currentTime; }
    // Seconds (real time) since the mascot appeared.
    float CurrentTime() const { return _currentTime; }

    // Blocks screen-state changes from the moment the mascot is made.
    void Awake() override;
    // Keeps the block, counts the time, removes the mascot after Timeout + 1 seconds, and moves
    // the following part onto the moving one.
    void Update() override;
    // Releases the block.
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Moves `part` so that its origin lies at the world point `world`.
    static void MoveOnto(Engine::GameObject& part, Engine::Vec3 world);

    float _currentTime = 0.0f;
};

}  // namespace UITemplate
