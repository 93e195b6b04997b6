#include "puzzle/Board.h"

#include "levels/Board.h"

#include <cmath>
#include <sstream>
#include <string>

namespace {

// Columns and rows are whole numbers of cells within the level model's largest board, so every
// cell loop and cell count stays small.
std::string CheckMapSize(const Engine::Vec2& size) {
    for (const float side : {size.x, size.y}) {
        if (!(side >= 1.0f && side <= static_cast<float>(Levels::Board::MAX_SIDE)) || side != std::floor(side)) {
            std::ostringstream problem;
            problem << "expected whole numbers of cells from 1 to " << Levels::Board::MAX_SIDE << ", found [" << size.x << ", "
                    << size.y << "]";
            return problem.str();
        }
    }
    return {};
}

}  // namespace

void Board::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Board>([](auto& t) {
        t.Field("mapSize", &Board::mapSize, CheckMapSize)
            .Field("tileSize", &Board::tileSize)
            .Field("tilePadding", &Board::tilePadding)
            .Field("gridSize", &Board::gridSize)
            .Field("pixelsToUnits", &Board::pixelsToUnits)
            .Field("tileID", &Board::tileID)
            .Field("screenBounds", &Board::screenBounds);
    });
}
