#include "app/GameHost.h"

#include "platform/audio/AudioSource.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "puzzle/PuzzleComponents.h"

namespace App {

void RegisterComponentTypes() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    Engine::AudioSource::Register(registry);
    Engine::BoxCollider2D::Register(registry);
    Engine::Camera::Register(registry);
    Engine::CircleCollider2D::Register(registry);
    Engine::Rigidbody2D::Register(registry);
    Engine::SpriteRenderer::Register(registry);
    RegisterPuzzleComponents(registry);
}

}  // namespace App
