/*
 * Follows the chain of joined tiles from the start tile and gives the ball one waypoint for each
 * tile after it. Check resets the tiles and finds the first neighbour, WalkFrom steps onward
 * through the connection points, and a chain that ends without a break sets the ball moving. Break
 * ends a failed walk; if tiles were still appearing, it arms a flag that lets RecheckWhenGrown
 * repeat the check once they have all appeared.
 */
#include "puzzle/PathWalk.h"

#include "platform/core/World.h"
#include "puzzle/Ball.h"
#include "puzzle/ConnectionPoint.h"
#include "puzzle/Tile.h"

#include <algorithm>

namespace {

// Null covers a missing point, a point without the component and an end that joins nothing, so
// callers treat all three as no neighbour.
Engine::GameObject* ConnectedTileOf(const Engine::GameObject& tile, const char* pointName) {
    const Engine::GameObject* point = tile.FindChild(pointName);
    const ConnectionPoint* connection = point ? point->GetComponent<ConnectionPoint>() : nullptr;
    return connection ? connection->connectedTile.Get() : nullptr;
}

}  // namespace

void PathWalk::Check(LevelBoard& board, bool goalAchieved) {
    if (goalAchieved) return;
    _checking = true;
    for (const auto& object : board.tiles) {
        if (Tile* tile = object ? object->GetComponent<Tile>() : nullptr) tile->connected = false;
    }
    Engine::GameObject* start = board.startTile.Get();
    Engine::GameObject* first = start ? ConnectedTileOf(*start, "connection_point_1") : nullptr;
    if (!first) {
        Break(board);
        return;
    }
    WalkFrom(board, start, first);
}

void PathWalk::RecheckWhenGrown(LevelBoard& board, bool goalAchieved) {
    if (!_recheckWhenGrown || goalAchieved || !BoardGrown(board)) return;
    // Cleared before the check, so one failed walk leads to one repeat; Break arms it again only
    // if tiles are still appearing.
    _recheckWhenGrown = false;
    Check(board, goalAchieved);
}

void PathWalk::Break(LevelBoard& board) {
    _checking = false;
    // A walk may fail after several waypoints were added; dropping them keeps the ball from
    // holding part of a route.
    if (Ball* rolling = board.ballScript.Get()) rolling->ClearWaypoints();
    if (!BoardGrown(board)) _recheckWhenGrown = true;
}

// Entries without an object or a Tile do not hold the board back, and an empty list counts as
// grown.
bool PathWalk::BoardGrown(const LevelBoard& board) {
    return std::all_of(board.tiles.begin(), board.tiles.end(), [](const Engine::Ref<Engine::GameObject>& object) {
        const Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
        return !tile || tile->Appeared();
    });
}

void PathWalk::WalkFrom(LevelBoard& board, Engine::GameObject* previousTile, Engine::GameObject* currentTile) {
    Ball* rolling = board.ballScript.Get();
    // A walk that comes back to a tile it has passed would never end: inconsistent connection
    // records are treated as a broken chain.
    std::vector<const Engine::GameObject*> visited{previousTile};
    while (true) {
        Tile* tile = currentTile->GetComponent<Tile>();
        const bool repeated = std::find(visited.begin(), visited.end(), currentTile) != visited.end();
        if (!tile || repeated || !tile->IsConnected()) {
            Break(board);
            return;
        }
        visited.push_back(currentTile);
        Engine::GameObject* first = ConnectedTileOf(*currentTile, "connection_point_1");
        Engine::GameObject* second =
            tile->isStartTile || tile->isGoalTile ? nullptr : ConnectedTileOf(*currentTile, "connection_point_2");
        // Picks the end that does not lead back. Coming from A into a tile joined to A and C, the
        // first end is ruled out and C is taken, whichever point holds it. On a goal tile entered
        // through its first end nothing is left, so the loop stops.
        Engine::GameObject* next = first != previousTile ? first : nullptr;
        if (second && second != previousTile) next = second;
        if (rolling) rolling->AddWaypoint(*currentTile);
        if (!next) break;
        previousTile = currentTile;
        currentTile = next;
    }
    if (!rolling) {
        _checking = false;  // a level without a ball cannot roll; keep the board playable
    } else if (!rolling->move) {
        // Movement starts only after the whole chain has been walked, so the ball has its full
        // list of waypoints before it rolls.
        _checking = false;
        rolling->move = true;
    }
}
