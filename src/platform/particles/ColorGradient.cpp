// Gradient evaluation: the colour and alpha key lines are evaluated separately.
#include "platform/particles/ColorGradient.h"

#include "platform/particles/KeyedLine.h"

#include <algorithm>

namespace Engine {

Color ColorGradient::Evaluate(float progress) const {
    Color color;
    if (!colorKeys.empty()) {
        color = EvaluateKeyedLine(colorKeys, progress, [](const ColorKey& key) { return key.color; });
    }
    // Replaces whatever alpha the blended colour keys produced.
    color.a = alphaKeys.empty() ? 1.0f
                                : EvaluateKeyedLine(alphaKeys, progress, [](const AlphaKey& key) { return key.alpha; });
    return color;
}

void ColorGradient::SortKeys() {
    // Stability matters for keys sharing a time: they keep their given order and make a hard step.
    // With A and B both at 0.5, progress 0.5 still gives A, and anything later blends from B.
    const auto earlier = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(colorKeys.begin(), colorKeys.end(), earlier);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), earlier);
}

}  // namespace Engine
