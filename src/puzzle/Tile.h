// One square piece of the board. Its flags come from the level data; at run time it pops in after
// a random delay, turns a quarter turn clockwise when asked, records which of its track ends touch
// a neighbour (through its ConnectionPoint children) and, once the level is won, falls away unless
// it is part of the path, the start or the goal.
#pragma once

#include "platform/core/ComponentRegistry.h"

namespace Engine {
class Rigidbody2D;
class SpriteRenderer;
}

class Tile : public Engine::Component {
    ENGINE_COMPONENT(Tile)
public:
    std::string type;                   // the piece kind, for authors; play never reads it
    static inline float movSpeed = 15.0f;  // sliding speed of every tile, world units per second
    bool isStartTile = false;
    bool isGoalTile = false;
    bool isFixed = false;
    bool isSolid = false;
    bool isRotatable = false;
    bool p1Connected = false;
    bool p2Connected = false;
    int row = 0;                        // authoring only
    int column = 0;                     // authoring only
    bool rotating = false;
    Engine::Ref<Engine::GameObject> connectionPoint1;
    Engine::Ref<Engine::GameObject> connectionPoint2;
    bool connected = false;
    float rotationSpeed = 900.0f;       // degrees per second
    bool scaleAnim = false;
    float randomTime = 0.0f;            // seconds before the tile appears
    float timer = 0.0f;
    Engine::Ref<Engine::Rigidbody2D> rb;
    float rotation = 0.0f;              // z angle during a turn, degrees
    float targetZ = 0.0f;

    // Starts a quarter turn clockwise: 0.1 s at 900 degrees per second, ending on a multiple of 90.
    void BeginRotation();
    // True when every track end touches a neighbour's end; also stored in `connected`.
    bool IsConnected();
    // True once the tile has grown in to its full size (start and goal tiles are there at once).
    bool Appeared() const;

    void Awake() override;
    void Update() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void UpdateAppearance();
    void UpdateFall();
    void UpdateTurn();
    Engine::SpriteRenderer* Sprite() const;
};
