// Row and column placement: the children's minimum, preferred and flexible sizes along the
// line, and their size and alignment across it.
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

namespace Engine {

// One piece of code serves rows and columns, telling the line's own axis from the one across it by
// comparing IsVertical() with the axis number. ChildSizes gives a child's three sizes and Totals
// combines them: CalculateAxis reports that sum as the group's wish, and ArrangeAlong works it out
// again for the given rectangle to share the space out. ArrangeAcross needs no totals, since there
// each child is fitted by itself.
AxisSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, Rect rect) const {
    AxisSizes sizes;
    if (ControlsSize(axis)) {
        sizes = LayoutSizesOf(child.Owner(), axis);
    } else {
        sizes.min = sizes.preferred = CurrentSize(child, axis, rect);
    }
    // Gives a child without a flexible size one share of the spare room; a larger share of its own
    // is kept.
    if (ForcesExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

AxisSizes HorizontalOrVerticalLayoutGroup::Totals(const std::vector<RectTransform*>& children, int axis, Rect rect) const {
    const float combinedPadding = padding.Along(axis);
    // In a row IsVertical() is false, so axis 1 is across and axis 0 is along; in a column it is
    // the other way round.
    const bool across = IsVertical() != (axis == 1);
    AxisSizes total{combinedPadding, combinedPadding, 0.0f};
    for (RectTransform* child : children) {
        const AxisSizes sizes = ChildSizes(*child, axis, rect);
        if (across) {
            total.min = std::max(total.min, sizes.min + combinedPadding);
            total.preferred = std::max(total.preferred, sizes.preferred + combinedPadding);
            total.flexible = std::max(total.flexible, sizes.flexible);
        } else {
            total.min += sizes.min + spacing;
            total.preferred += sizes.preferred + spacing;
            total.flexible += sizes.flexible;
        }
    }
    if (!across && !children.empty()) {
        // Every child added a spacing, but n children have n - 1 gaps: three of 50 with spacing 10
        // sum to 180, less 10 is 170, plus the padding.
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    return total;
}

AxisSizes HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis) {
    const Rect rect = GroupRect();
    return Totals(LayoutChildren(), axis, rect);
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(Rect rect) {
    const std::vector<RectTransform*>& children = LayoutChildren();
    for (int axis = 0; axis < 2; ++axis) {
        if (IsVertical() != (axis == 1)) {
            ArrangeAcross(children, axis, rect);
        } else {
            ArrangeAlong(children, axis, rect);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(const std::vector<RectTransform*>& children, int axis, Rect rect) {
    const float size = axis == 0 ? rect.width : rect.height;
    const float innerSize = size - padding.Along(axis);
    for (RectTransform* child : children) {
        const AxisSizes sizes = ChildSizes(*child, axis, rect);
        const float limit = sizes.flexible > 0.0f ? size : sizes.preferred;
        // The child fills the inner size within its limits: with 100 inside, a minimum of 20 and a
        // preferred size of 40, it gets 40, or 100 if it is flexible. Below its minimum it does
        // not shrink, even if it then overflows.
        const float required = std::clamp(innerSize, sizes.min, std::max(sizes.min, limit));
        const float start = StartOffset(axis, required, rect);
        if (ControlsSize(axis)) {
            SetChildAlongAxis(*child, axis, start, required);
        } else {
            const float own = CurrentSize(*child, axis, rect);
            SetChildAlongAxis(*child, axis, start + (required - own) * AlignmentOnAxis(axis), own);
        }
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(const std::vector<RectTransform*>& children, int axis, Rect rect) {
    const float size = axis == 0 ? rect.width : rect.height;
    const AxisSizes total = Totals(children, axis, rect);
    float position = padding.Start(axis);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - total.preferred;
    if (surplus > 0.0f) {
        if (total.flexible == 0.0f) {
            // No child takes the surplus, so the line is aligned as a whole. The total includes
            // the padding, which is taken off because StartOffset is given the length of the
            // content alone.
            position = StartOffset(axis, total.preferred - padding.Along(axis), rect);
        } else {
            // Spare length per unit of flexible size: 60 spread over children with 1 and 2 gives
            // 20, so they grow by 20 and 40.
            flexibleMultiplier = surplus / total.flexible;
        }
    }
    float minToPreferred = 0.0f;
    // How far the children may grow from minimum to preferred: totals of 100 and 200 in a size of
    // 150 give 0.5, so each gets half its own range. Equal totals skip the division by zero.
    if (total.min != total.preferred) minToPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);

    for (RectTransform* child : children) {
        const AxisSizes sizes = ChildSizes(*child, axis, rect);
        const float childSize = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * flexibleMultiplier;
        if (ControlsSize(axis)) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = CurrentSize(*child, axis, rect);
            SetChildAlongAxis(*child, axis, position + (childSize - own) * AlignmentOnAxis(axis), own);
        }
        // Moves on by the space allotted, not by the child's own size, so a child that keeps its
        // size does not shift those after it.
        position += childSize + spacing;
    }
}

}  // namespace Engine
