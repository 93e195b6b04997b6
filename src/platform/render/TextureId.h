// Names a texture owned by a Renderer. The value 0 means "no texture": triangles drawn with it
// take only their vertex colours. Ids are never reused, so a stale id can not name a newer texture.
#pragma once

#include <cstdint>

namespace Engine {

struct TextureId {
    uint32_t value = 0;

    bool IsNone() const { return value == 0; }
    friend bool operator==(TextureId a, TextureId b) = default;
};

}  // namespace Engine
