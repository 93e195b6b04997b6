/*
 * Turns a level model into a scene in two layers: the template scene supplies the camera, the
 * board and the hint parent, then ApplyLevel configures them and AddTile and AddHintPiece fill
 * them from the model. LevelGeometry converts cells to positions for tiles, track ends and hints
 * alike, so all of them share one layout. Building runs inside a World::BuildScope, and a failure
 * after it opens calls Abandon before returning false. AddLevelSceneBuilder registers the name
 * check and the by-name build with the scene manager, which is how a level name leads here.
 */
#include "puzzle/LevelSceneBuilder.h"

#include "levels/LevelFile.h"
#include "levels/LevelGeometry.h"
#include "levels/LevelName.h"
#include "platform/base/HexColor.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/Board.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/LevelLoader.h"
#include "puzzle/Tile.h"

#include <array>
#include <cctype>
#include <optional>

namespace {

using Levels::LevelGeometry;

constexpr const char* TEMPLATE_SCENE = "LevelTemplate";
// Track ends sit a little behind their tile, so a press near a tile's edge picks the tile.
constexpr float CONNECTION_POINT_DEPTH = 0.01f;
// Stars lie a little in front of their tile.
constexpr float STAR_DEPTH = -0.01f;
// Sizes relative to a tile's side.
constexpr float CONNECTION_POINT_RADIUS = 0.1f;
constexpr float STAR_SIZE = 0.42f;
// Smaller than the picture: the trigger reaches 0.12 of a side from the star's centre and the
// sprite 0.21 (half of 0.42), so touching the edge of the picture is not yet touching the trigger.
constexpr float STAR_TRIGGER_RADIUS = 0.12f;
constexpr int HINT_SORTING_ORDER = 5;

// The geometry works in double and the transforms in float; the narrowing happens here, after the
// positions have been computed.
Engine::Vec2 ToVec2(const std::array<double, 2>& point) { return {static_cast<float>(point[0]), static_cast<float>(point[1])}; }

// Raises the first letter only, so "curve" becomes "Curve"; an empty string comes back as it is.
// The cast to unsigned char is needed because std::toupper is undefined for negative char values.
std::string Capitalised(std::string piece) {
    if (!piece.empty()) piece[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(piece[0])));
    return piece;
}

// Movable, fixed and turnable tiles each have their own look; start, goal and blocks one each.
std::string TileArt(const Levels::Tile& tile) {
    const std::string piece(Levels::PieceName(tile.piece));
    if (tile.piece != Levels::PieceKind::Straight && tile.piece != Levels::PieceKind::Curve) return "art/tile_" + piece + ".svg";
    // The suffixes add up in this order, so a piece named "curve" that is both fixed and rotatable
    // needs art/tile_curve_fixed_rotatable.svg. Other pieces have returned above, so their flags
    // do not change their picture.
    std::string art = "art/tile_" + piece;
    if (tile.isFixed) art += "_fixed";
    if (tile.isRotatable) art += "_rotatable";
    return art + ".svg";
}

// The object's name is a contract: PathWalk looks up "connection_point_1" and "connection_point_2"
// by name, so the prefix and the numbering from 1 must stay in step with it. The position is local
// to the tile, so the point turns along with the tile's rotation.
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
    // A star that cannot be instantiated is left out and the tile still counts as built; only tile
    // failures stop the level.
    if (!star) return;
    star->GetTransform().SetLocalPosition({0, 0, STAR_DEPTH});
    if (auto* sprite = star->GetComponent<Engine::SpriteRenderer>()) sprite->size = {STAR_SIZE * side, STAR_SIZE * side};
    if (auto* trigger = star->GetComponent<Engine::CircleCollider2D>()) trigger->radius = STAR_TRIGGER_RADIUS * side;
}

