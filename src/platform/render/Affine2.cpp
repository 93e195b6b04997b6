// Construction and composition of 2D affine maps. Composition multiplies the 2x2 parts and
// carries the inner map's translation through the outer one.
#include "platform/render/Affine2.h"

namespace Engine {

Affine2 Affine2::Translation(Vec2 offset) { return {1.0f, 0.0f, 0.0f, 1.0f, offset.x, offset.y}; }

Affine2 Affine2::Rotation(float degrees) {
    // The columns of the 2x2 part are where the two axes turn to.
    const Vec2 xAxis = Rotate({1.0f, 0.0f}, degrees * DEG_TO_RAD);
    const Vec2 yAxis = Rotate({0.0f, 1.0f}, degrees * DEG_TO_RAD);
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, 0.0f, 0.0f};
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
