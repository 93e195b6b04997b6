// Button clicks: the listeners run only while the button is active, enabled and interactable.
#include "platform/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Register(ComponentRegistry& registry) {
    registry.Register<Button>([](auto& t) {
        DescribeSelectable(t);
        t.Field("onClick", &Button::onClick);
    });
}

}  // namespace Engine
