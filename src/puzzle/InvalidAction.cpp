#include "puzzle/InvalidAction.h"

#include "platform/core/GameObject.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Button.h"
#include "puzzle/Shake.h"
#include "puzzle/SoundManager.h"

namespace {

// Widest swing of a button, canvas units (a level button is about 200 wide).
constexpr float BUTTON_AMPLITUDE = 14.0f;
// Widest swing of a tile, as a share of its side: small enough that its track ends keep
// touching their neighbours' on every board size.
constexpr float TILE_AMPLITUDE_PER_SIDE = 0.05f;

float Amplitude(const Engine::GameObject& target) {
    if (target.GetRectTransform()) return BUTTON_AMPLITUDE;
    const auto* box = target.GetComponent<Engine::BoxCollider2D>();
    return TILE_AMPLITUDE_PER_SIDE * (box ? box->size.x : 1.0f);
}

}  // namespace

void InvalidAction::Signal(Engine::GameObject& target) {
    Shake* shake = target.GetComponent<Shake>();
    if (!shake) {
        shake = target.AddComponent<Shake>();
        shake->amplitude = Amplitude(target);
    }
    shake->Begin();
    SoundManager::PlayClip(&SoundManager::InvalidActionSound);
}

void InvalidAction::OnClick(Engine::Button& button) {
    const Engine::Ref<Engine::GameObject> target(&button.Owner());
    button.onClick.AddListener([target] {
        if (Engine::GameObject* object = target.Get()) Signal(*object);
    });
}
