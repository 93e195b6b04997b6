#include "puzzle/LevelSceneBuilder.h"

#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/Board.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/LevelDescription.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/Tile.h"

#include <cctype>
#include <regex>

namespace {

constexpr const char* TEMPLATE_SCENE = "LevelTemplate";
// Track ends sit a little behind their tile, so a press near a tile's edge picks the tile.
constexpr float CONNECTION_POINT_DEPTH = 0.01f;
// Stars lie a little in front of their tile.
constexpr float STAR_DEPTH = -0.01f;
// Sizes relative to a tile's side.
constexpr float CONNECTION_POINT_RADIUS = 0.1f;
constexpr float STAR_SIZE = 0.42f;
constexpr float STAR_TRIGGER_RADIUS = 0.12f;
constexpr int HINT_SORTING_ORDER = 5;

std::string Capitalised(std::string piece) {
    if (!piece.empty()) piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
    return piece;
}

// Movable, fixed and turnable tiles each have their own look; start, goal and blocks one each.
std::string TileArt(const LevelTileDescription& tile) {
    if (tile.piece != "straight" && tile.piece != "curve") return "art/tile_" + tile.piece + ".svg";
    std::string art = "art/tile_" + tile.piece;
    if (tile.isFixed) art += "_fixed";
    if (tile.isRotatable) art += "_rotatable";
    return art + ".svg";
}

void AddConnectionPoint(Engine::World& world, Engine::GameObject& tile, int number, Engine::Vec2 position, float side) {
    Engine::GameObject& point = world.CreateObject("connection_point_" + std::to_string(number), &tile);
    point.SetTag("connection_point");
    point.GetTransform().SetLocalPosition({position.x, position.y, CONNECTION_POINT_DEPTH});
    auto* trigger = point.AddComponent<Engine::CircleCollider2D>();
    trigger->isTrigger = true;
    trigger->radius = CONNECTION_POINT_RADIUS * side;
    point.AddComponent<ConnectionPoint>();
}

void AddStar(Engine::World& world, Engine::GameObject& tile, float side) {
    Engine::GameObject* star = Engine::SceneLoader::InstantiateResource(world, "tiles/Star", &tile);
    if (!star) return;
    star->GetTransform().SetLocalPosition({0, 0, STAR_DEPTH});
    if (auto* sprite = star->GetComponent<Engine::SpriteRenderer>()) sprite->size = {STAR_SIZE * side, STAR_SIZE * side};
    if (auto* trigger = star->GetComponent<Engine::CircleCollider2D>()) trigger->radius = STAR_TRIGGER_RADIUS * side;
}

bool AddTile(Engine::World& world, Engine::GameObject& tiles, const LevelTileDescription& description, int index,
             float side) {
    Engine::GameObject* object =
        Engine::SceneLoader::InstantiateResource(world, "tiles/" + Capitalised(description.piece), &tiles);
    if (!object) return false;
    object->SetName("Tile" + std::to_string(index));
    object->GetTransform().SetLocalPosition({description.position.x, description.position.y, 0});
    object->GetTransform().SetLocalEulerAngles({0, 0, description.rotation});
    if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) {
        sprite->sprite.path = TileArt(description);
        sprite->size = {side, side};
    }
    if (auto* box = object->GetComponent<Engine::BoxCollider2D>()) box->size = {side, side};
    Tile* tile = object->GetComponent<Tile>();
    if (!tile) {
        Engine::Log::Write("tiles/" + Capitalised(description.piece) + " has no Tile component");
        return false;
    }
    tile->type = description.piece;
    tile->isStartTile = description.isStartTile;
    tile->isGoalTile = description.isGoalTile;
    tile->isFixed = description.isFixed;
    tile->isSolid = description.isSolid;
    tile->isRotatable = description.isRotatable;
    tile->column = description.column;
    tile->row = description.row;
    for (size_t i = 0; i < description.connectionPoints.size(); ++i) {
        AddConnectionPoint(world, *object, static_cast<int>(i) + 1, description.connectionPoints[i], side);
    }
    if (description.star) AddStar(world, *object, side);
    return true;
}

