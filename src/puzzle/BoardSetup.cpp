/*
 * Builds the playable board from the objects authored in a level scene. Lay gathers the tiles and
 * makes the ball, then checks that the scene has a grid, and LayCells goes through it cell by cell
 * to snap pieces and add backgrounds and hit rectangles. Order matters: the occupants are recorded
 * and the ball is placed last, because both read tile positions that snapping may have changed.
 */
#include "puzzle/BoardSetup.h"

#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/Ball.h"
#include "puzzle/Board.h"
#include "puzzle/Tile.h"

#include <cmath>

namespace {

// The camera moves this far right and down once the board is laid, so the gaps of the grid
// (one gap per cell) stay centred on screen. World units.
constexpr float CAMERA_NUDGE = 2.0f * BoardCells::TILE_GAP;
// The hit rectangle of a cell is the pitch less this inset.
constexpr float CELL_RECT_INSET = 0.1f;
// Hit rectangles lie behind the tiles (z 0), so a covered cell answers with its tile.
constexpr float CELL_RECT_DEPTH = 1.0f;
constexpr int BACKGROUND_SORTING_ORDER = -2;

}  // namespace

bool BoardSetup::Lay(Engine::World& world, const Engine::PrefabRef& ballPrefab, LevelBoard& board) {
    // Starting from an empty board drops references to the previous level. After a false return
    // the tiles and ball may be set, but there are no cells.
    board = LevelBoard{};
    board.camera = Engine::Camera::Main();
    CollectTiles(world, board);
    if (!ballPrefab.Empty()) {
        Engine::GameObject* made = Engine::SceneLoader::InstantiateResource(world, ballPrefab.name, nullptr);
        board.ball = made;
        board.ballScript = made ? made->GetComponent<Ball>() : nullptr;
    }
    if (Engine::GameObject* brush = world.Find("Brush")) world.DestroyImmediate(*brush);

    board.board = world.FindWithTag("Board");
    Engine::GameObject* tilesObject = world.Find("Tiles");
    const Board* grid = tilesObject ? tilesObject->GetComponent<Board>() : nullptr;
    if (!grid || !board.board) {
        // "has no Board" is logged both when the Board component is missing and when no object is
        // tagged "Board".
        Engine::Log::Write("Level scene " + std::string(tilesObject ? "has no Board" : "has no \"Tiles\""));
        return false;
    }
    // Converts pixels to world units: 128 pixels at 100 pixels per unit make 1.28.
    board.tileSize = {grid->tileSize.x / static_cast<float>(grid->pixelsToUnits),
                      grid->tileSize.y / static_cast<float>(grid->pixelsToUnits)};
    const Engine::Vec3 origin = tilesObject->GetTransform().Position();
    board.boardInitX = origin.x;
    board.boardInitY = origin.y;

    if (Engine::Camera* main = board.camera.Get()) {
        Engine::Transform& cameraTransform = main->GetTransform();
        cameraTransform.SetPosition(cameraTransform.Position() + Engine::Vec3{CAMERA_NUDGE, -CAMERA_NUDGE, 0});
    }
    LayCells(world, *tilesObject, *grid, board);
    board.cells.Fill(board.tiles);

    if (Engine::GameObject* start = board.startTile.Get(); start && board.ball) {
        board.ball->GetTransform().SetPosition(start->GetTransform().Position());
    }
    return true;
}

void BoardSetup::CollectTiles(Engine::World& world, LevelBoard& board) {
    for (Engine::GameObject* object : world.FindGameObjectsWithTag("Tile")) {
        board.tiles.emplace_back(object);
        const Tile* tile = object->GetComponent<Tile>();
        if (!tile) continue;
        if (tile->isStartTile) board.startTile = object;
        if (tile->isGoalTile) board.goalTile = object;
    }
}

