// Sampling of the emitter shapes. The circle takes the square root of a uniform number for
// the radius so particles cover its area evenly instead of crowding the centre.
#include "platform/particles/EmitterShape.h"

#include <cmath>

namespace Engine {
namespace {

// The unit direction `degrees` counter-clockwise from the x axis.
Vec2 DirectionAt(float degrees) { return Rotate({1.0f, 0.0f}, degrees * DEG_TO_RAD); }

}  // namespace

EmitterShape::Start EmitterShape::Sample(Random& random) const {
    switch (type) {
        case ShapeType::Point: return {{}, DirectionAt(random.Range(0.0f, 360.0f))};
        case ShapeType::Circle: {
            const Vec2 direction = DirectionAt(random.Range(0.0f, arc));
            return {direction * (radius * std::sqrt(random.Value())), direction};
        }
        case ShapeType::Cone: {
            const float across = random.Range(-radius, radius);
            return {{across, 0.0f}, DirectionAt(90.0f + random.Range(-angle, angle))};
        }
        case ShapeType::Box: {
            const float x = random.Range(-0.5f, 0.5f) * boxSize.x;
            const float y = random.Range(-0.5f, 0.5f) * boxSize.y;
            return {{x, y}, {0.0f, 1.0f}};
        }
    }
    return {{}, {0.0f, 1.0f}};
}

}  // namespace Engine
