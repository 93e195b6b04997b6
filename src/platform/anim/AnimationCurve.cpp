/*
 * Builds keyframe curves and evaluates them. The constructor sorts the keys, and Evaluate relies
 * on that order to find the two keys around a time, which Hermite then blends.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Hermite(const Keyframe& from, const Keyframe& to, float time) {
    const float span = to.time - from.time;
    if (span <= 0.0f) return to.value;
    // Tested before the blend, where an infinite slope times a zero weight would give NaN. Either
    // side being infinite makes the segment stepped.
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
    const float s = (time - from.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float startWeight = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float startSlopeWeight = s3 - 2.0f * s2 + s;
    const float endWeight = -2.0f * s3 + 3.0f * s2;
    const float endSlopeWeight = s3 - s2;
    // On a line from (0, 0) to (2, 10) both slopes are 5. At time 1, s is 0.5 and the terms are 0
    // + 1.25 + 5 - 1.25 = 5.
    return startWeight * from.value + startSlopeWeight * from.outTangent * span + endWeight * to.value +
           endSlopeWeight * to.inTangent * span;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // Stable, so keys at the same time keep their given order and can form a jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // The end checks above leave a time strictly inside the curve, so a key exists on both sides
    // and next - 1 is valid.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(next - 1), *next, time);
}

}  // namespace Engine
