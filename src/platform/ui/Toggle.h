// A selectable with an on/off state that a click flips. `graphic` (a check mark) is shown
// while on and faded out while off; onValueChanged gets the new state after every change.
// In a ToggleGroup, turning one on turns the others off, and unless the group allows it the
// last one that is on can not be switched off.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class ToggleGroup;

enum class ToggleTransition { None, Fade };

template <>
struct EnumNames<ToggleTransition> {
    static const std::vector<std::pair<ToggleTransition, const char*>>& Get();
};

class Toggle : public Selectable {
    ENGINE_COMPONENT(Toggle)
public:
    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    // Changes the state, tells the group and the listeners.
    void SetIsOn(bool on);
    // Changes the state and the graphic without calling the listeners (loading, restoring).
    void SetIsOnWithoutNotify(bool on);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& data) override;

    static void Register(ComponentRegistry& registry);

private:
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);

    bool _isOn = true;
};

}  // namespace Engine
