// A selectable that calls its onClick listeners when clicked (pressed and released on it)
// while interactable: first the bindings from the scene file, then listeners added at run time.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace Engine {

class Button : public Selectable {
    ENGINE_COMPONENT(Button)
public:
    UiEvent<> onClick;

    // Calls the listeners as a click would, when active, enabled and interactable.
    void Press();
    void OnPointerClick(const PointerEventData& data) override;

    static void Register(ComponentRegistry& registry);
};

}  // namespace Engine
