// Flip-book animation: the particle texture is a grid of tilesX x tilesY frames, played
// across the whole sheet or along one row, `cycles` times over each particle's lifetime.
// Frames count left to right, then row by row from the top; texture coordinates are 0..1
// with v growing downwards, as SDL_RenderGeometry takes them.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

enum class SheetAnimation { WholeSheet, SingleRow };

struct TextureSheetAnimation {
    bool enabled = false;
    int tilesX = 1;
    int tilesY = 1;
    SheetAnimation animation = SheetAnimation::WholeSheet;
    int rowIndex = 0;     // the row played by SingleRow, 0 = top
    float cycles = 1.0f;  // plays of the animation per lifetime

    int FrameCount() const { return tilesX * tilesY; }
    // The frame shown at `progress` (0 at birth, 1 at death); 0 when disabled.
    int FrameAt(float progress) const;
    // The texture rectangle of `frame`: x, y are the smallest u and v, width and height one
    // frame's size. The whole texture (0, 0, 1, 1) when disabled.
    Rect FrameRect(int frame) const;
};

}  // namespace Engine
