// Colour over a particle's lifetime: colour keys and alpha keys, each at a time from 0
// (birth) to 1 (death), blended linearly. The particle's start colour is multiplied by it.
#pragma once

#include "platform/base/Math.h"

#include <vector>

namespace Engine {

struct ColorKey {
    float time = 0.0f;  // 0..1 of the lifetime
    Color color;        // its alpha is ignored: alpha comes from the alpha keys
};

struct AlphaKey {
    float time = 0.0f;  // 0..1 of the lifetime
    float alpha = 1.0f;
};

struct ColorGradient {
    std::vector<ColorKey> colorKeys;  // sorted by time; none means white
    std::vector<AlphaKey> alphaKeys;  // sorted by time; none means opaque

    // The colour at `progress` (0 at birth, 1 at death).
    Color Evaluate(float progress) const;
    // Puts the keys in time order (authoring tools may save them in any order).
    void SortKeys();
};

}  // namespace Engine
