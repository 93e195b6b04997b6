// The state-changing button: wiring its click to the state machine and the named-state form.

#include "ui_state/ChangeStateButton.h"

#include "platform/base/Log.h"
#include "platform/ui/Button.h"
#include "ui_state/GameManager.h"

#include <string>

namespace UITemplate {

// Turns a click on the Button of the same object into a call on the screen-state machine in
// GameManager. Awake subscribes ChangeState to the click and OnDestroy takes it off again. The
// choice between the back operation and the configured state is made at click time, and the back
// flag wins when both are set. State names given as text pass through ParseGameState first, so
// only a known state reaches GameManager.
void ChangeStateButton::ChangeState() {
    if (_toLastState) {
        ChangeStateToLast();
    } else {
        ChangeStateTo(_nextState);
    }
}

void ChangeStateButton::ChangeStateToLast() { GameManager::ToLastState(); }

void ChangeStateButton::ChangeStateTo(GameState state) { GameManager::SetGameState(state); }

void ChangeStateButton::ChangeStateTo(std::string_view stateName) {
    const std::optional<GameState> state = ParseGameState(stateName);
    if (!state) {
        Engine::Log::Write("ChangeStateButton on \"" + Owner().Name() + "\": \"" + std::string(stateName) +
                           "\" names no screen state");
        return;
    }
    ChangeStateTo(*state);
}

void ChangeStateButton::Awake() {
    // With neither a state nor the back flag set, no listener is added, so a button bound by hand
    // in the scene does not run a second action per click.
    if (_nextState == GameState::None && !_toLastState) return;
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Log::Write("ChangeStateButton on \"" + Owner().Name() + "\": no Button on the object to wire");
        return;
    }
    _button = button;
    _clickListener = button->onClick.AddListener([this] { ChangeState(); });
}

void ChangeStateButton::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.RemoveListener(_clickListener);
}

void ChangeStateButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChangeStateButton>([](auto& type) {
        type.Field("_nextState", &ChangeStateButton::_nextState)
            .Field("_toLastState", &ChangeStateButton::_toLastState)
            .Method("ChangeState", &ChangeStateButton::ChangeState)
            .Method("ChangeStateToLast", &ChangeStateButton::ChangeStateToLast)
            .Method("ChangeStateTo", &ChangeStateButton::ChangeStateTo);
    });
}

}  // namespace UITemplate
