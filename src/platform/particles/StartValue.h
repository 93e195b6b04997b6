// A particle's start value: a constant, or drawn uniformly between two bounds for each new
// particle (a constant draws no random number). FloatRange serves lifetime, speed, size and
// rotation; ColorRange the start colour.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace Engine {

struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    static FloatRange Constant(float value) { return {value, value}; }
    static FloatRange Between(float a, float b) { return {a, b}; }
    bool IsConstant() const { return min == max; }
    // The value for one new particle.
    float Sample(Random& random) const { return IsConstant() ? min : random.Range(min, max); }
};

struct ColorRange {
    Color min;
    Color max;

    static ColorRange Constant(Color color) { return {color, color}; }
    static ColorRange Between(Color a, Color b) { return {a, b}; }
    bool IsConstant() const { return min == max; }
    // The colour for one new particle: one random mix of the two, the same for every channel.
    Color Sample(Random& random) const;
};

inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

inline Color ColorRange::Sample(Random& random) const { return IsConstant() ? min : Lerp(min, max, random.Value()); }

}  // namespace Engine
