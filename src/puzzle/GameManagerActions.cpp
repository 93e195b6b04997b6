// Button actions forwarded to the living puzzle controller.
#include "puzzle/GameManagerActions.h"

#include "platform/base/Log.h"
#include "puzzle/GameManager.h"

// Takes a pointer to member, so the null check and the log line are written once for all the
// forwards. The instance is read at each press and not stored, so the call reaches whichever
// controller lives at that moment; with none, the press is logged and has no other effect.
void GameManagerActions::OnController(void (GameManager::*operation)(), const char* name) {
    if (GameManager::instance) {
        (GameManager::instance->*operation)();
    } else {
        Engine::Log::Write(std::string("GameManagerActions: no puzzle controller lives for ") + name);
    }
}

void GameManagerActions::LoadHomeScene() { OnController(&GameManager::LoadHomeScene, "LoadHomeScene"); }

void GameManagerActions::LoadSelectLevelPackScene() {
    OnController(&GameManager::LoadSelectLevelPackScene, "LoadSelectLevelPackScene");
}

void GameManagerActions::LoadStandartModePacks() {
    OnController(&GameManager::LoadStandartModePacks, "LoadStandartModePacks");
}

void GameManagerActions::LoadRotationModePacks() {
    OnController(&GameManager::LoadRotationModePacks, "LoadRotationModePacks");
}

void GameManagerActions::RestartLevel() { OnController(&GameManager::RestartLevel, "RestartLevel"); }

// The strings are the names by which screen buttons find these methods. Renaming one here without
// changing the scenes that bind it leaves their buttons without a target.
void GameManagerActions::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GameManagerActions>([](auto& t) {
        t.Method("LoadHomeScene", &GameManagerActions::LoadHomeScene)
            .Method("LoadSelectLevelPackScene", &GameManagerActions::LoadSelectLevelPackScene)
            .Method("LoadStandartModePacks", &GameManagerActions::LoadStandartModePacks)
            .Method("LoadRotationModePacks", &GameManagerActions::LoadRotationModePacks)
            .Method("RestartLevel", &GameManagerActions::RestartLevel);
    });
}
