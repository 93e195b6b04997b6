// The sizes an object asks of the layout, from its group or text and its layout element.
#include "platform/ui/LayoutSizes.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Engine {

// Settles the sizes in layers: an enabled group answers first, an enabled text only when there is
// no such group, and an enabled LayoutElement then replaces single values. TakesPartInLayout is
// the separate test by which LayoutGroup picks its children.
AxisSizes LayoutSizesOf(GameObject& object, int axis) {
    AxisSizes sizes;
    if (LayoutGroup* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) {
        sizes = group->CalculateAxis(axis);
    } else if (Text* text = object.GetComponent<Text>(); text && text->Enabled()) {
        const Vec2 preferred = text->PreferredSize();
        sizes.preferred = axis == 0 ? preferred.x : preferred.y;
    }
    if (const LayoutElement* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const float min = axis == 0 ? element->minWidth : element->minHeight;
        const float preferred = axis == 0 ? element->preferredWidth : element->preferredHeight;
        const float flexible = axis == 0 ? element->flexibleWidth : element->flexibleHeight;
        // Zero counts as an override, so an element can set a size to nothing.
        if (min >= 0.0f) sizes.min = min;
        if (preferred >= 0.0f) sizes.preferred = preferred;
        if (flexible >= 0.0f) sizes.flexible = flexible;
    }
    // Comes after the overrides, which may break the order: min 100 with preferred 60 ends as
    // preferred 100.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool TakesPartInLayout(const GameObject& object) {
    // Passing the rectangle test is what lets LayoutChildren store the RectTransform without a
    // null check.
    if (!object.ActiveSelf() || !object.GetRectTransform()) return false;
    const LayoutElement* element = object.GetComponent<LayoutElement>();
    return !(element && element->Enabled() && element->ignoreLayout);
}

}  // namespace Engine
