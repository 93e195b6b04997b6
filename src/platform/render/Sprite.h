// What the vertex builders draw: a textured rectangle placed in a y-up space (world units for
// world sprites, canvas units for UI), plus the two ways UI images change its shape: 9-slice
// borders and partial fills.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/PixelGeometry.h"

namespace Engine {

// Part of a texture in texture coordinates; (u0, v0) is the picture's top-left corner.
struct UvRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

struct Sprite {
    Vec2 size{1.0f, 1.0f};       // in the units of its space, before scale
    Vec2 pivot{0.5f, 0.5f};      // fraction of size that `position` names; (0, 0) is the lower-left
    Vec2 position;               // where the pivot lies
    float rotationDegrees = 0.0f;  // about the pivot, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
    Color colour;
    UvRect uv;
};

// Borders that keep their size while the middle stretches (panels, buttons).
struct NineSlice {
    float left = 0.0f;           // border widths in texture pixels
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    PixelSize textureSize;       // the texture's size in pixels
    float unitsPerPixel = 1.0f;  // drawn size of one border texel, in the sprite's units
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts. Horizontal uses Left or Right (anything else counts as Left), Vertical
// uses Bottom or Top (anything else counts as Bottom), Radial360 starts at any edge's middle.
enum class FillOrigin { Bottom, Right, Top, Left };

struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    FillOrigin origin = FillOrigin::Top;
    float amount = 1.0f;         // 0..1 of the picture shown; values outside are clamped
    bool clockwise = true;       // radial sweep direction as seen on screen
};

}  // namespace Engine
