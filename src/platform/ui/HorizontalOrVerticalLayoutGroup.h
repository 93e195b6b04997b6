// Places children in one row (horizontal) or one column (vertical) with spacing between them.
// Along the row, children get their minimum size, then up to their preferred size, then the
// rest of the space by their flexible shares; across it, the group's inner size (within their
// minimum and, unless flexible, preferred size). With child control off, a child keeps its own
// size and only moves. Force-expand gives every child a flexible share of at least 1.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void ArrangeChildren(Rect rect) override;
    AxisSizes CalculateAxis(int axis) override;

protected:
    // True for the vertical group: its children are stacked along axis 1.
    virtual bool IsVertical() const = 0;

    template <typename T>
    static void DescribeLinearGroup(ComponentTypeBuilder<T>& t) {
        DescribeLayoutGroup(t);
        t.Field("spacing", static_cast<float T::*>(&T::spacing))
            .Field("childControlWidth", static_cast<bool T::*>(&T::childControlWidth))
            .Field("childControlHeight", static_cast<bool T::*>(&T::childControlHeight))
            .Field("childForceExpandWidth", static_cast<bool T::*>(&T::childForceExpandWidth))
            .Field("childForceExpandHeight", static_cast<bool T::*>(&T::childForceExpandHeight));
    }

private:
    AxisSizes ChildSizes(RectTransform& child, int axis, Rect rect) const;
    AxisSizes Totals(const std::vector<RectTransform*>& children, int axis, Rect rect) const;
    void ArrangeAlong(const std::vector<RectTransform*>& children, int axis, Rect rect);
    void ArrangeAcross(const std::vector<RectTransform*>& children, int axis, Rect rect);
    bool ControlsSize(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool ForcesExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
};

}  // namespace Engine
