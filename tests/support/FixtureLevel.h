// Fixture levels for tests: a board written as board text (levels/BoardText.h) becomes a level,
// and a level becomes a real level file in a temporary folder through the level writer, so the
// game loads fixtures through the same reader as the shipped levels.
#pragma once

#include "levels/Level.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace TestSupport {

// A standard-mode level "LP1_level-1" with `board`, a minimal move count of 1 and `hints`.
Levels::Level FixtureLevel(std::string_view board, std::vector<Levels::HintPiece> hints = {});

// A level file written through the level writer into a temporary folder of its own, removed with it.
class TempLevelFile {
public:
    explicit TempLevelFile(const Levels::Level& level);

    // <folder>/<level name>.json.
    const std::filesystem::path& Path() const { return _path; }

private:
    TempFolder _folder;
    std::filesystem::path _path;
};

}  // namespace TestSupport
