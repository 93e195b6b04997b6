#include "support/FixtureLevel.h"

#include "levels/BoardText.h"
#include "levels/LevelFile.h"

#include <cstdlib>
#include <fstream>
#include <string>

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

TempLevelFile::TempLevelFile(const Levels::Level& level) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pathwell-level-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    _folder = pattern;
    const std::filesystem::path path = _folder / (level.name + ".json");
    std::ofstream file(path, std::ios::binary);
    file << Levels::LevelToJsonText(level);
    if (file.flush()) _path = path;
}

TempLevelFile::~TempLevelFile() {
    std::error_code ignored;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
}

}  // namespace TestSupport
