// The layout settings authored for one level of a group's grid: its board's rows and columns,
// the offset of the level's container, which message popup and which praise it carries, and
// the largest cell size in canvas units. It is authored data only: nothing in the game reads it.
#pragma once

#include "platform/base/Math.h"
#include "puzzle/Compliment.h"

namespace UITemplate {

struct Level {
    int row = 5;
    int column = 5;
    Engine::Vec3 levelContainerDelta;
    int messagePopupIndex = -1;  // -1: no message popup
    Compliment::Type complimentType = Compliment::Type::None;
    float maxCellSize = 140.0f;
};

}  // namespace UITemplate
