// The 200 shipped levels: for every name its seed and what it should be like. The difficulty
// rises within and across packs: LP1 on 4x4 from 1 move to about 8, LP2 about 5 to 12, LP3 on
// 5x5 about 8 to 18, LP4 up to 6x6 about 12 to 25; RP1 on 4x4 3 to 10 turns, RP2 on 5x5 8 to 20.
#pragma once

#include "LevelPlan.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Levels {

// Every shipped level in pack order: every pack of the standard mode, then of the rotation mode,
// as many levels each as GameModes.h gives the mode.
const std::vector<LevelPlan>& ShippedLevels();

// The plan of the shipped level called `name`, or nothing.
std::optional<LevelPlan> FindShippedLevel(std::string_view name);

}  // namespace Levels
