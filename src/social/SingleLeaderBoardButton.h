// A fixed leaderboard button (the total-stars board, say): a tap opens the board of its type, or
// the sign-in prompt while the game service is not allowed; offline nothing.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/base/Event.h"

#include <string>

namespace Engine {
class Button;
}

namespace UITemplate {

class SingleLeaderBoardButton : public Engine::Component {
    ENGINE_COMPONENT(SingleLeaderBoardButton)
public:
    // Set in the scene: the board type ("Default" is all the stars of every level).
    std::string _leaderBoard = "Default";

    // Opens the board of _leaderBoard (see LeaderBoardManager::Open).
    void LoadLeaderBoard();

    // Adds LoadLeaderBoard to the clicks of the Button on the same object.
    void Awake() override;
    void OnDestroy() override;

    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::SubscriptionId _clickListener = 0;
};

}  // namespace UITemplate
