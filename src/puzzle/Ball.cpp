#include "puzzle/Ball.h"

#include "platform/core/Time.h"
#include "platform/physics2d/Collider2D.h"
#include "puzzle/GameManager.h"
#include "puzzle/SoundManager.h"

void Ball::AddWaypoint(Engine::GameObject& tile) { waypoints.emplace_back(&tile); }

void Ball::ClearWaypoints() { waypoints.clear(); }

void Ball::Start() { waypoints.clear(); }

bool Ball::StandsOn(const Engine::GameObject& waypoint) const {
    return GetTransform().Position() == waypoint.GetTransform().Position();
}

void Ball::FollowPath() {
    Engine::GameObject* target = targetWaypoint.Get();
    if (!target) return;
    const Engine::Vec3 next = Engine::MoveTowards(GetTransform().Position(), target->GetTransform().Position(),
                                                  movSpeed * Engine::Time::DeltaTime());
    GetTransform().SetPosition(next);
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (StandsOn(*target) && targetWaypointNum < last) ++targetWaypointNum;
    targetWaypoint = waypoints[targetWaypointNum].Get();
}

void Ball::Arrive() {
    GameManager* manager = GameManager::instance;
    if (!manager->goalAchieved) {
        SoundManager::PlayClip(&SoundManager::GoalSound);
        manager->goalAchieved = true;
    }
    move = false;
    manager->FinishLevel();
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
    if (!manager->goalAchieved) return;
    if (timer < RESULT_DELAY) timer += Engine::Time::DeltaTime();
    if (timer <= RESULT_DELAY) return;
    if (GameManager::currentLevel < GameManager::currentMode_maxLevels) {
        manager->ShowLevelCompletedDialog(manager->stars);
    } else {
        manager->LoadEndGameScene();
    }
}

void Ball::OnTriggerEnter2D(Engine::Collider2D& other) {
    GameManager* manager = GameManager::instance;
    if (!manager || manager->goalAchieved || !other.Owner().CompareTag("star-collectable")) return;
    other.Owner().SetActive(false);
    ++manager->stars;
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
