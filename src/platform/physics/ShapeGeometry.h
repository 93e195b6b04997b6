// A box or circle placed in a frame (the world, or its body's frame), with the exact tests the
// physics layer needs: bounds, overlap with another shape, point containment and mass.
// The tests run on Box2D's collision module; its types stay inside ShapeGeometry.cpp.
#pragma once

#include "platform/base/Math.h"
#include "platform/physics/ShapeDef.h"

namespace Engine {

struct ShapeGeometry {
    ShapeKind kind = ShapeKind::Box;
    Vec2 center;               // world units, in the frame the geometry is placed in
    float angleRadians = 0.0f; // boxes only
    Vec2 halfExtents;          // boxes: half width and half height, scale applied, >= 0
    float radius = 0.0f;       // circles: radius, scale applied, >= 0
};

// Mass properties of one shape with a density of 1, in the frame its geometry is placed in.
struct ShapeMass {
    float mass = 0.0f;                // equals the area
    Vec2 center;                      // centre of mass
    float inertiaAboutOrigin = 0.0f;  // rotational inertia about the frame's origin, mass * length^2
};

// The geometry of a shape described by `def` in its body's frame (offset, angle offset, scale).
ShapeGeometry LocalGeometry(const ShapeDef& def);

// `local` carried into the world by a body at `bodyPosition` turned by `bodyAngleRadians`.
ShapeGeometry ToWorld(const ShapeGeometry& local, Vec2 bodyPosition, float bodyAngleRadians);

// The smallest axis-aligned rectangle holding the shape.
Rect Bounds(const ShapeGeometry& shape);

// True when the two shapes share at least one point (touching counts).
bool Overlaps(const ShapeGeometry& a, const ShapeGeometry& b);

// True when `point` lies inside the shape or on its outline.
bool Contains(const ShapeGeometry& shape, Vec2 point);

// Mass, centre and inertia of the shape with density 1; a shape without area has no mass.
ShapeMass ComputeMass(const ShapeGeometry& shape);

}  // namespace Engine
