// A 2D affine map (2x2 linear part plus a translation). Vertex builders place sprites with it:
// the sprite's own move-rotate-scale composed with the map from its space (world or canvas) to
// screen pixels.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

struct Affine2 {
    // x' = a*x + c*y + tx,  y' = b*x + d*y + ty
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static Affine2 Translation(Vec2 offset);
    // Turns by `degrees` counter-clockwise in a y-up space.
    static Affine2 Rotation(float degrees);
    static Affine2 Scale(Vec2 factors);
    // Scales, then turns by `degrees`, then moves to `position`: how a sprite sits in its space.
    static Affine2 TranslateRotateScale(Vec2 position, float degrees, Vec2 scale);
    // Maps a y-up canvas with its origin at the screen's lower-left corner to screen pixels
    // (y down); `pixelsPerUnit` is the canvas scale factor.
    static Affine2 ScreenFromCanvas(float screenHeight, float pixelsPerUnit = 1.0f);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map that applies `inner` first, then `outer`.
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner);
};

}  // namespace Engine
