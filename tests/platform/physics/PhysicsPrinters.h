// Readable output of physics values in test failures (GoogleTest finds PrintTo by argument type).
#pragma once

#include "platform/physics/TriggerEvent.h"

#include <ostream>

namespace Engine {

inline void PrintTo(const TriggerEvent& event, std::ostream* out) {
    *out << (event.phase == TriggerPhase::Begin ? "Begin" : "End") << '(' << event.userValueA << ", "
         << event.userValueB << ')';
}

inline void PrintTo(ShapeId shape, std::ostream* out) { *out << "shape " << shape.serial << '@' << shape.index; }

}  // namespace Engine
