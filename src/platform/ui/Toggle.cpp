// Toggle state changes: the group's rules, the check mark's fade and the listeners.
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace Engine {
namespace {

// How long the check mark takes to fade in or out, seconds of real time.
constexpr float GRAPHIC_FADE_SECONDS = 0.1f;

}  // namespace

const std::vector<std::pair<ToggleTransition, const char*>>& EnumNames<ToggleTransition>::Get() {
    static const std::vector<std::pair<ToggleTransition, const char*>> names = {{ToggleTransition::None, "None"},
                                                                                 {ToggleTransition::Fade, "Fade"}};
    return names;
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

// The one path for every state change. A call that asks for the current state ends at once, with
// no fade and no event.
void Toggle::Set(bool on, bool notify) {
    if (_isOn == on) return;
    ToggleGroup* activeGroup = group.Get();
    // The group's rules count only while both the group and this toggle are active and enabled;
    // otherwise the toggle changes freely.
    if (activeGroup && !(activeGroup->IsActiveAndEnabled() && IsActiveAndEnabled())) activeGroup = nullptr;
    if (activeGroup && !on && !activeGroup->allowSwitchOff && !activeGroup->AnyOtherOn(*this)) return;
    // Must be stored before the group is told: the group switches the others off through this same
    // method, and in a group without allowSwitchOff each of those calls is refused unless
    // AnyOtherOn finds this toggle already on.
    _isOn = on;
    if (activeGroup && on) activeGroup->NotifyToggleOn(*this, notify);
    ShowGraphic(toggleTransition == ToggleTransition::None);
    // Comes last, so listeners of the toggles switched off above have already run.
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* mark = graphic.Get()) mark->CrossFadeAlpha(_isOn ? 1.0f : 0.0f, instant ? 0.0f : GRAPHIC_FADE_SECONDS, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* owner = group.Get()) owner->Add(*this);
    // Brings the mark to the current state at once, without a fade.
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* owner = group.Get()) owner->Remove(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

void Toggle::Register(ComponentRegistry& registry) {
    registry.Register<Toggle>([](auto& t) {
        DescribeSelectable(t);
        // Goes through the setter that skips listeners, so writing the property raises no
        // onValueChanged.
        t.Property("isOn", &Toggle::IsOn, &Toggle::SetIsOnWithoutNotify)
            .Field("toggleTransition", &Toggle::toggleTransition)
            .Field("graphic", &Toggle::graphic)
            .Field("group", &Toggle::group)
            .Field("onValueChanged", &Toggle::onValueChanged);
    });
}

}  // namespace Engine
