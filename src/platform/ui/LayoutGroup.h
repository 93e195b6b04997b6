// Base of the components that place their children: padding, how the children's block is
// aligned when it does not fill the rectangle, and the helpers that drive a child's rectangle.
// A driven child is anchored to the group's top-left corner; its anchored position and size
// delta are rewritten on every layout pass, so authored values for them do not last.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

#include <vector>

namespace Engine {

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children that take part in layout inside `rect`, this object's laid-out
    // rectangle (own space). Called by the layout pass before the children are laid out.
    virtual void ArrangeChildren(Rect rect) = 0;
    // The group's own minimum, preferred and flexible size along axis 0 (x) or 1 (y), given its
    // children and its current width (`rect` of the last layout).
    virtual AxisSizes CalculateAxis(int axis) = 0;

protected:
    template <typename T>
    static void DescribeLayoutGroup(ComponentTypeBuilder<T>& t) {
        t.Field("padding", static_cast<RectOffset T::*>(&T::padding))
            .Field("childAlignment", static_cast<TextAnchor T::*>(&T::childAlignment));
    }

    // The active UI children that do not ignore layout, in sibling order (reused buffer,
    // valid until the next call).
    const std::vector<RectTransform*>& LayoutChildren();
    // The group's rectangle from the last layout pass.
    Rect GroupRect() const;
    // 0, 0.5 or 1: where childAlignment puts the children along axis 0 (left to right) or
    // axis 1 (top to bottom).
    float AlignmentOnAxis(int axis) const;
    // Where a block needing `requiredSpace` (padding excluded) starts along `axis`, measured
    // from the left (x) or the top (y) of `rect`.
    float StartOffset(int axis, float requiredSpace, Rect rect) const;
    // Moves `child` to `position` (from the group's left or top edge) along `axis` with the
    // given size there.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    // The child's current size along `axis` inside a group of `rect`.
    static float CurrentSize(const RectTransform& child, int axis, Rect rect);

private:
    std::vector<RectTransform*> _children;
};

}  // namespace Engine
