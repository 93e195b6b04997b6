// Clips everything below its object to the object's rectangle (on screen, the axis-aligned box
// around it; nested masks intersect). Children outside it are neither drawn nor hit. The
// object's own graphic is drawn unless showMaskGraphic is off (it still takes hits then).
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {

class Mask : public Component {
    ENGINE_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;

    static void Register(ComponentRegistry& registry) {
        registry.Register<Mask>([](auto& t) { t.Field("showMaskGraphic", &Mask::showMaskGraphic); });
    }
};

}  // namespace Engine
