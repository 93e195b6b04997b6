/*
 * Builds levels from board text with fixed metadata and writes them out as JSON level files.
 */
#include "support/FixtureLevel.h"

#include "levels/BoardText.h"
#include "levels/LevelFile.h"

#include <utility>

namespace TestSupport {

Levels::Level FixtureLevel(std::string_view board, std::vector<Levels::HintPiece> hints) {
    Levels::Level level;
    level.name = "LP1_level-1";
    level.mode = "LP";
    level.pack = 1;
    level.level = 1;
    level.minimalMoves = 1;
    level.board = Levels::BoardFromText(board);
    level.hints = std::move(hints);
    return level;
}

// The folder must be declared before the path, since this initializer already writes into it.
TempLevelFile::TempLevelFile(const Levels::Level& level)
    : _path(_folder.Write(level.name + ".json", Levels::LevelToJsonText(level))) {}

}  // namespace TestSupport
