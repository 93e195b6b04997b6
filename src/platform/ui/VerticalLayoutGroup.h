// Lays its children out top to bottom in one column (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    static void Register(ComponentRegistry& registry) {
        registry.Register<VerticalLayoutGroup>([](auto& t) { DescribeLinearGroup(t); });
    }

protected:
    bool IsVertical() const override { return true; }
};

}  // namespace Engine
