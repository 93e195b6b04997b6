// The live level-group presets and their creation from the "Managers" template.

#include "profile/GamePresets.h"

#include "platform/base/Log.h"
#include "platform/base/ResetHooks.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "profile/LevelGroupCodec.h"

namespace UITemplate {
namespace {

// Stands in for the presets when the template cannot give any: no groups.
GamePresets& EmptyPresets() {
    static GamePresets empty;
    return empty;
}

}  // namespace

GamePresets& GamePresets::Instance() {
    // A live instance is tested before the failure flag, so presets that wake after a failed
    // attempt are still used. The flag stops later calls from trying the template again and
    // repeating the log line.
    if (_instance) return *_instance;
    if (_templateFailed) return EmptyPresets();
    if (GamePresets* created = InstantiateTemplate()) return *created;
    _templateFailed = true;
    return EmptyPresets();
}

GamePresets* GamePresets::InstantiateTemplate() {
    Engine::GameObject* object = Engine::SceneLoader::InstantiateResource(Engine::World::Current(), RESOURCE_NAME, nullptr);
    if (!object) {
        Engine::Log::Write(std::string("resources/") + RESOURCE_NAME + ".json: cannot build the level groups, using none");
        return nullptr;
    }
    // Normally set by Awake; a template instantiated while a scene is being built wakes later.
    if (!_instance) _instance = object->GetComponent<GamePresets>();
    if (!_instance) {
        Engine::Log::Write(std::string("resources/") + RESOURCE_NAME + ".json: the object has no GamePresets, using no level groups");
        // Without the component the object serves no purpose here, so it is removed rather than
        // left in the world.
        Engine::World::Current().Destroy(*object);
    }
    return _instance;
}

LevelGroup& GamePresets::GroupAt(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index >= 0 && static_cast<size_t>(index) < Difficulties.size()) return Difficulties[static_cast<size_t>(index)];
    Engine::Log::Write("GamePresets: no level group at index " + std::to_string(index) + " of " +
                       std::to_string(Difficulties.size()) + ", using the initial group");
    static LevelGroup initial;
    // Out-of-range calls share this one object, so it is refilled each time: changes made through
    // an earlier reference do not carry over.
    initial = LevelGroup{};
    return initial;
}

void GamePresets::Reset() {
    // Only forgets the pointer; the object itself is not destroyed.
    _instance = nullptr;
    _templateFailed = false;
}

void GamePresets::Awake() { _instance = this; }

void GamePresets::OnDestroy() {
    // A newer instance may have taken over in Awake; destroying the older one must not clear it.
    if (_instance == this) _instance = nullptr;
}

void GamePresets::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GamePresets>([](auto& type) { type.Field("Difficulties", &GamePresets::Difficulties); });
}

namespace {
const bool registered = Engine::ResetHooks::Add("level group presets", GamePresets::Reset);
}  // namespace

}  // namespace UITemplate
