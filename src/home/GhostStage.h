// The steps of the home mascot's set-up, one per frame: measure the canvas scaling in two modes,
// find the screen centre in the mascot's own coordinates by a trip under the canvas, build the
// flight from there, then wait for the request to fly. The values are the stage numbers the
// mascot keeps; the stages run in the order None, 1, 2, 3, 5, 4, 6, 7, 8.
#pragma once

#include <cstdint>

namespace UITemplate {

enum class GhostStage : int32_t {
    None = 0,
    ChangeCanvasTypeToShrink = 1,
    ChangeCanvasTypeToMath = 2,
    ChangeParentToCanvas = 3,
    ChangeParentToDefault = 4,
    GhostToCenter = 5,
    CreateAnimation = 6,
    WaitToPlay = 7,
    Complete = 8,
};

}  // namespace UITemplate
