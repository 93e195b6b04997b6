// Building and clearing the leaderboard list.
#include "social/LeaderBoardsManager.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/World.h"
#include "profile/GamePresets.h"
#include "social/LeaderBoardButtonController.h"

#include <vector>

namespace UITemplate {

// Keeps the list in step with the component's enabled state: OnEnable fills _parent from the
// presets, OnDisable empties it through RemoveBelow. Nothing is reused between showings, so a
// change to the presets shows up at the next enable. Both hang on _parent, and without it neither
// does anything to the scene.
void LeaderBoardsManager::OnEnable() {
    Engine::GameObject* parent = _parent.Get();
    if (!parent || _leaderBoardsPrefab.Empty()) {
        Engine::Log::Write("LeaderBoardsManager on \"" + Owner().Name() + "\": no _parent or _leaderBoardsPrefab; the list stays empty");
        return;
    }
    for (const LevelGroup& group : GamePresets::Instance().Difficulties) {
        Engine::GameObject* entry = Engine::SceneLoader::InstantiateResource(GetWorld(), _leaderBoardsPrefab.name, parent);
        if (!entry) return;  // the loader has logged why
        auto* button = entry->GetComponent<LeaderBoardButtonController>();
        if (!button) {
            // The flag outlives disabling, so a template without the controller is logged once per
            // component and not at every showing.
            if (!_reportedTemplate) {
                Engine::Log::Write("LeaderBoardsManager: resources/" + _leaderBoardsPrefab.name +
                                   ".json has no LeaderBoardButtonController; the list stays empty");
                _reportedTemplate = true;
            }
            GetWorld().DestroyImmediate(*entry);
            return;
        }
        entry->SetName("LeaderBoard" + group.LevelGroupName);
        button->SetDifficulty(group);
    }
}

void LeaderBoardsManager::OnDisable() {
    if (Engine::GameObject* parent = _parent.Get()) RemoveBelow(*parent, parent->Name());
}

void LeaderBoardsManager::RemoveBelow(Engine::GameObject& object, const std::string& keptName) {
    // The loop runs over a copy of the child list, so it does not depend on what Destroy does to
    // the original.
    for (Engine::GameObject* child : std::vector(object.Children())) {
        // An inactive child stays, along with everything below it.
        if (!child->ActiveSelf()) continue;
        // A child sharing the parent's name counts as a container: it is kept and emptied in turn.
        if (child->Name() == keptName) {
            RemoveBelow(*child, keptName);
        } else {
            GetWorld().Destroy(*child);  // its own children go with it
        }
    }
}

void LeaderBoardsManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<LeaderBoardsManager>([](auto& t) {
        t.Field("_leaderBoardsPrefab", &LeaderBoardsManager::_leaderBoardsPrefab).Field("_parent", &LeaderBoardsManager::_parent);
    });
}

}  // namespace UITemplate
