// What a physics body is made from: its type, where it stands, how it moves and which of its
// axes are frozen. Plain data with defaults; PhysicsWorld::CreateBody takes one.
#pragma once

#include "platform/base/Math.h"

namespace Engine {

// Static bodies never move on their own; kinematic bodies are placed by their owner every
// frame; dynamic bodies are advanced by PhysicsWorld::Step (gravity, velocity, impulses).
enum class BodyType { Static, Kinematic, Dynamic };

// Axes a dynamic body may not move along or turn about.
struct BodyConstraints {
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;

    friend bool operator==(BodyConstraints, BodyConstraints) = default;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position;                         // world units: the body's origin
    float angleDegrees = 0.0f;             // turn about z, counter-clockwise
    float z = 0.0f;                        // depth: smaller is nearer the viewer
    Vec2 linearVelocity;                   // world units per second, of the centre of mass
    float angularVelocityDegrees = 0.0f;   // degrees per second
    float gravityScale = 1.0f;             // multiplies the gravity given to Step
    BodyConstraints constraints;
    bool enabled = true;                   // a disabled body is not advanced and its shapes touch nothing
};

}  // namespace Engine