// Instantiates the piece's prefab, sizes it to the grid and copies the model's flags onto its Tile
// component. False means the prefab could not be made or has no Tile; the half-made object is not
// removed here, because the caller abandons the whole scene.
bool AddTile(Engine::World& world, Engine::GameObject& tiles, const Levels::Tile& model, Levels::Cell cell, int index,
             const LevelGeometry& geometry) {
    // Only the prefab path uses the capitalised piece name; the art path and Tile::type take it as
    // PieceName gives it.
    const std::string prefab = "tiles/" + Capitalised(std::string(Levels::PieceName(model.piece)));
    Engine::GameObject* object = Engine::SceneLoader::InstantiateResource(world, prefab, &tiles);
    if (!object) return false;
    const float side = static_cast<float>(geometry.TileSide());
    const Engine::Vec2 position = ToVec2(geometry.CellCentre(cell));
    object->SetName("Tile" + std::to_string(index));
    object->GetTransform().SetLocalPosition({position.x, position.y, 0});
    // The model's rotation is in degrees and goes straight onto the z axis; ReadLiveBoard reads
    // the same angle back as quarter turns.
    object->GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(model.rotation)});
    if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) {
        sprite->sprite.path = TileArt(model);
        sprite->size = {side, side};
    }
    // Sprite and collider get the same side, so the area that can be pressed matches the tile that
    // is drawn.
    if (auto* box = object->GetComponent<Engine::BoxCollider2D>()) box->size = {side, side};
    Tile* tile = object->GetComponent<Tile>();
    if (!tile) {
        Engine::Log::Write(prefab + " has no Tile component");
        return false;
    }
    // Stored as text, which ReadLiveBoard turns back into a piece with PieceFromName; a name that
    // function does not know would make the live board unreadable.
    tile->type = std::string(Levels::PieceName(model.piece));
    tile->isStartTile = model.isStartTile;
    tile->isGoalTile = model.isGoalTile;
    tile->isFixed = model.isFixed;
    tile->isSolid = model.isSolid;
    tile->isRotatable = model.isRotatable;
    tile->column = cell.column;
    tile->row = cell.row;
    int number = 0;
    // Counting starts at 1 with the pre-increment, so the order of PieceEnds decides which end
    // becomes "connection_point_1". PathWalk follows only that point on start and goal tiles.
    for (Levels::Direction end : Levels::PieceEnds(model.piece)) {
        AddConnectionPoint(world, *object, ++number, ToVec2(geometry.ConnectionPoint(end)), side);
    }
    if (model.star) AddStar(world, *object, side);
    return true;
}

// Creates a bare sprite instead of using a tile prefab: a hint piece gets no collider and no Tile
// component, so it takes no part in presses or in the path check.
void AddHintPiece(Engine::World& world, Engine::GameObject& hint, const Levels::HintPiece& model, int index,
                  const LevelGeometry& geometry) {
    const float side = static_cast<float>(geometry.TileSide());
    const Engine::Vec2 position = ToVec2(geometry.CellCentre(model.cell));
    Engine::GameObject& piece = world.CreateObject("HintPiece" + std::to_string(index), &hint);
    piece.GetTransform().SetLocalPosition({position.x, position.y, 0});
    piece.GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(model.rotation)});
    auto* sprite = piece.AddComponent<Engine::SpriteRenderer>();
    sprite->sprite.path = "art/hint_" + std::string(Levels::PieceName(model.piece)) + ".svg";
    sprite->size = {side, side};
    sprite->sortingOrder = HINT_SORTING_ORDER;
    sprite->color = {1, 1, 1, 0};  // revealed by a hint
}

// The reader has checked the colour of every level it read; a level made in code may still be wrong.
std::optional<Engine::Color> CameraColor(const Levels::Level& level) {
    const std::optional<Engine::Color> color = Engine::ParseHexColor(level.cameraColor);
    if (!color) Engine::Log::Write("level " + level.name + ": camera colour \"" + level.cameraColor + "\" is not \"#RRGGBB\"");
    return color;
}

