// Generation-checked handle to a game object. A handle outlives its object safely: once the
// object is destroyed its slot's generation moves on, and the handle reports "not alive".
#pragma once

#include <cstdint>

namespace Engine {

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    bool IsNull() const { return generation == 0; }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

}  // namespace Engine
