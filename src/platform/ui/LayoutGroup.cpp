// Helpers shared by the layout groups: the children that take part, alignment offsets and
// driving a child's anchors, anchored position and size delta.
#include "platform/ui/LayoutGroup.h"

namespace Engine {

// Turns positions measured from the group's top-left corner into children's anchors, positions and
// sizes, one axis at a time. StartOffset gives the place where a block begins, and
// SetChildAlongAxis writes a child there. LayoutChildren refills one shared buffer, so a second
// call overwrites the list from the first.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() {
    _children.clear();
    for (GameObject* child : Owner().Children()) {
        if (TakesPartInLayout(*child)) _children.push_back(child->GetRectTransform());
    }
    return _children;
}

Rect LayoutGroup::GroupRect() const {
    const RectTransform* rect = Owner().GetRectTransform();
    return rect ? rect->LaidOutRect() : Rect{};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// In a width of 300 with 20 of padding, 10 of it on the left, a block of 200 leaves 80, so centred
// it starts at 10 + 40 = 50.
float LayoutGroup::StartOffset(int axis, float requiredSpace, Rect rect) const {
    const float available = axis == 0 ? rect.width : rect.height;
    const float surplus = available - (requiredSpace + padding.Along(axis));
    return padding.Start(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0.0f;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = position + size * child.pivot.x;
    } else {
        // Position counts down from the top while y grows upwards: position 10, size 40 and pivot
        // 0.5 give -30.
        child.anchorMin.y = child.anchorMax.y = 1.0f;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -position - size * (1.0f - child.pivot.y);
    }
}

float LayoutGroup::CurrentSize(const RectTransform& child, int axis, Rect rect) {
    const Rect own = child.LocalRect({rect.width, rect.height});
    return axis == 0 ? own.width : own.height;
}

}  // namespace Engine
