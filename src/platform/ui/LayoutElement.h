// Overrides the sizes layout groups and content size fitters read for its object: minimum,
// preferred and flexible width and height in canvas units (a negative value leaves that size to
// the object's own content), or takes the object out of its parent's layout altogether.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

class LayoutElement : public Component {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
