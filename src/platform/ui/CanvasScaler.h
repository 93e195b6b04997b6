// Decides how many screen pixels one canvas unit takes (the canvas scale factor): a constant
// factor, or one derived from the screen size against a reference resolution, blending the
// width and height ratios (in log space, so 2x wider and 2x taller balance), or taking the
// smaller (Expand) or larger (Shrink) of them. The layout pass writes the factor into the
// canvas object's local scale, which is where game code may read it back.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <>
struct EnumNames<ScaleMode> {
    static const std::vector<std::pair<ScaleMode, const char*>>& Get();
};
template <>
struct EnumNames<ScreenMatchMode> {
    static const std::vector<std::pair<ScreenMatchMode, const char*>>& Get();
};

class CanvasScaler : public Component {
    ENGINE_COMPONENT(CanvasScaler)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                 // ConstantPixelSize: pixels per canvas unit
    Vec2 referenceResolution{800.0f, 600.0f}; // ScaleWithScreenSize: the size the layout is designed for
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;          // 0 follows the width, 1 the height; clamped into 0..1

    // Screen pixels per canvas unit for a canvas of `screenPixels`; 1 (logged once) when the
    // settings can not give a positive factor.
    float ScaleFactorFor(Vec2 screenPixels) const;
    // The same for the game area of the current screen (Application::ScreenWidth/Height).
    float ScaleFactor() const;

    static void Register(ComponentRegistry& registry);

private:
    float SafeFactor(float factor) const;

    mutable bool _reportedBadSettings = false;
};

}  // namespace Engine
