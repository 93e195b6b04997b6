// Pointer events: the hit test, the choice of handler objects and the order in which hover,
// press, drag and release events are sent.
#include "platform/ui/EventSystem.h"

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

// Enabled event systems, oldest first; the last one is current.
std::vector<EventSystem*>& EnabledSystems() {
    // Local static, so the list exists by the time the first system is enabled.
    static std::vector<EventSystem*> systems;
    return systems;
}

// The nearest object from `object` upwards with an enabled component handling `kinds`.
GameObject* FindHandler(GameObject* object, uint32_t kinds) {
    for (GameObject* current = object; current; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
            // One shared bit is enough, so a caller passing ENTER | EXIT also finds a component
            // that handles just one of them.
            if (handler && component->IsActiveAndEnabled() && (handler->HandledPointerEvents() & kinds) != 0) return current;
        }
    }
    return nullptr;
}

// Same upward walk as FindHandler, but there is no event mask to match: an enabled DragHandler is
// enough.
GameObject* FindDragHandler(GameObject* object) {
    for (GameObject* current = object; current; current = current->Parent()) {
        for (const auto& component : current->Components()) {
            if (dynamic_cast<DragHandler*>(component.get()) && component->IsActiveAndEnabled()) return current;
        }
    }
    return nullptr;
}

// Calls `hook` on every enabled component of `object` (by index: a hook may add components).
template <typename Hook>
void SendToComponents(GameObject* object, const Hook& hook) {
    if (!object) return;
    // The size is read again on every turn, so components a hook appends are visited too.
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        if (component.IsActiveAndEnabled()) hook(component);
    }
}

template <typename Hook>
void SendDrag(GameObject* object, const Hook& hook) {
    if (!object) return;
    for (size_t i = 0; i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<DragHandler*>(&component);
        if (handler && component.IsActiveAndEnabled()) hook(*handler);
    }
}

ObjectHandle HandleOf(const GameObject* object) { return object ? object->Handle() : ObjectHandle{}; }

}  // namespace

EventSystem* EventSystem::Current() { return EnabledSystems().empty() ? nullptr : EnabledSystems().back(); }

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
    auto& systems = EnabledSystems();
    // Removed by value, since the system being disabled need not be the last one. If it was, the
    // one enabled before it becomes current.
    systems.erase(std::remove(systems.begin(), systems.end(), this), systems.end());
    _pointerOverUi = false;
    // Drops the press without sending OnPointerUp or OnEndDrag; Process runs Drag and Release
    // again only after a new press.
    _pressActive = _dragging = false;
}

GameObject* EventSystem::Resolve(ObjectHandle handle) const { return GetWorld().Get(handle); }

GameObject* EventSystem::CurrentSelected() const { return Resolve(_selected); }

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = Resolve(_selected);
    if (old == object) return;
    // Stored before the hooks run, so CurrentSelected already gives the new object inside
    // OnDeselect.
    _selected = HandleOf(object);
    SendToComponents(old, [](Component& c) { c.OnDeselect(); });
    SendToComponents(object, [](Component& c) { c.OnSelect(); });
}

void EventSystem::Process(const UiDrawList& list) {
    const Vec2 position = Input::PointerPosition();
    const UiDrawItem* item = list.HitTest(position);
    _pointerOverUi = item != nullptr;
    const ObjectHandle hit = item ? item->graphic->Owner().Handle() : ObjectHandle{};
    UpdateHover(hit);
    if (Input::PointerPressedThisFrame()) Press(hit);
    if (_pressActive && Input::PointerHeld()) Drag();
    if (_pressActive && Input::PointerReleasedThisFrame()) Release(hit);
    // Updated last, because Drag and Release still measure their deltas from the previous frame's
    // position.
    _lastPosition = position;
}

