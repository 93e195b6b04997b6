// The ball: it waits on the start tile until a path check succeeds, then rolls from tile centre
// to tile centre along the path at 6 units per second, collecting the stars it touches. On
// arrival it marks the goal, records the win, and 1.2 seconds later opens the result dialog, or
// loads the end-game scene after the last level of a pack.
#pragma once

#include "platform/core/ComponentRegistry.h"

class Ball : public Engine::Component {
    ENGINE_COMPONENT(Ball)
public:
    bool move = false;
    std::vector<Engine::Ref<Engine::GameObject>> waypoints;  // the path's tiles after the start
    int targetWaypointNum = 0;
    Engine::Ref<Engine::GameObject> targetWaypoint;
    float movSpeed = 6.0f;     // world units per second
    float timer = 0.0f;        // seconds since the goal

    void AddWaypoint(Engine::GameObject& tile);
    void ClearWaypoints();
    // One frame of rolling towards the current waypoint.
    void FollowPath();

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    static void Register(Engine::ComponentRegistry& registry);

    static constexpr float RESULT_DELAY = 1.2f;

private:
    bool StandsOn(const Engine::GameObject& waypoint) const;
    void Arrive();
};
