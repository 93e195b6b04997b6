// Scene-flow actions of the puzzle controller that screen buttons bind by name. The controller
// lives in the start-up scene and survives every scene load, so a screen's file cannot point at
// it (a screen's own copy of it removes itself); these forward to GameManager::instance.
#pragma once

#include "platform/core/ComponentRegistry.h"

class GameManager;

class GameManagerActions : public Engine::Component {
    ENGINE_COMPONENT(GameManagerActions)
public:
    // Each calls the operation of the same name on GameManager::instance (logged when none lives).
    void LoadHomeScene();
    void LoadSelectLevelPackScene();
    void LoadStandartModePacks();
    void LoadRotationModePacks();
    void RestartLevel();

    static void Register(Engine::ComponentRegistry& registry);

private:
    // Runs `operation` on the living controller; `name` names it in the log line when none lives.
    static void OnController(void (GameManager::*operation)(), const char* name);
};