// The target is the nearest ancestor that handles enter or exit, not the graphic itself, so moving
// between two plain child graphics of one button sends nothing.
void EventSystem::UpdateHover(ObjectHandle hit) {
    GameObject* target = FindHandler(Resolve(hit), PointerEvents::ENTER | PointerEvents::EXIT);
    GameObject* old = Resolve(_hover);
    if (target == old) return;
    const PointerEventData data{Input::PointerPosition(), _pressPosition, 0};
    _hover = HandleOf(target);
    SendToComponents(old, [&](Component& c) { c.OnPointerExit(data); });
    // Looked up again by handle, because an exit hook may have destroyed the new target.
    SendToComponents(Resolve(_hover), [&](Component& c) { c.OnPointerEnter(data); });
}

void EventSystem::Press(ObjectHandle hit) {
    _pressActive = true;
    _dragging = false;
    _pressPosition = _lastPosition = Input::PointerPosition();
    const PointerEventData data{_pressPosition, _pressPosition, 0};
    GameObject* object = Resolve(hit);
    // The four targets are found from the same hit object before any hook runs, and they may be
    // different ancestors: a button inside a scroll view can take the down and the click while the
    // scroll view takes the drag.
    const ObjectHandle selectable = HandleOf(FindHandler(object, PointerEvents::SELECT));
    _pressed = HandleOf(FindHandler(object, PointerEvents::DOWN));
    _clickable = HandleOf(FindHandler(object, PointerEvents::CLICK));
    _dragged = HandleOf(FindDragHandler(object));
    // A press elsewhere, even on nothing selectable, clears the selection before OnPointerDown is
    // sent. Pressing the selected object again leaves it alone here.
    if (!(_selected == selectable)) SetSelected(nullptr);
    SendToComponents(Resolve(_pressed), [&](Component& c) { c.OnPointerDown(data); });
    if (GameObject* target = Resolve(selectable)) SetSelected(target);
}

void EventSystem::Drag() {
    const Vec2 position = Input::PointerPosition();
    GameObject* dragged = Resolve(_dragged);
    // With no drag handler above the hit object the press never becomes a drag, so it can still
    // click however far it moves.
    if (!dragged) return;
    if (!_dragging) {
        // A move of exactly the threshold starts the drag: with 10, a move of (6, 8) has length 10
        // and begins it, while (6, 7), about 9.2, does not.
        if ((position - _pressPosition).Length() < static_cast<float>(pixelDragThreshold)) return;
        _dragging = true;
        // The first delta covers the whole way from the press, so the movement spent below the
        // threshold is not lost to the handler.
        const DragEventData begin{position, _pressPosition, position - _pressPosition};
        SendDrag(dragged, [&](DragHandler& h) { h.OnBeginDrag(begin); });
        // A press that became a drag is no click: the pressed object hears the release now.
        const PointerEventData up{position, _pressPosition, 0};
        SendToComponents(Resolve(_pressed), [&](Component& c) { c.OnPointerUp(up); });
        // Cleared so that Release sends neither a second OnPointerUp nor a click.
        _pressed = _clickable = {};
        return;
    }
    // _lastPosition still holds the previous frame's position here, so a pointer at rest sends no
    // OnDrag.
    if (position == _lastPosition) return;
    const DragEventData data{position, _pressPosition, position - _lastPosition};
    SendDrag(Resolve(_dragged), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(ObjectHandle hit) {
    const Vec2 position = Input::PointerPosition();
    const PointerEventData data{position, _pressPosition, 0};
    SendToComponents(Resolve(_pressed), [&](Component& c) { c.OnPointerUp(data); });
    GameObject* clickable = Resolve(_clickable);
    // The click handler is searched for again from the release point. A press that slides off a
    // button and ends elsewhere therefore gives the button its OnPointerUp but no click.
    if (clickable && clickable == FindHandler(Resolve(hit), PointerEvents::CLICK)) {
        SendToComponents(clickable, [&](Component& c) { c.OnPointerClick(data); });
    }
    if (_dragging) {
        const DragEventData end{position, _pressPosition, position - _lastPosition};
        SendDrag(Resolve(_dragged), [&](DragHandler& h) { h.OnEndDrag(end); });
    }
    _pressActive = _dragging = false;
    _pressed = _clickable = _dragged = {};
}

void EventSystem::Register(ComponentRegistry& registry) {
    registry.Register<EventSystem>([](auto& t) { t.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold); });
}

}  // namespace Engine
