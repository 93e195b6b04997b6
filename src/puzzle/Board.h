// The grid description carried by the "Tiles" container. Only mapSize, tileSize, gridSize and
// pixelsToUnits are read during play: the number of columns and rows, one tile's size in pixels,
// the whole grid's size in world units, and pixels per world unit. The rest served the level
// editor and is kept so authored data stays readable.
#pragma once

#include "platform/core/ComponentRegistry.h"

class Board : public Engine::Component {
    ENGINE_COMPONENT(Board)
public:
    Engine::Vec2 mapSize{4.0f, 4.0f};  // columns, rows: whole numbers within 1..Levels::Board::MAX_SIDE
    Engine::Vec2 tileSize;
    Engine::Vec2 tilePadding;    // authoring only
    Engine::Vec2 gridSize;
    int pixelsToUnits = 100;
    int tileID = 0;              // authoring only
    Engine::Vec3 screenBounds;   // authoring only

    static void Register(Engine::ComponentRegistry& registry);
};
