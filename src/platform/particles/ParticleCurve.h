// A factor over a particle's lifetime (size over lifetime): a few keys from 0 (birth) to 1
// (death), joined by straight lines. The particle's start size is multiplied by it.
#pragma once

#include <vector>

namespace Engine {

struct CurveKey {
    float time = 0.0f;  // 0..1 of the lifetime
    float value = 1.0f;
};

struct ParticleCurve {
    std::vector<CurveKey> keys;  // sorted by time; none means a constant 1

    // The factor at `progress` (0 at birth, 1 at death).
    float Evaluate(float progress) const;
    // Puts the keys in time order.
    void SortKeys();
};

}  // namespace Engine
