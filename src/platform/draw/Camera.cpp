/*
 * Chooses the camera to draw with and converts between screen and world points. Projection is
 * built anew on each call from the object's position and the current game area, so moves and
 * screen changes need no update step. Both conversions go through it and therefore agree.
 */
#include "platform/draw/Camera.h"

#include "platform/app/Application.h"
#include "platform/core/World.h"
#include "platform/render/GameArea.h"

namespace Engine {

Camera* Camera::Main() {
    // Asked several times a frame: the hierarchy is walked in place, with no list of candidates.
    World& world = World::Current();
    Camera* tagged = nullptr;
    world.ForEachObject(
        [&](GameObject& object) {
            if (tagged || !object.CompareTag("MainCamera")) return;
            // A tagged object without an enabled camera does not end the search; the next tagged
            // one is tried.
            if (Camera* camera = object.GetComponent<Camera>(); camera && camera->Enabled()) tagged = camera;
        },
        false);
    // Null when no active object has a camera, so callers must check.
    return tagged ? tagged : world.FindObjectOfType<Camera>();
}

OrthoCamera Camera::Projection() const {
    const Vec3 position = GetTransform().Position();
    const PixelRect area = GameAreaOf({Application::ScreenWidth(), Application::ScreenHeight()});
    return {{position.x, position.y},
            orthographicSize,
            {area.width, area.height},
            {static_cast<float>(area.x), static_cast<float>(area.y)}};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    const Vec2 world = Projection().ScreenToWorld(screen);
    return {world.x, world.y, GetTransform().Position().z};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return Projection().WorldToScreen({world.x, world.y}); }

void Camera::Register(ComponentRegistry& registry) {
    registry.Register<Camera>([](auto& t) {
        t.Field("orthographicSize", &Camera::orthographicSize).Field("backgroundColor", &Camera::backgroundColor);
    });
}

}  // namespace Engine
