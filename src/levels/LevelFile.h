// Level files (content/levels/<name>.json, format LEVEL_FORMAT): the one writer of a Level as the
// JSON text the game loads, and the one reader, which checks every field. A bad file gives one
// error line naming the file, the JSON path and what is wrong (also written to the log); nothing
// half-read escapes. docs/levels.md describes the format.
#pragma once

#include "levels/Level.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Levels {

constexpr int LEVEL_FORMAT = 1;
// Largest level file read, in bytes: a full board of Board::MAX_SIDE squared tiles with its hints
// takes about 60 KB.
constexpr size_t MAX_LEVEL_FILE_BYTES = 256 * 1024;
// Deepest nesting of arrays and objects in a level file (the format itself needs 4).
constexpr int MAX_LEVEL_JSON_DEPTH = 8;

// The file text of `level`: stable member order, numbers rounded to 3 decimals, one tile or
// hint per line, ending in a newline. The same level always gives the same bytes.
std::string LevelToJsonText(const Level& level);

struct LevelReadResult {
    std::optional<Level> level;  // set when the text was valid
    std::string error;           // "<file>: <JSON path>: <problem>" otherwise
};

// Reads a level from `text`; `fileName` only names the source in the error. Members that the
// writer derives from the board (positions, connection points, geometry, camera) are not read.
LevelReadResult LevelFromJsonText(std::string_view text, std::string_view fileName);

// Reads the level file at `path` (the file name goes into errors).
LevelReadResult ReadLevelFile(const std::filesystem::path& path);

}  // namespace Levels
