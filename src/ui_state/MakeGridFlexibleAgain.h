// Widens the cells of a grid to its container: one frame after it starts (the container's
// layout has settled), the grid's cells grow to the container's own size where that is larger.
// Cells never shrink.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"

namespace Engine {
class GridLayoutGroup;
}

namespace UITemplate {

class MakeGridFlexibleAgain : public Engine::Component {
    ENGINE_COMPONENT(MakeGridFlexibleAgain)
public:
    // Set in the scene: the grid whose cell size is adjusted.
    Engine::Ref<Engine::GridLayoutGroup> _gridLayoutGroup;

    // Starts the adjustment, once.
    void Start() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Routine Adjust();
};

}  // namespace UITemplate
