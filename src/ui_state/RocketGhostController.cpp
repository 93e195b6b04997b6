// The waiting mascot's block, clock and self-removal.
#include "ui_state/RocketGhostController.h"

#include "platform/core/RectTransform.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "ui_state/GameManager.h"
#include "platform/core/FrameWake.h"

namespace UITemplate {

void RocketGhostController::Awake() { GameManager::SetBlockChangeGameState(true); }

void RocketGhostController::Update() {
    // Panel transitions release the block when they end; the mascot takes it back each frame.
    GameManager::SetBlockChangeGameState(true);
    // Real time: a wait for the game service must end even while the game's time is frozen (a
    // paused level), or the block it holds would never be released.
    _currentTime += Engine::Time::UnscaledDeltaTime();
    if (_currentTime > Timeout + 1.0f) {
        GetWorld().Destroy(Owner());
        return;
    }
    Engine::FrameWake::AfterRealSeconds(Timeout + 1.0f - _currentTime);
    const Engine::GameObject* target = _target.Get();
    Engine::GameObject* follower = _baseTransform.Get();
    if (target && follower) MoveOnto(*follower, target->GetTransform().Position());
}

// A UI part is placed by the layout from its anchored position, so that moves with it.
void RocketGhostController::MoveOnto(Engine::GameObject& part, Engine::Vec3 world) {
    Engine::Transform& transform = part.GetTransform();
    const Engine::Transform* parent = transform.Parent();
    const Engine::Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    if (Engine::RectTransform* rect = part.GetRectTransform()) {
        const Engine::Vec3 now = transform.LocalPosition();
        rect->anchoredPosition = {rect->anchoredPosition.x + local.x - now.x, rect->anchoredPosition.y + local.y - now.y};
    }
    transform.SetLocalPosition(local);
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
