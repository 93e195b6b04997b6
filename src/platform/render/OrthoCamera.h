// The orthographic world camera as plain math: which part of the world (y up, world units) the
// screen (pixels, top-left origin, y down) shows, and conversions both ways. The camera shows
// the world in a viewport of the screen, `screenSize` pixels with its top-left corner at
// `screenOrigin` (the game area; the whole screen by default). A camera with no
// height to show (size or screen height not above zero) maps every point to the screen centre
// and every screen point to its own position, instead of dividing by zero.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Affine2.h"
#include "platform/render/PixelGeometry.h"

namespace Engine {

struct OrthoCamera {
    Vec2 position;                  // world point shown at the centre of the screen
    float orthographicSize = 5.0f;  // half the visible height, world units
    PixelSize screenSize;           // pixels of the viewport
    Vec2 screenOrigin{};            // screen pixel of the viewport's top-left corner

    // Screen pixels per world unit (screen height / visible height); 0 when degenerate.
    float PixelsPerUnit() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    // The visible part of the world: the viewport's aspect ratio, 2 * orthographicSize high.
    Rect VisibleWorldRect() const;
    // The map WorldToScreen applies, for the vertex builders.
    Affine2 ScreenFromWorld() const;
};

}  // namespace Engine