// The grid values, where "Tiles", "Hint" and the camera stand, and which level the scene is.
void ApplyLevel(Engine::World& world, const Levels::Level& level, const LevelGeometry& geometry, Engine::Color cameraColor,
                Engine::GameObject& tiles, Engine::GameObject& hint) {
    // Not checked here: BuildLevelScene has already made sure that "Tiles" carries a Board.
    Board* board = tiles.GetComponent<Board>();
    const float tileSize = static_cast<float>(geometry.TileSizePixels());
    const float gridSize = static_cast<float>(LevelGeometry::GRID_SIZE);
    // The size in cells, not in pixels or world units; ReadLiveBoard takes its column and row
    // counts from here.
    board->mapSize = {static_cast<float>(geometry.Columns()), static_cast<float>(geometry.Rows())};
    board->tileSize = {tileSize, tileSize};
    board->gridSize = {gridSize, gridSize};
    board->pixelsToUnits = LevelGeometry::PIXELS_TO_UNITS;
    const Engine::Vec2 origin = ToVec2(geometry.TilesOrigin());
    tiles.GetTransform().SetPosition({origin.x, origin.y, 0});
    // Hint pieces are placed in the same space as the tiles.
    hint.GetTransform().SetPosition({origin.x, origin.y, 0});

    // The camera, like the loader below, is optional: when the scene has none, its settings are
    // skipped and the build still succeeds.
    if (Engine::Camera* camera = world.FindObjectOfType<Engine::Camera>()) {
        const std::array<double, 3> position = geometry.CameraPosition();
        camera->GetTransform().SetPosition(
            {static_cast<float>(position[0]), static_cast<float>(position[1]), static_cast<float>(position[2])});
        camera->orthographicSize = static_cast<float>(LevelGeometry::CAMERA_SIZE);
    }
    if (LevelLoader* loader = world.FindObjectOfType<LevelLoader>()) {
        // The colour is handed to the loader together with the level's identity; the camera itself
        // gets only its position and size here.
        loader->cameraColor = cameraColor;
        loader->levelMode = level.mode;
        loader->pack = level.pack;
        loader->level = level.level;
    }
}

}  // namespace

// Serves as the predicate of the scene builder, so a name that ParseLevelName rejects is not
// claimed by it.
bool IsLevelSceneName(const std::string& name) { return Levels::ParseLevelName(name).has_value(); }

// The file is read and parsed before the world is touched, so a missing or unreadable level
// returns false with nothing built.
bool BuildLevelScene(Engine::World& world, const std::string& name) {
    const std::string file = "levels/" + name + ".json";
    const std::optional<std::string> text = Engine::Resources::LoadText(file);
    if (!text) return false;
    const Levels::LevelReadResult read = Levels::LevelFromJsonText(*text, file);
    return read.level && BuildLevelScene(world, *read.level);
}

bool BuildLevelScene(Engine::World& world, const Levels::Level& level) {
    // Parsed ahead of the scope for the same reason: a bad colour returns with nothing to abandon.
    const std::optional<Engine::Color> cameraColor = CameraColor(level);
    if (!cameraColor) return false;
    Engine::World::BuildScope scope(world);
    if (!Engine::BuildSceneFile(world, TEMPLATE_SCENE)) {
        scope.Abandon();
        return false;
    }
    Engine::GameObject* tiles = world.Find("Tiles");
    Engine::GameObject* hint = world.Find("Hint");
    // Everything ApplyLevel dereferences is checked here, because a template edited by hand could
    // lack either object or the Board.
    if (!tiles || !tiles->GetComponent<Board>() || !hint) {
        Engine::Log::Write("scenes/LevelTemplate.json: needs \"Tiles\" with a Board and \"Hint\"");
        scope.Abandon();
        return false;
    }
    const Levels::Board& board = level.board;
    const LevelGeometry geometry(board.Columns(), board.Rows());
    ApplyLevel(world, level, geometry, *cameraColor, *tiles, *hint);
    // Tiles are numbered in row-major order of their cells, the order of the level file.
    int tileNumber = 0;
    // The number advances only for occupied cells, since the && skips the call for an empty one:
    // with tiles on cells 0 and 2 the objects are named "Tile0" and "Tile1", not "Tile2".
    for (int index = 0; index < board.CellCount(); ++index) {
        const Levels::Cell cell = board.CellOf(index);
        const Levels::Tile* tile = board.TileAt(cell);
        if (tile && !AddTile(world, *tiles, *tile, cell, tileNumber++, geometry)) {
            scope.Abandon();
            return false;
        }
    }
    // Hint pieces have no failure result, so once the tiles stand the build succeeds. Their index
    // is the position in the level's hint list.
    for (size_t i = 0; i < level.hints.size(); ++i) AddHintPiece(world, *hint, level.hints[i], static_cast<int>(i), geometry);
    return true;
}

void AddLevelSceneBuilder(Engine::SceneManager& scenes) {
    // The lambda picks the overload that takes a name; the one taking a Level cannot be chosen
    // from a string.
    scenes.AddBuilder(IsLevelSceneName, [](Engine::World& world, const std::string& name) { return BuildLevelScene(world, name); });
}
