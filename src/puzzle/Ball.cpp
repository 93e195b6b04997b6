/*
 * Rolls the ball along its waypoints and then brings up the level's outcome. Each Update takes one
 * step with FollowPath and checks for the last waypoint; Arrive then stops the rolling and sets
 * goalAchieved in the level result. That shared flag starts the timer in Update and keeps
 * OnTriggerEnter2D from counting further stars. Rolling needs both move and a filled waypoint
 * list.
 */
#include "puzzle/Ball.h"

#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/GameManager.h"
#include "puzzle/LevelNavigation.h"
#include "puzzle/SoundManager.h"
#include "platform/core/FrameWake.h"

void Ball::AddWaypoint(Engine::GameObject& tile) { waypoints.emplace_back(&tile); }

void Ball::ClearWaypoints() { waypoints.clear(); }

void Ball::Start() { waypoints.clear(); }

bool Ball::StandsOn(const Engine::GameObject& waypoint) const {
    // Relies on MoveTowards ending on the target itself once it is within one step, not merely
    // near it.
    return GetTransform().Position() == waypoint.GetTransform().Position();
}

void Ball::FollowPath() {
    Engine::GameObject* target = targetWaypoint.Get();
    if (!target) return;
    const Engine::Vec3 next = Engine::MoveTowards(GetTransform().Position(), target->GetTransform().Position(),
                                                  movSpeed * Engine::Time::DeltaTime());
    GetTransform().SetPosition(next);
    const int last = static_cast<int>(waypoints.size()) - 1;
    // At most one waypoint is passed per frame. With three waypoints the index goes 0, 1, 2 and
    // stays at 2, so the last tile remains the target for the arrival check.
    if (StandsOn(*target) && targetWaypointNum < last) ++targetWaypointNum;
    targetWaypoint = waypoints[targetWaypointNum].Get();
}

void Ball::Arrive() {
    LevelResult& result = GameManager::instance->Result();
    if (!result.goalAchieved) {
        SoundManager::PlayClip(&SoundManager::GoalSound);
        result.goalAchieved = true;
    }
    move = false;
    result.Record();
}

void Ball::Update() {
    GameManager* manager = GameManager::instance;
    if (!manager) return;
    if (move && !waypoints.empty()) {
        if (!targetWaypoint) targetWaypoint = waypoints[0].Get();
        FollowPath();
        const int last = static_cast<int>(waypoints.size()) - 1;
        const Engine::GameObject* target = targetWaypoint.Get();
        if (move && targetWaypointNum == last && target && StandsOn(*target)) Arrive();
    }
    LevelResult& result = manager->Result();
    if (!result.goalAchieved) return;
    if (timer < RESULT_DELAY) timer += Engine::Time::DeltaTime();
    if (timer <= RESULT_DELAY) {
        Engine::FrameWake::AfterSeconds(RESULT_DELAY - timer);  // the result shows on time on a still board
        return;
    }
    // In a pack of 20, level 19 still gets the dialog, while level 20 goes to the end-game scene.
    if (LevelNavigation::currentLevel < LevelNavigation::currentMode_maxLevels) {
        result.ShowDialog(result.stars);
    } else {
        LevelNavigation::LoadEndGameScene();
    }
}

void Ball::OnTriggerEnter2D(Engine::Collider2D& other) {
    GameManager* manager = GameManager::instance;
    // Arrive has already recorded the result, so stars touched after the goal no longer count.
    if (!manager || manager->Result().goalAchieved || !other.Owner().CompareTag("star-collectable")) return;
    other.Owner().SetActive(false);
    ++manager->Result().stars;
    SoundManager::PlayClip(&SoundManager::ScoreSound);
}

void Ball::Register(Engine::ComponentRegistry& registry) {
    registry.Register<Ball>([](auto& t) {
        t.Field("move", &Ball::move)
            .Field("targetWaypointNum", &Ball::targetWaypointNum)
            .Field("movSpeed", &Ball::movSpeed)
            .Field("timer", &Ball::timer);
    });
}
