// One track end of a tile: a small trigger at the tile's edge. While it overlaps the track end of
// a neighbouring tile it records that tile and sets its own tile's p1Connected or p2Connected
// (by its object's name, "connection_point_1" or "connection_point_2"). The end of any such
// contact empties the record, even while another continues.
#pragma once

#include "platform/core/ComponentRegistry.h"

class Tile;

class ConnectionPoint : public Engine::Component {
    ENGINE_COMPONENT(ConnectionPoint)
public:
    Engine::Ref<Engine::GameObject> connectedTile;
    Engine::Ref<Tile> parentTile;

    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void SetFlag(bool value);
};