void AddHintPiece(Engine::World& world, Engine::GameObject& hint, const LevelHintDescription& description, int index,
                  float side) {
    Engine::GameObject& piece = world.CreateObject("HintPiece" + std::to_string(index), &hint);
    piece.GetTransform().SetLocalPosition({description.position.x, description.position.y, 0});
    piece.GetTransform().SetLocalEulerAngles({0, 0, description.rotation});
    auto* sprite = piece.AddComponent<Engine::SpriteRenderer>();
    sprite->sprite.path = "art/hint_" + description.piece + ".svg";
    sprite->size = {side, side};
    sprite->sortingOrder = HINT_SORTING_ORDER;
    sprite->color = {1, 1, 1, 0};  // revealed by a hint
}

void ApplyLevel(Engine::World& world, const LevelDescription& level, Engine::GameObject& tiles, Engine::GameObject& hint) {
    Board* board = tiles.GetComponent<Board>();
    board->mapSize = level.mapSize;
    board->tileSize = level.tileSize;
    board->gridSize = level.gridSize;
    board->pixelsToUnits = level.pixelsToUnits;
    tiles.GetTransform().SetPosition({level.tilesOrigin.x, level.tilesOrigin.y, 0});
    // Hint pieces are authored in the same space as the tiles.
    hint.GetTransform().SetPosition({level.tilesOrigin.x, level.tilesOrigin.y, 0});

    if (Engine::Camera* camera = world.FindObjectOfType<Engine::Camera>()) {
        camera->GetTransform().SetPosition(level.cameraPosition);
        camera->orthographicSize = level.cameraSize;
    }
    if (LevelLoader* loader = world.FindObjectOfType<LevelLoader>()) loader->cameraColor = level.cameraColor;
}

void NameLevel(Engine::World& world, const std::string& name) {
    static const std::regex pattern(R"(^(LP|RP)([0-9]+)_level-([0-9]+)$)");
    std::smatch match;
    LevelLoader* loader = world.FindObjectOfType<LevelLoader>();
    if (!loader || !std::regex_match(name, match, pattern)) return;
    loader->levelMode = match[1];
    loader->pack = std::stoi(match[2]);
    loader->level = std::stoi(match[3]);
}

}  // namespace

bool IsLevelSceneName(const std::string& name) {
    static const std::regex pattern(R"(^(LP|RP)[0-9]{1,3}_level-[0-9]{1,3}$)");
    return std::regex_match(name, pattern);
}

bool BuildLevelScene(Engine::World& world, const std::string& name) {
    const std::optional<LevelDescription> level = ReadLevelDescription(name);
    return level && BuildLevelScene(world, *level);
}

bool BuildLevelScene(Engine::World& world, const LevelDescription& level) {
    Engine::World::BuildScope scope(world);
    if (!Engine::BuildSceneFile(world, TEMPLATE_SCENE)) {
        scope.Abandon();
        return false;
    }
    Engine::GameObject* tiles = world.Find("Tiles");
    Engine::GameObject* hint = world.Find("Hint");
    if (!tiles || !tiles->GetComponent<Board>() || !hint) {
        Engine::Log::Write("scenes/LevelTemplate.json: needs \"Tiles\" with a Board and \"Hint\"");
        scope.Abandon();
        return false;
    }
    ApplyLevel(world, level, *tiles, *hint);
    NameLevel(world, level.name);
    const float side = level.TileSide();
    for (size_t i = 0; i < level.tiles.size(); ++i) {
        if (!AddTile(world, *tiles, level.tiles[i], static_cast<int>(i), side)) {
            scope.Abandon();
            return false;
        }
    }
    for (size_t i = 0; i < level.hints.size(); ++i) AddHintPiece(world, *hint, level.hints[i], static_cast<int>(i), side);
    return true;
}

void AddLevelSceneBuilder(Engine::SceneManager& scenes) {
    scenes.AddBuilder(IsLevelSceneName, [](Engine::World& world, const std::string& name) { return BuildLevelScene(world, name); });
}
