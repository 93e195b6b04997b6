// The contact sheet: one PNG with every level's starting board drawn small in a grid, each
// labelled with its name and minimal move count, for reviewing the generated levels by eye.
#pragma once

#include "levels/Level.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Levels {

// Draws `levels` into the PNG at `path`; false with `error` set when it cannot be written.
bool DrawContactSheet(const std::vector<Level>& levels, const std::filesystem::path& path, std::string& error);

}  // namespace Levels
