// A float that changes over time, given by keyframes (time, value, in and out tangents) joined
// by cubic Hermite segments. Before the first key and after the last one the end values hold
// (clamped). A curve with one key is constant; an infinite tangent holds a key's value until the
// next key (a stepped segment).
#pragma once

#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;  // seconds
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key, value units per second
    float outTangent = 0.0f;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A curve holding `value` from `timeStart` to `timeEnd` (seconds).
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at `time` (seconds); 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Time of the last key (0 without keys).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
