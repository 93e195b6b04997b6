// Small value types shared by every part of the engine: vectors, colours and rectangles.
// Plain aggregates with the handful of operations the game needs; no SIMD, no templates.
#pragma once

#include <cmath>
#include <cstdint>

namespace Engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec2 XY() const { return {x, y}; }
};

// `v` turned counter-clockwise about the origin by `radians`.
inline Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Moves `current` towards `target` by at most `maxDistance`, never past it.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = delta.Length();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta * (maxDistance / distance);
}

// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(Color a, Color b) = default;
    static Color FromRgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // One channel as 0..255: clamped to 0..1 and rounded to the nearest step (NaN gives 0).
    static uint8_t Channel8(float channel) {
        return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Axis-aligned rectangle: position of the lower-left corner and size (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(Rect a, Rect b) = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

constexpr float DEG_TO_RAD = 3.14159265358979323846f / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / 3.14159265358979323846f;

}  // namespace Engine
