// The leaderboard list: each time it is shown, one entry per level group of the presets, in
// their order, each opening that group's board; when it is hidden the entries go again.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"


namespace UITemplate {

class LeaderBoardsManager : public Engine::Component {
    ENGINE_COMPONENT(LeaderBoardsManager)
public:
    // Set in the screen.
    Engine::PrefabRef _leaderBoardsPrefab;     // one entry, with a LeaderBoardButtonController
    Engine::Ref<Engine::GameObject> _parent;   // receives the entries

    // Builds the entries (named "LeaderBoard" + the group's name).
    void OnEnable() override;
    // Removes every active object below _parent, at any depth, not named like _parent.
    void OnDisable() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    void RemoveBelow(Engine::GameObject& object, const std::string& keptName);
    bool _reportedTemplate = false;
};

}  // namespace UITemplate
