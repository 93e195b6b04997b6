// Sizing an object to its content along the axes it constrains.
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/LayoutSizes.h"

namespace Engine {

// Fit takes one axis at a time: it picks that axis's mode, asks LayoutSizesOf for the sizes and
// writes only the matching half of the size delta, so an unconstrained axis keeps its value.
const std::vector<std::pair<FitMode, const char*>>& EnumNames<FitMode>::Get() {
    static const std::vector<std::pair<FitMode, const char*>> names = {
        {FitMode::Unconstrained, "Unconstrained"}, {FitMode::MinSize, "MinSize"}, {FitMode::PreferredSize, "PreferredSize"}};
    return names;
}

void ContentSizeFitter::Fit(Vec2 parentSize) {
    RectTransform* rect = Owner().GetRectTransform();
    if (!rect) return;
    for (int axis = 0; axis < 2; ++axis) {
        const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const AxisSizes sizes = LayoutSizesOf(Owner(), axis);
        const float wanted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
        if (axis == 0) {
            // The parent's share between the anchors counts towards the width, so it is taken off
            // first. With a parent 400 wide, anchors 0 and 0.5 and a wanted width of 250, the
            // delta is 250 - 200 = 50.
            rect->sizeDelta.x = wanted - parentSize.x * (rect->anchorMax.x - rect->anchorMin.x);
        } else {
            rect->sizeDelta.y = wanted - parentSize.y * (rect->anchorMax.y - rect->anchorMin.y);
        }
    }
}

void ContentSizeFitter::Register(ComponentRegistry& registry) {
    registry.Register<ContentSizeFitter>([](auto& t) {
        t.Field("horizontalFit", &ContentSizeFitter::horizontalFit).Field("verticalFit", &ContentSizeFitter::verticalFit);
    });
}

}  // namespace Engine
