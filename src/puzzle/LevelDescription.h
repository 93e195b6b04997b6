// A level file as the game reads it to build a level scene: the grid values, where the "Tiles"
// container and the camera stand, and every tile and hint piece with its authored position
// (loading snaps them onto the grid). See docs/levels.md for the file format.
#pragma once

#include "platform/base/Math.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

struct LevelTileDescription {
    int column = 0;
    int row = 0;
    Engine::Vec2 position;  // local to "Tiles"
    std::string piece;      // "straight", "curve", "start", "goal" or "block"
    float rotation = 0.0f;  // z angle, degrees
    bool isStartTile = false;
    bool isGoalTile = false;
    bool isFixed = false;
    bool isSolid = false;
    bool isRotatable = false;
    bool star = false;
    std::vector<Engine::Vec2> connectionPoints;  // in the tile's own frame: point 1, then point 2
};

struct LevelHintDescription {
    Engine::Vec2 position;  // local to "Hint"
    std::string piece;
    float rotation = 0.0f;
};

struct LevelDescription {
    std::string name;
    Engine::Vec2 mapSize;
    Engine::Vec2 tileSize;
    Engine::Vec2 gridSize;
    int pixelsToUnits = 100;
    Engine::Vec2 tilesOrigin;
    Engine::Vec3 cameraPosition;
    float cameraSize = 5.0f;
    Engine::Color cameraColor;
    int minimalMoves = 0;
    std::vector<LevelTileDescription> tiles;
    std::vector<LevelHintDescription> hints;

    // The side of one tile in world units (the cell without its gap).
    float TileSide() const { return mapSize.x > 0 ? gridSize.x / mapSize.x : 1.0f; }
};

// Reads content/levels/<name>.json; nothing (with one log line naming the file, the JSON path
// and the problem) when it is missing, not valid, lacks a start tile or names an unknown piece.
std::optional<LevelDescription> ReadLevelDescription(const std::string& name);
// The same checks on a parsed document; `file` names it in the log line.
std::optional<LevelDescription> ParseLevelDescription(const nlohmann::ordered_json& document, const std::string& file);
