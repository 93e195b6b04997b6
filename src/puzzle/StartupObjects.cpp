// The long-lived objects, made once per process.
#include "puzzle/StartupObjects.h"

#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "puzzle/GameManager.h"

void StartupObjects::Awake() {
    if (GameManager::instance) return;
    for (const Engine::PrefabRef& prefab : prefabs) {
        // Most of them keep themselves; the language manager's state is class-wide and its
        // object would otherwise go with the first scene.
        if (Engine::GameObject* made = Engine::SceneLoader::InstantiateResource(GetWorld(), prefab.name, nullptr)) {
            GetWorld().DontDestroyOnLoad(*made);
        }
    }
}

void StartupObjects::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StartupObjects>([](auto& t) { t.Field("prefabs", &StartupObjects::prefabs); });
}
