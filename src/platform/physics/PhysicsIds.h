// Handles to the bodies and shapes of a PhysicsWorld. Each handle carries its slot and the
// creation serial of what it names, so a handle to something destroyed is told apart from a
// newer object in the same slot ("not alive") instead of reaching it.
#pragma once

#include <compare>
#include <cstdint>

namespace Engine {

// A body of a PhysicsWorld. The default value names nothing.
struct BodyId {
    uint32_t index = 0;   // slot in the world
    uint32_t serial = 0;  // creation number, unique per world and never reused; 0 = none

    bool IsNull() const { return serial == 0; }
    friend bool operator==(BodyId a, BodyId b) = default;
    // Orders by creation: an earlier body compares less.
    friend std::strong_ordering operator<=>(BodyId a, BodyId b) {
        if (auto order = a.serial <=> b.serial; order != 0) return order;
        return a.index <=> b.index;
    }
};

// A shape of a PhysicsWorld. The default value names nothing.
struct ShapeId {
    uint32_t index = 0;   // slot in the world
    uint32_t serial = 0;  // creation number, unique per world and never reused; 0 = none

    bool IsNull() const { return serial == 0; }
    friend bool operator==(ShapeId a, ShapeId b) = default;
    // Orders by creation: an earlier shape compares less.
    friend std::strong_ordering operator<=>(ShapeId a, ShapeId b) {
        if (auto order = a.serial <=> b.serial; order != 0) return order;
        return a.index <=> b.index;
    }
};

}  // namespace Engine
