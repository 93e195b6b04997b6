// The scale factor of each scale mode, and the enumeration names scene files use.
#include "platform/ui/CanvasScaler.h"

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/render/GameArea.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Computes a canvas's pixels per unit and supplies the mode names as tables built on first use.
// ScaleFactor measures the current game area and hands it to ScaleFactorFor, which picks the
// formula for the mode. Its results all leave through SafeFactor, so callers get a finite,
// positive number whatever the settings hold.
const std::vector<std::pair<ScaleMode, const char*>>& EnumNames<ScaleMode>::Get() {
    static const std::vector<std::pair<ScaleMode, const char*>> names = {
        {ScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
    return names;
}

const std::vector<std::pair<ScreenMatchMode, const char*>>& EnumNames<ScreenMatchMode>::Get() {
    static const std::vector<std::pair<ScreenMatchMode, const char*>> names = {
        {ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
        {ScreenMatchMode::Expand, "Expand"},
        {ScreenMatchMode::Shrink, "Shrink"}};
    return names;
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return SafeFactor(scaleFactor);
    // Written as !(x > 0) so that NaN fails too. This keeps zero out of the divisions and the
    // logarithms below; passing 0 to SafeFactor gives the logged fallback of 1.
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(screen.x > 0.0f) ||
        !(screen.y > 0.0f)) {
        return SafeFactor(0.0f);
    }
    const float widthRatio = screen.x / referenceResolution.x;
    const float heightRatio = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
    // For a 1600 x 600 screen and an 800 x 600 reference the ratios are 2 and 1. Expand takes 1, a
    // canvas of 1600 x 600 units; Shrink takes 2, a canvas of 800 x 300.
    case ScreenMatchMode::Expand: return SafeFactor(std::min(widthRatio, heightRatio));
    case ScreenMatchMode::Shrink: return SafeFactor(std::max(widthRatio, heightRatio));
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(std::isfinite(matchWidthOrHeight) ? matchWidthOrHeight : 0.0f, 0.0f, 1.0f);
    // With match 0.5, ratios 2 and 0.5 have logs 1 and -1, which cancel to a factor of 1; a plain
    // average would give 1.25.
    const float logBlend = std::log2(widthRatio) * (1.0f - match) + std::log2(heightRatio) * match;
    return SafeFactor(std::exp2(logBlend));
}

float CanvasScaler::ScaleFactor() const {
    const PixelRect area = GameAreaOf({Application::ScreenWidth(), Application::ScreenHeight()});
    return ScaleFactorFor({static_cast<float>(area.width), static_cast<float>(area.height)});
}

float CanvasScaler::SafeFactor(float factor) const {
    if (std::isfinite(factor) && factor > 0.0f) return factor;
    // The flag is mutable because this path is const, and it is never reset: later bad settings on
    // the same scaler fall back silently.
    if (!_reportedBadSettings) {
        _reportedBadSettings = true;
        Log::Write("CanvasScaler on \"" + Owner().Name() + "\": no positive scale factor from referenceResolution " +
                   std::to_string(referenceResolution.x) + " x " + std::to_string(referenceResolution.y) +
                   " and scaleFactor " + std::to_string(scaleFactor) + ", using 1");
    }
    return 1.0f;
}

void CanvasScaler::Register(ComponentRegistry& registry) {
    registry.Register<CanvasScaler>([](auto& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .Field("scaleFactor", &CanvasScaler::scaleFactor)
            .Field("referenceResolution", &CanvasScaler::referenceResolution)
            .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
            .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    });
}

}  // namespace Engine
