// The fixed leaderboard button and its click.
#include "social/SingleLeaderBoardButton.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "social/LeaderBoardManager.h"

namespace UITemplate {

// Ties a Button's click to one board type: Awake adds a listener that calls LoadLeaderBoard, and
// OnDestroy takes it off again. _leaderBoard is read at each click, so a later change to it takes
// effect.
void SingleLeaderBoardButton::LoadLeaderBoard() { LeaderBoardManager::Open(_leaderBoard); }

void SingleLeaderBoardButton::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Write("SingleLeaderBoardButton on \"" + Owner().Name() + "\": no Button on the object to wire");
        return;
    }
    _button = button;
    // The listener captures this, so its id is kept for OnDestroy; left in place, it would call
    // into a destroyed component if the button lived longer.
    _clickListener = button->onClick.AddListener([this] { LoadLeaderBoard(); });
}

void SingleLeaderBoardButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
}

void SingleLeaderBoardButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SingleLeaderBoardButton>([](auto& t) {
        // The method is registered by name next to the field.
        t.Field("_leaderBoard", &SingleLeaderBoardButton::_leaderBoard)
            .Method("LoadLeaderBoard", &SingleLeaderBoardButton::LoadLeaderBoard);
    });
}

}  // namespace UITemplate
