// Construction and composition of 2D affine maps. Composition multiplies the 2x2 parts and
// carries the inner map's translation through the outer one.
#include "platform/render/Affine2.h"

#include <cmath>

namespace Engine {

Affine2 Affine2::Translation(Vec2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }

Affine2 Affine2::Rotation(float degrees) {
    const float radians = degrees * DEG_TO_RAD;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0.0f, 0.0f};
}

Affine2 Affine2::Scale(Vec2 factors) { return {factors.x, 0.0f, 0.0f, factors.y, 0.0f, 0.0f}; }

Affine2 Affine2::TranslateRotateScale(Vec2 position, float degrees, Vec2 scale) {
    return Translation(position) * Rotation(degrees) * Scale(scale);
}

Affine2 Affine2::ScreenFromCanvas(float screenHeight, float pixelsPerUnit) {
    return {pixelsPerUnit, 0.0f, 0.0f, -pixelsPerUnit, 0.0f, screenHeight};
}

Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

}  // namespace Engine
