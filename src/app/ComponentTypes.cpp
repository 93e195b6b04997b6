#include "app/GameHost.h"

#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"

namespace App {

void RegisterComponentTypes() {
    Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Instance();
    Engine::Camera::Register(registry);
    Engine::SpriteRenderer::Register(registry);
}

}  // namespace App
