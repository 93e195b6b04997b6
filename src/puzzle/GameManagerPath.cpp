// The path check after every move, the win, and the result dialog.
#include "platform/app/PlayerPrefs.h"
#include "platform/core/World.h"
#include "puzzle/Ball.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelCompletedDialog.h"
#include "puzzle/Tile.h"
#include "profile/ProgressRecords.h"

#include <algorithm>

namespace {

// A missing point, a missing component and an unconnected point all give null, so callers need a
// single test.
Engine::GameObject* ConnectedTileOf(const Engine::GameObject& tile, const char* pointName) {
    const Engine::GameObject* point = tile.FindChild(pointName);
    const ConnectionPoint* connection = point ? point->GetComponent<ConnectionPoint>() : nullptr;
    return connection ? connection->connectedTile.Get() : nullptr;
}

}  // namespace

// Runs when a move ends, or later through RecheckWhenGrown. The flag set here holds UpdateLevel
// back until the walk has ended in BreakWalk or CheckNextPath.
void GameManager::CheckPathCompleted() {
    if (goalAchieved) return;
    _checking = true;
    // Each walk decides afresh which tiles are on the path: after the win, the tiles left
    // unconnected fall.
    for (const auto& object : tiles) {
        if (Tile* tile = object ? object->GetComponent<Tile>() : nullptr) tile->connected = false;
    }
    Engine::GameObject* start = startTile.Get();
    Engine::GameObject* first = start ? ConnectedTileOf(*start, "connection_point_1") : nullptr;
    if (!first) {
        BreakWalk();
        return;
    }
    CheckNextPath(start, first);
}

// The common end of a failed walk: gives the board back to the player and drops the waypoints
// gathered before the break, which would otherwise stay in front of those of the next walk. If
// some tile is still growing in, the failure may not be final, so another check is noted.
void GameManager::BreakWalk() {
    _checking = false;
    if (Ball* rolling = ballScript.Get()) rolling->ClearWaypoints();
    if (!BoardGrown()) _recheckWhenGrown = true;
}

// Destroyed objects and objects without a Tile count as grown, so they cannot hold up the repeated
// check for ever.
bool GameManager::BoardGrown() const {
    return std::all_of(tiles.begin(), tiles.end(), [](const Engine::Ref<Engine::GameObject>& object) {
        const Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
        return !tile || tile->Appeared();
    });
}

// UpdateLevel calls this in frames with no move under way and the ball at rest. The note is
// cleared before the check, so one broken walk leads to one repeat and not to one in every frame.
void GameManager::RecheckWhenGrown() {
    if (!_recheckWhenGrown || goalAchieved || !BoardGrown()) return;
    _recheckWhenGrown = false;
    CheckPathCompleted();
}

// Follows the connections tile by tile, leaving each tile by the point that does not lead back.
// For start S, middle A and goal G: at A one point gives S, the previous tile, so the other gives
// G; at G the only point read leads back to A, next is null and the walk is complete.
void GameManager::CheckNextPath(Engine::GameObject* previousTile, Engine::GameObject* currentTile) {
    Ball* rolling = ballScript.Get();
    // A walk that comes back to a tile it has passed would never end: inconsistent connection
    // records are treated as a broken chain.
    std::vector<const Engine::GameObject*> visited{previousTile};
    while (true) {
        Tile* tile = currentTile->GetComponent<Tile>();
        // The list begins with the start tile, so a chain that leads back to the start is caught
        // too.
        const bool repeated = std::find(visited.begin(), visited.end(), currentTile) != visited.end();
        if (!tile || repeated || !tile->IsConnected()) {
            BreakWalk();
            return;
        }
        visited.push_back(currentTile);
        Engine::GameObject* first = ConnectedTileOf(*currentTile, "connection_point_1");
        Engine::GameObject* second =
            tile->isStartTile || tile->isGoalTile ? nullptr : ConnectedTileOf(*currentTile, "connection_point_2");
        // If neither point leads back to the previous tile, the second one takes precedence.
        Engine::GameObject* next = first != previousTile ? first : nullptr;
        if (second && second != previousTile) next = second;
        // The start tile is never added, since the ball already rests on it; the first waypoint is
        // its neighbour.
        if (rolling) rolling->AddWaypoint(*currentTile);
        if (!next) break;
        previousTile = currentTile;
        currentTile = next;
    }
    if (!rolling) {
        _checking = false;  // a level without a ball cannot roll; keep the board playable
    } else if (!rolling->move) {
        // Input stays blocked after this release, because UpdateLevel refuses presses while the
        // ball's move flag is set.
        _checking = false;
        rolling->move = true;
    }
}

// The star count is read at this moment, so stars gathered later are not part of the record.
void GameManager::FinishLevel() {
    ProgressRecords::RecordSolvedLevel(Engine::PlayerPrefs::Store(), levelMode, currentPack, currentLevel, stars,
                                       currentMode_maxLevels, currentMode_maxPacks);
}

// A dialog already on screen is left alone, so a second call does not run ShowStars again. Zero
// offsets stretch the panel exactly to its anchors, whatever offsets the prefab was saved with.
void GameManager::ShowLevelCompletedDialog(int count) {
    Engine::GameObject* dialog = levelCompletedDialog.Get();
    if (!dialog || dialog->ActiveSelf()) return;
    if (Engine::RectTransform* rect = dialog->GetRectTransform()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    dialog->SetActive(true);
    if (auto* results = dialog->GetComponent<LevelCompletedDialog>()) results->ShowStars(count);
}
