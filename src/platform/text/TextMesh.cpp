// Reset of a reusable text mesh.
#include "platform/text/TextMesh.h"

namespace Engine {

void TextMesh::Clear() {
    vertices.clear();
    pages.clear();
    firstVertex.clear();
    byteOffsets.clear();
    lines.clear();
    preferredSize = {};
}

}  // namespace Engine
