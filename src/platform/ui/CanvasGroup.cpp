// Canvas group values: the clamped alpha and the interactable walk up the parents.
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Answers what a group contributes to its subtree; SafeAlpha tests for finite values first because
// clamping would let NaN through.
float CanvasGroup::SafeAlpha() const { return std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f; }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* current = &object; current; current = current->Parent()) {
        const CanvasGroup* group = current->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // Tested before ignoreParentGroups, so a group that ignores its parents can still block
        // input itself. A disabled group is skipped whole, and its ignoreParentGroups does not end
        // the walk.
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void CanvasGroup::Register(ComponentRegistry& registry) {
    registry.Register<CanvasGroup>([](auto& t) {
        t.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    });
}

}  // namespace Engine
