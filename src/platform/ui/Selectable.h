// Base of the controls a player presses (buttons, toggles). It tracks the pointer (inside,
// held down) and the selection, and shows its state by fading its target graphic's tint to
// the matching colour: disabled when not interactable (itself or a canvas group above),
// else pressed while held with the pointer inside, else selected, else highlighted while the
// pointer is inside, else normal. The fade takes colors.fadeDuration seconds of real time.
#pragma once

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"

namespace Engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
enum class SelectableTransition { None, ColorTint };

template <>
struct EnumNames<SelectableTransition> {
    static const std::vector<std::pair<SelectableTransition, const char*>>& Get();
};

class Selectable : public Component, public PointerHandler {
    ENGINE_COMPONENT(Selectable)
public:
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the Graphic on the same object when not set

    // True when it takes input: interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;
    // The state as it is now (see the file comment).
    SelectionState CurrentState() const;
    // The tint colour of `state`, multiplier applied.
    Color StateColor(SelectionState state) const;

    // The graphic the tint goes to: targetGraphic, or the Graphic on the same object.
    Graphic* TargetGraphic() const;

    uint32_t HandledPointerEvents() const override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

    static void Register(ComponentRegistry& registry);

protected:
    template <typename T>
    static void DescribeSelectable(ComponentTypeBuilder<T>& t) {
        t.Field("interactable", static_cast<bool T::*>(&T::interactable))
            .Field("transition", static_cast<SelectableTransition T::*>(&T::transition))
            .Field("colors", static_cast<ColorBlock T::*>(&T::colors))
            .Field("targetGraphic", static_cast<Ref<Graphic> T::*>(&T::targetGraphic));
    }
    // Shows the current state when it differs from the one shown (at once when `instant`).
    void EvaluateAndTransition(bool instant);

private:
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    bool _stateShown = false;
    SelectionState _shownState = SelectionState::Normal;
};

}  // namespace Engine
