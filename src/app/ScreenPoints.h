// Where things of the running game are on the screen, in the screen's pixels (top-left origin):
// a world point through the main camera, and an active object found by name as the script's
// `click` finds it. The script player and the browser's test hooks share them.
#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string_view>

namespace App {

// The screen point of world point `world` through the main camera; `world` itself, with a log
// line, when the scene has no camera.
Engine::Vec2 WorldToScreen(Engine::Vec2 world);
// The centre of the first active object named `name`: of its laid-out rectangle for a UI
// object, of its position for a world object; nothing when no active object has the name.
std::optional<Engine::Vec2> ObjectScreenCentre(std::string_view name);

}  // namespace App
