// The back operation of a scene that lives on its own: one scene up.
#include "puzzle/BackToScene.h"

#include "platform/core/SceneManager.h"
#include "ui_state/GameManager.h"

void BackToScene::OnEnable() {
    _backSubscription = UITemplate::GameManager::SpecificLastState.Subscribe([this] { OnBack(); });
}

void BackToScene::OnDisable() {
    UITemplate::GameManager::SpecificLastState.Unsubscribe(_backSubscription);
    _backSubscription = 0;
}

void BackToScene::OnBack() { Engine::SceneManager::LoadScene(sceneName); }

void BackToScene::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BackToScene>([](auto& t) { t.Field("sceneName", &BackToScene::sceneName); });
}
