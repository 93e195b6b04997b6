// Keeps a collectable star upright while the tile it lies on turns: after all frame updates it
// resets its object's world rotation to zero.
#pragma once

#include "platform/core/ComponentRegistry.h"

class FixedStar : public Engine::Component {
    ENGINE_COMPONENT(FixedStar)
public:
    void LateUpdate() override;

    static void Register(Engine::ComponentRegistry& registry);
};
