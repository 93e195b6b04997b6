// Where in the emitter's local space a new particle starts and which way it flies. Local +y
// is "up": the cone and the box emit along it. Sizes are local units, angles degrees.
#pragma once

#include "platform/base/Math.h"
#include "platform/base/Random.h"

namespace Engine {

enum class ShapeType {
    Point,   // from the origin, in a random direction all around
    Circle,  // from anywhere inside a circle (or a sector of it), straight outwards
    Cone,    // from a base line across local x, within `angle` of local +y
    Box,     // from anywhere inside a box centred on the origin, along local +y
};

struct EmitterShape {
    ShapeType type = ShapeType::Point;
    float radius = 1.0f;         // circle radius; half the width of the cone's base line
    float arc = 360.0f;          // circle: the sector used, counter-clockwise from local +x
    float angle = 25.0f;         // cone: the largest angle between a direction and local +y
    Vec2 boxSize = {1.0f, 1.0f}; // box: full width and height

    struct Start {
        Vec2 position;   // local space
        Vec2 direction;  // unit length, local space
    };
    // Draws the start of one new particle.
    Start Sample(Random& random) const;
};

}  // namespace Engine
