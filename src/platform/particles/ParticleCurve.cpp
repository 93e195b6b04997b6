// Size curve evaluation over the shared keyed line.
#include "platform/particles/ParticleCurve.h"

#include "platform/particles/KeyedLine.h"

#include <algorithm>

namespace Engine {

float ParticleCurve::Evaluate(float progress) const {
    if (keys.empty()) return 1.0f;
    return EvaluateKeyedLine(keys, progress, [](const CurveKey& key) { return key.value; });
}

void ParticleCurve::SortKeys() {
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

}  // namespace Engine
