/*
 * Finds screen points for world positions and named objects: a UI object through its own layout
 * mapping, any other through the main camera by way of WorldToScreen.
 */
#include "app/ScreenPoints.h"

#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/ui/UiAffine.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiSystem.h"

namespace App {

Engine::Vec2 WorldToScreen(Engine::Vec2 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    // The caller still gets a point, so a missing camera shows only in the log.
    if (!camera) {
        Engine::Log::Write("No camera for world coordinates");
        return world;
    }
    return camera->WorldToScreenPoint({world.x, world.y, 0.0f});
}

std::optional<Engine::Vec2> ObjectScreenCentre(std::string_view name) {
    const Engine::GameObject* object = Engine::World::Current().Find(name);
    if (!object) return std::nullopt;
    const Engine::RectTransform* rect = object->GetRectTransform();
    if (!rect) {
        const Engine::Vec3 position = object->GetTransform().Position();
        return WorldToScreen({position.x, position.y});
    }
    const std::optional<Engine::Affine2> map = Engine::ScreenFromLocal(*object, Engine::UiSystem::ScreenSize());
    if (!map) return std::nullopt;
    // The centre is the midpoint of the mapped box: left 100 and right 300 give x 200.
    const Engine::ScreenBox box = Engine::BoundsOf(*map, rect->LaidOutRect());
    return Engine::Vec2{(box.left + box.right) * 0.5f, (box.top + box.bottom) * 0.5f};
}

}  // namespace App
