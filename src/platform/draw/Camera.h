// The orthographic world camera as a component: its object's position is the world point at the
// centre of the game area (the screen, or its portrait middle in a wide window), `orthographicSize`
// half the visible height. The main camera is the first active
// one tagged "MainCamera" (or, failing that, the first active camera).
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/render/OrthoCamera.h"

namespace Engine {

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::FromRgba8(20, 26, 42);

    static Camera* Main();

    // The camera as plain math for the game area of the current screen.
    OrthoCamera Projection() const;
    // A screen point (pixels, top-left origin) in world units, at the camera's depth.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToScreenPoint(Vec3 world) const;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
