// Marks a component that wants pointer events from the EventSystem and says which. The event
// system sends each kind of event to the nearest object, from the one under the pointer up
// through its parents, that has an enabled component handling that kind; every enabled
// component of that object then gets the hook (Component::OnPointerDown and the others).
#pragma once

#include <cstdint>

namespace Engine {

namespace PointerEvents {
constexpr uint32_t DOWN = 1u << 0;
constexpr uint32_t UP = 1u << 1;
constexpr uint32_t CLICK = 1u << 2;
constexpr uint32_t ENTER = 1u << 3;
constexpr uint32_t EXIT = 1u << 4;
constexpr uint32_t SELECT = 1u << 5;  // OnSelect and OnDeselect: a press makes it the selection
constexpr uint32_t ALL = DOWN | UP | CLICK | ENTER | EXIT | SELECT;
}  // namespace PointerEvents

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The PointerEvents bits this component handles right now.
    virtual uint32_t HandledPointerEvents() const = 0;
};

}  // namespace Engine
