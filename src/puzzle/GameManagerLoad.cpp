// LoadLevel: turns a level scene into a playable board. The tiles are snapped onto an exact grid
// with small gaps, each cell gets a background and an invisible hit rectangle, the ball is put on
// the start tile, the camera is fitted to the screen and the result dialog is prepared hidden.
#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/draw/Camera.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/render/GameArea.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/Ball.h"
#include "puzzle/Board.h"
#include "puzzle/BoardCells.h"
#include "puzzle/FixedStar.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelHud.h"
#include "puzzle/Tile.h"

#include <cmath>

namespace {

// The hit rectangle of a cell is the pitch less this inset.
constexpr float CELL_RECT_INSET = 0.1f;
// Hit rectangles lie behind the tiles (z 0), so a covered cell answers with its tile.
constexpr float CELL_RECT_DEPTH = 1.0f;
constexpr int BACKGROUND_SORTING_ORDER = -2;

}  // namespace

// The order of the steps matters: tiles are collected first, LayCells then snaps them, and only
// after that are the occupancy table filled and the ball placed, since both read tile positions. A
// scene without a usable grid is logged and left early, before any cell, ball placement or dialog
// is made.
void GameManager::LoadLevel() {
    Engine::World& world = GetWorld();
    Engine::Time::SetTimeScale(1.0f);
    // UpdateLevel returns at once while this flag is set, so a value left over from an earlier
    // attempt would freeze the new board.
    _checking = false;

    const Engine::PixelRect area = Engine::GameAreaOf({Engine::Application::ScreenWidth(), Engine::Application::ScreenHeight()});
    OnBeforeScreenshot(area.width, area.height);
    // This must be cleared before play: while it is set, presses are ignored and
    // CheckPathCompleted returns without walking.
    goalAchieved = false;
    stars = 0;
    camera = Engine::Camera::Main();

    for (Engine::GameObject* star : world.FindGameObjectsWithTag("star-collectable")) star->AddComponent<FixedStar>();
    if (LevelHud* hud = world.FindObjectOfType<LevelHud>()) hud->Fill();

    CollectTiles();
    if (!ballPrefab.Empty()) {
        Engine::GameObject* made = Engine::SceneLoader::InstantiateResource(world, ballPrefab.name, nullptr);
        ball = made;
        // A prefab without a Ball component leaves ballScript null; the path walk and UpdateLevel
        // both test for that.
        ballScript = made ? made->GetComponent<Ball>() : nullptr;
    }
    if (Engine::GameObject* brush = world.Find("Brush")) world.DestroyImmediate(*brush);

    boardState = NO_MOVE;
    board = world.FindWithTag("Board");
    Engine::GameObject* tilesObject = world.Find("Tiles");
    const Board* grid = tilesObject ? tilesObject->GetComponent<Board>() : nullptr;
    // Both objects are needed from here on: the grid gives the tile size and pitch, and the tagged
    // board becomes the parent of the hit rectangles.
    if (!grid || !board) {
        Engine::Log::Write("Level scene " + std::string(tilesObject ? "has no Board" : "has no \"Tiles\""));
        return;
    }
    // Converts pixels to world units: a tile of 128 pixels at 100 pixels per unit is 1.28 units
    // wide.
    tileSize = {grid->tileSize.x / static_cast<float>(grid->pixelsToUnits),
                grid->tileSize.y / static_cast<float>(grid->pixelsToUnits)};
    // The top left corner of the grid: cell centres run right and down from it. CellIndex and the
    // hit rectangles both measure from these stored values.
    const Engine::Vec3 origin = tilesObject->GetTransform().Position();
    boardInitX = origin.x;
    boardInitY = origin.y;

    if (Engine::Camera* main = camera.Get()) {
        Engine::Transform& cameraTransform = main->GetTransform();
        cameraTransform.SetPosition(cameraTransform.Position() + Engine::Vec3{2 * _step, -2 * _step, 0});
    }
    // The distance between neighbouring cell centres, gap included. A grid 5.12 units wide with 4
    // columns gives 1.28 plus the gap. It is taken from the width alone and used for both axes, so
    // cells are laid square.
    const float pitch = grid->gridSize.x / grid->mapSize.x + BoardCells::TILE_GAP;
    LayCells(*tilesObject, *grid, pitch);
    // Built with the same origin and pitch that LayCells used, and filled after it, so each tile
    // is entered at its snapped position and not at the one saved in the scene.
    _cells = BoardCells(static_cast<int>(grid->mapSize.x), static_cast<int>(grid->mapSize.y), {origin.x, origin.y}, pitch);
    _cells.Fill(tiles);
    _recheckWhenGrown = false;

    // Done after the snapping; earlier, the ball would be left at the start tile's old position.
    if (Engine::GameObject* start = startTile.Get(); start && ball) {
        ball->GetTransform().SetPosition(start->GetTransform().Position());
    }
    canvas = world.Find("Canvas");
    if (canvas && !levelCompletedDialog_prefab.Empty()) {
        levelCompletedDialog = Engine::SceneLoader::InstantiateResource(world, levelCompletedDialog_prefab.name, canvas.Get());
        // ShowLevelCompletedDialog takes an active dialog as one already shown, so it has to start
        // inactive.
        if (levelCompletedDialog) levelCompletedDialog->SetActive(false);
    }
}

