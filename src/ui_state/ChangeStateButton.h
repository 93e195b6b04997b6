// A UI button that changes the screen state: to the state set in the scene, or back through
// the history when its back flag is set. With neither set, the button is wired by hand in the
// scene, which can bind ChangeState or ChangeStateToLast by name, or ChangeStateTo with the
// state's name as the argument.
#pragma once

#include "platform/base/Event.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "ui_state/GameState.h"

#include <string_view>

namespace Engine {
class Button;
}

namespace UITemplate {

class ChangeStateButton : public Engine::Component {
    ENGINE_COMPONENT(ChangeStateButton)
public:
    // Set in the scene: the state the button switches to, or the back operation instead.
    GameState _nextState = GameState::None;
    bool _toLastState = false;

    // The button's action: the back operation when _toLastState is set, else _nextState.
    void ChangeState();
    // The back operation of the screen-state machine.
    void ChangeStateToLast();
    // Sets the screen state to `state`.
    void ChangeStateTo(GameState state);
    // Sets the state named by `stateName` (a member name in any letter case, or its number);
    // a text that names no state is logged and changes nothing.
    void ChangeStateTo(std::string_view stateName);

    // Adds ChangeState to the click listeners of the Button on the same object, when a state or
    // the back flag is set (a missing Button is logged).
    void Awake() override;
    // Removes the click listener again.
    void OnDestroy() override;

    // Registers the type with its two fields and the bindable methods ChangeState,
    // ChangeStateToLast and ChangeStateTo(text).
    static void Register(Engine::ComponentRegistry& registry);

private:
    Engine::Ref<Engine::Button> _button;
    Engine::SubscriptionId _clickListener = 0;
};

}  // namespace UITemplate
