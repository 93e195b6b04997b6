// The start-up scene loads the first screen.
#include "puzzle/FirstLoadScene.h"

#include "platform/core/SceneManager.h"

void FirstLoadScene::Start() { Engine::SceneManager::LoadScene(sceneName); }

void FirstLoadScene::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FirstLoadScene>([](auto& t) { t.Field("sceneName", &FirstLoadScene::sceneName); });
}
