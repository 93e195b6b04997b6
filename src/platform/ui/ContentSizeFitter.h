// Sizes its own object to its content: along each axis, unconstrained (left alone), to the
// minimum or to the preferred size its layout group, text or layout element asks for. The
// layout pass applies it to the size delta just before the object's rectangle is computed.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

template <>
struct EnumNames<FitMode> {
    static const std::vector<std::pair<FitMode, const char*>>& Get();
};

class ContentSizeFitter : public Component {
    ENGINE_COMPONENT(ContentSizeFitter)
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sets the object's size delta from its content along the constrained axes, for a parent
    // rectangle of `parentSize` (anchors that stretch keep counting the parent's share).
    void Fit(Vec2 parentSize);

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
