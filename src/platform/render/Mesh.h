// A piece of the draw list: vertices and the triangle indices into them. The vertex builders
// append to a mesh so many sprites with the same texture go to the renderer in one call.
#pragma once

#include "platform/render/Vertex.h"

#include <vector>

namespace Engine {

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;   // three per triangle, each an index into `vertices`

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool IsEmpty() const { return indices.empty(); }
};

}  // namespace Engine
