// Controls a whole subtree at once: `alpha` multiplies the alpha of every graphic below it
// (nested groups multiply), `interactable` false makes every selectable below refuse input,
// and `blocksRaycasts` false makes the graphics below invisible to pointer hit tests.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;  // stop the groups above from affecting this subtree

    // Alpha clamped into 0..1 (a bad value counts as 1).
    float SafeAlpha() const;
    // True unless an enabled group on `object` or above it (up to one that ignores its
    // parents) is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
