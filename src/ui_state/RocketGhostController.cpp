// The waiting mascot's block, clock and self-removal.
#include "ui_state/RocketGhostController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui_state/GameManager.h"

namespace UITemplate {

void RocketGhostController::Awake() { GameManager::SetBlockChangeGameState(true); }

void RocketGhostController::Update() {
    // Panel transitions release the block when they end; the mascot takes it back each frame.
    GameManager::SetBlockChangeGameState(true);
    _currentTime += Engine::Time::DeltaTime();
    if (_currentTime > Timeout + 1.0f) {
        GetWorld().Destroy(Owner());
        return;
    }
    const Engine::GameObject* target = _target.Get();
    Engine::GameObject* follower = _baseTransform.Get();
    if (target && follower) follower->GetTransform().SetPosition(target->GetTransform().Position());
}

void RocketGhostController::OnDestroy() { GameManager::SetBlockChangeGameState(false); }

void RocketGhostController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RocketGhostController>([](auto& type) {
        type.Field("_target", &RocketGhostController::_target)
            .Field("_baseTransform", &RocketGhostController::_baseTransform)
            .Field("Timeout", &RocketGhostController::Timeout);
    });
}

}  // namespace UITemplate
