// Vertex builders: turn a sprite into vertices and indices appended to a mesh, for world sprites
// (placed by OrthoCamera::ScreenFromWorld) and UI images (placed by Affine2::ScreenFromCanvas,
// or any map from a y-up space to screen pixels). Quads are emitted top-left, top-right,
// bottom-right, bottom-left as seen in the sprite's own space.
#pragma once

#include "platform/render/Affine2.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Engine {

class SpriteMesh {
public:
    // Appends one quad (4 vertices, 2 triangles) showing `sprite.uv` stretched over the sprite.
    static void AppendSimple(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite);
    // Appends a 3x3 grid (16 vertices, 18 triangles): corners keep their drawn size, edges stretch
    // one way, the middle both. Borders wider than the sprite shrink evenly so they never overlap.
    static void AppendSliced(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite,
                             const NineSlice& slice);
    // Appends the part of the sprite that `fill` shows: a cropped quad for horizontal and vertical
    // fills, a triangle fan around the centre for radial ones. Nothing for an amount of 0.
    static void AppendFilled(Mesh& mesh, const Affine2& screenFromSpace, const Sprite& sprite,
                             const ImageFill& fill);
};

}  // namespace Engine
