// Selectable state tracking and the colour-tint transition to each state.
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace Engine {

const std::vector<std::pair<SelectableTransition, const char*>>& EnumNames<SelectableTransition>::Get() {
    static const std::vector<std::pair<SelectableTransition, const char*>> names = {{SelectableTransition::None, "None"},
                                                                           {SelectableTransition::ColorTint, "ColorTint"}};
    return names;
}

// The control's own flag is tested first, so the walk over the canvas groups is skipped when it is
// already off.
bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(Owner()); }

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Both flags are needed: dragging off while holding ends the pressed look, and coming back
    // restores it, because _pointerDown stays set until OnPointerUp.
    if (_pointerDown && _pointerInside) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(SelectionState state) const {
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales alpha along with the colour channels, and the result is not clamped
    // here: 0.8 with a multiplier of 2 gives 1.6.
    const float m = colors.colorMultiplier;
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

// A control that is not interactable still takes the other events, so they stop here instead of
// going to a parent, and the pointer flags stay current for when it becomes interactable again.
uint32_t Selectable::HandledPointerEvents() const {
    // Only a control that takes input becomes the selection when pressed.
    return IsInteractable() ? PointerEvents::ALL : PointerEvents::ALL & ~PointerEvents::SELECT;
}

Graphic* Selectable::TargetGraphic() const {
    Graphic* graphic = targetGraphic.Get();
    return graphic ? graphic : GetComponent<Graphic>();
}

// Clearing _stateShown makes the next evaluation apply the colour even if the state equals the
// last one shown; it is applied instantly, without a fade.
void Selectable::OnEnable() {
    _stateShown = false;
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The flags are dropped here so that a later enable does not start out pressed, highlighted or
    // selected from events that came before it.
    _pointerInside = _pointerDown = _hasSelection = false;
    _stateShown = false;
    EvaluateAndTransition(true);
}

// Polling each frame catches changes that come with no hook, such as `interactable` being set or a
// canvas group above being switched.
void Selectable::Update() { EvaluateAndTransition(false); }

void Selectable::EvaluateAndTransition(bool instant) {
    const SelectionState state = IsActiveAndEnabled() ? CurrentState() : SelectionState::Normal;
    // Without this return, Update would start the same fade again every frame.
    if (_stateShown && state == _shownState) return;
    _stateShown = true;
    // The state is recorded before the transition kind is checked, so it is tracked with None as
    // well.
    _shownState = state;
    if (transition != SelectableTransition::ColorTint) return;
    if (Graphic* graphic = TargetGraphic()) {
        graphic->CrossFadeColor(StateColor(state), instant ? 0.0f : colors.fadeDuration, true, true);
    }
}

void Selectable::OnPointerDown(const PointerEventData&) {
    _pointerDown = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    _pointerDown = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect() {
    _hasSelection = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect() {
    _hasSelection = false;
    EvaluateAndTransition(false);
}

void Selectable::Register(ComponentRegistry& registry) {
    registry.Register<Selectable>([](auto& t) { DescribeSelectable(t); });
}

}  // namespace Engine
