// Lets a component rewrite the laid-out mesh of the Text on its own object: after every
// rebuild (new string, size, font, rectangle or scale) and before the mesh is drawn, the Text
// calls ModifyMesh on each component of the object that implements this, in component order.
// Changes stay in the Text's mesh until its next rebuild.
#pragma once

#include "platform/text/TextMesh.h"

namespace Engine {

class MeshModifier {
public:
    virtual ~MeshModifier() = default;
    // Reads and rewrites `mesh` (own space of the text's rectangle, four vertices per character).
    virtual void ModifyMesh(TextMesh& mesh) = 0;
};

}  // namespace Engine