// Objects tagged "Tile" are listed even without a Tile component, which is why the loops over
// tiles test for one. If several tiles carry the start or goal mark, the last one found is kept.
void GameManager::CollectTiles() {
    tiles.clear();
    startTile = nullptr;
    goalTile = nullptr;
    for (Engine::GameObject* object : GetWorld().FindGameObjectsWithTag("Tile")) {
        tiles.emplace_back(object);
        const Tile* tile = object->GetComponent<Tile>();
        if (!tile) continue;
        if (tile->isStartTile) startTile = object;
        if (tile->isGoalTile) goalTile = object;
    }
}

// Takes the first child within the tolerance on both axes and compares no distances, so the
// tolerance must be small enough that one piece at most can match a centre. The child also takes
// the centre's z, and a cell with no match is left empty.
void GameManager::SnapNearest(Engine::GameObject& container, Engine::Vec3 centre, float tolerance) {
    for (Engine::GameObject* child : container.Children()) {
        const Engine::Vec3 local = child->GetTransform().LocalPosition();
        if (std::fabs(local.x - centre.x) < tolerance && std::fabs(local.y - centre.y) < tolerance) {
            child->GetTransform().SetLocalPosition(centre);
            return;
        }
    }
}

// Moves the hint container's origin onto that of the tiles while its pieces stay where they are in
// the world. Afterwards both containers share one origin, so the same local cell centres can snap
// tiles and hint pieces.
void GameManager::ReanchorHints(Engine::GameObject& hint, Engine::GameObject& tilesObject) {
    Engine::GameObject& holder = GetWorld().CreateObject("NewHint");
    // A copy of the list is needed: reparenting changes the container's children, and the same
    // pieces have to be brought back in the same order.
    const std::vector<Engine::GameObject*> pieces = hint.Children();
    for (Engine::GameObject* piece : pieces) piece->SetParent(&holder, true);
    hint.GetTransform().SetPosition(tilesObject.GetTransform().Position());
    for (Engine::GameObject* piece : pieces) piece->SetParent(&hint, true);
    // The holder is empty by now. Destroying it before the pieces have moved back would take them
    // with it.
    GetWorld().DestroyImmediate(holder);
}

// Snaps the pieces and builds the background and hit rectangle of each cell. Tiles and backgrounds
// are placed in local coordinates but the rectangles in world coordinates, so they line up only
// while the "Tiles" object is neither scaled nor rotated.
void GameManager::LayCells(Engine::GameObject& tilesObject, const Board& grid, float pitch) {
    Engine::World& world = GetWorld();
    Engine::GameObject* parent = tilesObject.Parent();
    Engine::GameObject& backgrounds = world.CreateObject("Backgrounds", parent);
    // Same parent and same local position as the tiles, so a cell centre means the same point in
    // both containers.
    backgrounds.GetTransform().SetLocalPosition(tilesObject.GetTransform().LocalPosition());
    backgrounds.SetAsFirstSibling();

    const float half = pitch * 0.5f;
    const float tolerance = BoardCells::SnapTolerance(pitch);
    Engine::GameObject* hint = world.Find("Hint");
    // Has to come before the loop, which compares hint pieces with centres measured from the
    // tiles' origin.
    if (hint) ReanchorHints(*hint, tilesObject);

    const int columns = static_cast<int>(grid.mapSize.x);
    const int rows = static_cast<int>(grid.mapSize.y);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Rows go down, hence the negative y. With a pitch of 1.3, column 2 and row 1 give x =
            // 0.65 + 2.6 = 3.25 and y = -1.3 - 0.65 = -1.95.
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

            Engine::GameObject& rect = world.CreateObject("boardRect", board.Get());
            rect.SetTag("BoardCollider");
            auto* box = rect.AddComponent<Engine::BoxCollider2D>();
            // A trigger answers the pointer query without pushing other bodies about.
            box->isTrigger = true;
            // At a pitch of 1.3 the rectangle is 1.2 wide, which leaves a strip of 0.1 between
            // neighbours where the finger hits no cell and no slide begins.
            box->size = {pitch - CELL_RECT_INSET, pitch - CELL_RECT_INSET};
            rect.GetTransform().SetPosition({boardInitX + centre.x, boardInitY + centre.y, CELL_RECT_DEPTH});
        }
    }
}
