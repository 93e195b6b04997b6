// The puzzle tests' fixture boards, by name, each a 4x4 standard-mode level (pitch 1.06) written
// as board text (levels/BoardText.h) and loaded through a real level file.
#pragma once

#include "levels/Level.h"

#include <optional>
#include <string_view>

// The fixture level called `name`, or nothing for a name no fixture has.
std::optional<Levels::Level> FixtureBoard(std::string_view name);
