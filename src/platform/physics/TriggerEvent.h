// A change in the overlap of two shapes of which at least one is a trigger, reported by
// PhysicsWorld::Step and RecomputeOverlaps. One event per pair: the caller tells both owners.
#pragma once

#include "platform/physics/PhysicsIds.h"

#include <cstdint>

namespace Engine {

enum class TriggerPhase { Begin, End };

struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Begin;
    ShapeId shapeA;           // the shape of the pair created first
    ShapeId shapeB;           // the shape created later
    uint64_t userValueA = 0;  // user value of shapeA (kept even when shapeA was destroyed)
    uint64_t userValueB = 0;  // user value of shapeB (kept even when shapeB was destroyed)

    friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
};

}  // namespace Engine
