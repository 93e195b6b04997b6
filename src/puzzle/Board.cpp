#include "puzzle/Board.h"

void Board::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Board>([](auto& t) {
        t.Field("mapSize", &Board::mapSize)
            .Field("tileSize", &Board::tileSize)
            .Field("tilePadding", &Board::tilePadding)
            .Field("gridSize", &Board::gridSize)
            .Field("pixelsToUnits", &Board::pixelsToUnits)
            .Field("tileID", &Board::tileID)
            .Field("screenBounds", &Board::screenBounds);
    });
}
