// The grid cell widening, one frame after start.
#include "ui_state/MakeGridFlexibleAgain.h"

#include "platform/core/RectTransform.h"
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

namespace UITemplate {

// Waits one frame, then enlarges the grid's cells to the size of this object's own rectangle.
void MakeGridFlexibleAgain::Start() { StartCoroutine(Adjust()); }

Engine::Routine MakeGridFlexibleAgain::Adjust() {
    co_await Engine::NextFrame();
    Engine::GridLayoutGroup* grid = _gridLayoutGroup.Get();
    const Engine::RectTransform* own = Owner().GetRectTransform();
    // Both are looked up after the wait, so a grid gone by then ends the routine.
    if (!grid || !own) co_return;
    // Each axis is decided separately: cells of 100 by 80 in a 300 by 60 container become 300 by
    // 80.
    grid->cellSize = {std::max(own->sizeDelta.x, grid->cellSize.x), std::max(own->sizeDelta.y, grid->cellSize.y)};
}

void MakeGridFlexibleAgain::Register(Engine::ComponentRegistry& registry) {
    registry.Register<MakeGridFlexibleAgain>(
        [](auto& t) { t.Field("_gridLayoutGroup", &MakeGridFlexibleAgain::_gridLayoutGroup); });
}

}  // namespace UITemplate
