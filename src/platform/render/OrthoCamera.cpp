// World-to-screen and screen-to-world conversions of the orthographic camera. Both directions
// share PixelsPerUnit, which reports 0 instead of an infinite or negative scale.
#include "platform/render/OrthoCamera.h"

#include <cmath>

namespace Engine {

float OrthoCamera::PixelsPerUnit() const {
    const float pixelsPerUnit = static_cast<float>(screenSize.height) / (2.0f * orthographicSize);
    // A viewport 1000 pixels high with orthographicSize 5 gives 100. A zero size divides to
    // infinity or NaN and a negative one flips the sign; all become exactly 0, which the callers
    // compare against.
    return std::isfinite(pixelsPerUnit) && pixelsPerUnit > 0.0f ? pixelsPerUnit : 0.0f;
}

Vec2 OrthoCamera::WorldToScreen(Vec2 world) const { return ScreenFromWorld().Apply(world); }

Vec2 OrthoCamera::ScreenToWorld(Vec2 screen) const {
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit == 0.0f) return position;
    // Inverts ScreenFromWorld; y is subtracted because screen y runs down. With position (2, 3),
    // an 800x1000 viewport at (0, 0) and scale 100, screen (500, 300) gives world (3, 5).
    return {position.x + (screen.x - screenOrigin.x - screenSize.width * 0.5f) / pixelsPerUnit,
            position.y - (screen.y - screenOrigin.y - screenSize.height * 0.5f) / pixelsPerUnit};
}

Rect OrthoCamera::VisibleWorldRect() const {
    const float pixelsPerUnit = PixelsPerUnit();
    if (pixelsPerUnit == 0.0f) return {position.x, position.y, 0.0f, 0.0f};
    const float width = screenSize.width / pixelsPerUnit;
    const float height = screenSize.height / pixelsPerUnit;
    return {position.x - width * 0.5f, position.y - height * 0.5f, width, height};
}

Affine2 OrthoCamera::ScreenFromWorld() const {
    const float pixelsPerUnit = PixelsPerUnit();
    // The last two terms put position at the viewport's centre. At scale 0 only that centre
    // remains, so every point lands there.
    return {pixelsPerUnit,
            0.0f,
            0.0f,
            -pixelsPerUnit,
            screenOrigin.x + screenSize.width * 0.5f - position.x * pixelsPerUnit,
            screenOrigin.y + screenSize.height * 0.5f + position.y * pixelsPerUnit};
}

}  // namespace Engine
