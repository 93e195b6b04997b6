/*
 * Turns trigger contacts between track ends into the flags of the tile they belong to. Awake finds
 * that tile, and the enter and exit handlers store or clear the neighbour and pass the flag
 * through SetFlag.
 */
#include "puzzle/ConnectionPoint.h"

#include "platform/physics2d/Collider2D.h"
#include "puzzle/Tile.h"

namespace {

constexpr const char* CONNECTION_POINT_TAG = "connection_point";

}  // namespace

void ConnectionPoint::Awake() {
    Engine::GameObject* parent = Owner().Parent();
    parentTile = parent ? parent->GetComponent<Tile>() : nullptr;
}

void ConnectionPoint::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!other.Owner().CompareTag(CONNECTION_POINT_TAG)) return;
    connectedTile = other.Owner().Parent();
    SetFlag(true);
}

void ConnectionPoint::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!other.Owner().CompareTag(CONNECTION_POINT_TAG)) return;
    connectedTile = nullptr;
    SetFlag(false);
}

void ConnectionPoint::SetFlag(bool value) {
    Tile* tile = parentTile.Get();
    // Without a parent tile, connectedTile is still kept but no flag is set.
    if (!tile) return;
    if (Owner().Name() == "connection_point_1") tile->p1Connected = value;
    if (Owner().Name() == "connection_point_2") tile->p2Connected = value;
}

void ConnectionPoint::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ConnectionPoint>([](auto& t) { t.Field("connectedTile", &ConnectionPoint::connectedTile); });
}
