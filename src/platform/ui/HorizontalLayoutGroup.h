// Lays its children out left to right in one row (see HorizontalOrVerticalLayoutGroup).
#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    static void Register(ComponentRegistry& registry) {
        registry.Register<HorizontalLayoutGroup>([](auto& t) { DescribeLinearGroup(t); });
    }

protected:
    bool IsVertical() const override { return false; }
};

}  // namespace Engine