// Moves the first child in reach and stops, so a call snaps at most one piece to the cell. The
// centre is local to the container, and its z replaces the child's own.
void BoardSetup::SnapNearest(Engine::GameObject& container, Engine::Vec3 centre, float tolerance) {
    for (Engine::GameObject* child : container.Children()) {
        const Engine::Vec3 local = child->GetTransform().LocalPosition();
        if (std::fabs(local.x - centre.x) < tolerance && std::fabs(local.y - centre.y) < tolerance) {
            child->GetTransform().SetLocalPosition(centre);
            return;
        }
    }
}

// Gives the hint the same origin as the tiles without moving its pieces in the world, so that one
// set of cell centres fits both. The pieces wait under a temporary holder, as they would otherwise
// move along with their parent. The holder must be empty before it is destroyed.
void BoardSetup::ReanchorHints(Engine::World& world, Engine::GameObject& hint, Engine::GameObject& tilesObject) {
    Engine::GameObject& holder = world.CreateObject("NewHint");
    const std::vector<Engine::GameObject*> pieces = hint.Children();
    for (Engine::GameObject* piece : pieces) piece->SetParent(&holder, true);
    hint.GetTransform().SetPosition(tilesObject.GetTransform().Position());
    for (Engine::GameObject* piece : pieces) piece->SetParent(&hint, true);
    world.DestroyImmediate(holder);
}

void BoardSetup::LayCells(Engine::World& world, Engine::GameObject& tilesObject, const Board& grid, LevelBoard& board) {
    Engine::GameObject* parent = tilesObject.Parent();
    Engine::GameObject& backgrounds = world.CreateObject("Backgrounds", parent);
    backgrounds.GetTransform().SetLocalPosition(tilesObject.GetTransform().LocalPosition());
    backgrounds.SetAsFirstSibling();

    // The cells are square: the x sizes alone set the pitch. A grid 4 units wide with 4 columns
    // gives 1 + 0.06 = 1.06, and half is 0.53. mapSize.x must not be zero.
    const float pitch = grid.gridSize.x / grid.mapSize.x + BoardCells::TILE_GAP;
    const float half = pitch * 0.5f;
    const float tolerance = BoardCells::SnapTolerance(pitch);
    Engine::GameObject* hint = world.Find("Hint");
    if (hint) ReanchorHints(world, *hint, tilesObject);

    const int columns = static_cast<int>(grid.mapSize.x);
    const int rows = static_cast<int>(grid.mapSize.y);
    board.cells = BoardCells(columns, rows, {board.boardInitX, board.boardInitY}, pitch);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // With a pitch of 1.06, cell (1, 2) has its centre at x = 0.53 + 1.06 = 1.59 and y =
            // -2.12 - 0.53 = -2.65; y falls as the row grows.
            const Engine::Vec3 centre{half + pitch * static_cast<float>(i), -(pitch * static_cast<float>(j)) - half, 0};
            SnapNearest(tilesObject, centre, tolerance);
            if (hint) SnapNearest(*hint, centre, tolerance);

            if (Engine::GameObject* background = Engine::SceneLoader::InstantiateResource(world, "TileBackground", &backgrounds)) {
                if (auto* sprite = background->GetComponent<Engine::SpriteRenderer>()) {
                    sprite->sortingOrder = BACKGROUND_SORTING_ORDER;
                    // Our cell art is drawn at the cell's size, so one template serves every grid.
                    sprite->size = {pitch, pitch};
                }
                background->GetTransform().SetLocalPosition(centre);
            }

            Engine::GameObject& rect = world.CreateObject("boardRect", board.board.Get());
            // BoardInput looks for this tag to learn that the pointer is over a cell rather than a
            // tile.
            rect.SetTag("BoardCollider");
            auto* box = rect.AddComponent<Engine::BoxCollider2D>();
            box->isTrigger = true;
            box->size = {pitch - CELL_RECT_INSET, pitch - CELL_RECT_INSET};
            rect.GetTransform().SetPosition({board.boardInitX + centre.x, board.boardInitY + centre.y, CELL_RECT_DEPTH});
        }
    }
}
